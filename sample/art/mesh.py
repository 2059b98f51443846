"""Coloured meshes, in the engine's axes: x right, y up, z forward. Every operation answers a new mesh."""

import functools
import math
from collections import namedtuple

from palette import channels

Vertex = namedtuple("Vertex", "position normal colour bone uv", defaults=(None, (0, 0)))


def minus(a, b):
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(vector):
    length = math.hypot(*vector) or 1
    return vector[0] / length, vector[1] / length, vector[2] / length


def front_of(a, b, c):
    (x, y, z), (u, v, w) = minus(c, a), minus(b, a)
    return unit((y * w - z * v, z * u - x * w, x * v - y * u))


def rotation(pitch, yaw, roll):
    """The function that turns a vector as the engine does by these Euler angles."""
    (cx, sx), (cy, sy), (cz, sz) = ((math.cos(a), math.sin(a)) for a in map(math.radians, (pitch, yaw, roll)))

    def turn(vector):
        x, y, z = vector
        x, y = x * cz - y * sz, x * sz + y * cz
        y, z = y * cx - z * sx, y * sx + z * cx
        return x * cy + z * sy, y, z * cy - x * sy

    return turn


class Mesh:
    """A triangle's corners go counter-clockwise about its front."""

    def __init__(self, vertices=(), triangles=()):
        self.vertices, self.triangles = list(vertices), list(triangles)

    def __add__(self, other):
        return join((self, other))

    def at(self, x, y, z):
        return self._moved(lambda p: (p[0] + x, p[1] + y, p[2] + z), lambda n: n)

    def turned(self, pitch=0, yaw=0, roll=0):
        turn = rotation(pitch, yaw, roll)
        return self._moved(turn, turn)

    def scaled(self, x, y=None, z=None):
        y, z = y or x, z or x
        mesh = self._moved(lambda p: (p[0] * x, p[1] * y, p[2] * z), lambda n: unit((n[0] / x, n[1] / y, n[2] / z)))
        return mesh if x * y * z > 0 else Mesh(mesh.vertices, ((a, c, b) for a, b, c in mesh.triangles))

    def paired(self):
        """With its mirror image across x."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count):
        return join(self.turned(yaw=360 * i / count) for i in range(count))

    def on(self, bone):
        return Mesh((Vertex(p, n, c, bone, uv) for p, n, c, _, uv in self.vertices), self.triangles)

    def faceted(self):
        """With hard edges."""
        vertices = []
        for corners in ([self.vertices[i] for i in triangle] for triangle in self.triangles):
            normal = front_of(*(corner.position for corner in corners))
            vertices += [Vertex(c.position, normal, *c[2:]) for c in corners]
        return Mesh(vertices, ((i, i + 1, i + 2) for i in range(0, len(vertices), 3)))

    def _moved(self, place, turn):
        return Mesh((Vertex(place(p), turn(n), c, bone, uv) for p, n, c, bone, uv in self.vertices), self.triangles)


def join(meshes):
    whole = Mesh()
    for mesh in meshes:
        first = len(whole.vertices)
        whole.vertices += mesh.vertices
        whole.triangles += [(a + first, b + first, c + first) for a, b, c in mesh.triangles]
    return whole


def lathe(colour, profile, sides=10):
    """Spins (radius, height) points, given from the bottom up, about y."""
    vertices, triangles, rgb = [], [], channels(colour)[:3]
    for ring, (radius, height) in enumerate(profile):
        below, above = profile[max(ring - 1, 0)], profile[min(ring + 1, len(profile) - 1)]
        out, up = (above[1] - below[1] if radius else 0), below[0] - above[0]
        for side in range(sides):
            x, z = math.sin(math.tau * (side + 0.5) / sides), math.cos(math.tau * (side + 0.5) / sides)
            vertices.append(Vertex((radius * x, height, radius * z), unit((out * x, up, out * z)), rgb))
            here, beside = ring * sides + side, ring * sides + (side + 1) % sides
            if ring and radius:
                triangles.append((here, beside, here - sides))
            if ring and below[0]:
                triangles.append((beside, beside - sides, here - sides))
    return Mesh(vertices, triangles)


@functools.cache
def ball(colour, x, y=None, z=None, sides=None):
    sides = sides or (16 if x > 0.25 else 10 if x > 0.09 else 8 if x > 0.03 else 6)
    rings = sides // 2 + 1
    profile = [(round(math.sin(math.pi * i / rings), 6), -math.cos(math.pi * i / rings)) for i in range(rings + 1)]
    return lathe(colour, profile, sides).scaled(x, y, z)


def post(colour, radius, bottom, top, sides=8):
    return lathe(colour, [(0, bottom), (radius, bottom), (radius, top), (0, top)], sides)


def hoop(colour, radius, thickness, sides=12):
    section = [(0, -1), (1, 0), (0, 1), (-1, 0), (0, -1)]
    return lathe(colour, [(radius + out * thickness, up * thickness) for out, up in section], sides)


def limb(colour, start, end, radius, end_radius=None, sides=6):
    """A rod with rounded ends between two points."""
    end_radius = radius if end_radius is None else end_radius
    x, y, z = minus(end, start)
    length = math.hypot(x, y, z)
    profile = [(0, -radius * 0.7), (radius, 0), (end_radius, length), (0, length + end_radius * 0.7)]
    rod = lathe(colour, profile if end_radius else profile[:3], sides)
    return rod.turned(math.degrees(math.acos(y / length)), math.degrees(math.atan2(x, z))).at(*start)


def strand(colour, points, radius, end_radius=None, sides=6):
    """Limbs through the points, tapering from one radius to the other."""
    growth = ((radius if end_radius is None else end_radius) - radius) / (len(points) - 1)
    return join(limb(colour, a, b, radius + growth * i, round(radius + growth * (i + 1), 6), sides)
                for i, (a, b) in enumerate(zip(points, points[1:])))


def card(colour, width, height):
    """An upright rectangle that faces +z and shows a whole texture."""
    corners = [Vertex(((u - 0.5) * width, (0.5 - v) * height, 0), (0, 0, 1), channels(colour)[:3], None, (u, v))
               for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))]
    return Mesh(corners, [(0, 1, 2), (0, 2, 3)])


@functools.cache
def block(colour, width, height, depth):
    """A box that stands on the origin."""
    face = card(colour, 1, 1).at(0, 0, 0.5)
    return (face.around(4) + face.turned(90) + face.turned(-90)).at(0, 0.5, 0).scaled(width, height, depth)
