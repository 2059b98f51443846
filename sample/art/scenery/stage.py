"""Collects the props of a scene, paints the lamplight onto them, and writes the model with its colliders."""

import math
from collections import defaultdict

from gltf import write_model
from mesh import Mesh, Vertex, card, join
from palette import channels
from scenery.props import group

DUSK = (0.74, 0.7, 0.86)
LAMPLIGHT = (0.4, 0.26, 0)
LAMP_REACH = 6
TEXTURE_SPAN = 5
WALL_LAYER = 18


class Stage:
    def __init__(self):
        self.props, self.floors, self.boxes, self.shadows = [], {}, [], []

    def put(self, prop, x=0, z=0, yaw=0, size=1, y=0, blocks=None, shades=0):
        """`blocks` is the width and depth that nobody can walk through; `shades` the radius of its shadow."""
        self.props.append(prop.placed(x, y, z, yaw, size))
        if blocks:
            self.collide((x, y + 1.5, z), (blocks[0], 3, blocks[1]), yaw)
        if shades:
            self.shadows.append((x, z, shades))

    def collide(self, centre, size, yaw=0):
        self.boxes.append({"name": f"box{len(self.boxes)}", "localPosition": centre, "localEuler": (0, yaw, 0),
                           "layer": WALL_LAYER, "components": [{"class": "BoxCollider", "size": size}]})

    def floor(self, material, xs, zs, colour_at, y=0):
        """A grid with vertices at these x and z."""
        vertices = [Vertex((x, y, z), (0, 1, 0), channels(colour_at(x, z))[:3], None,
                           (x / TEXTURE_SPAN, z / TEXTURE_SPAN))
                    for z in zs for x in xs]
        cells = [row * len(xs) + column for row in range(len(zs) - 1) for column in range(len(xs) - 1)]
        triangles = [corners for i in cells for corners in ((i, i + 1, i + len(xs)),
                                                            (i + 1, i + len(xs) + 1, i + len(xs)))]
        self.floors[material] = Mesh(vertices, triangles)

    def write(self, archive, name="scenery"):
        """As a template and its model. Each mesh is drawn with the built-in material that it is named after."""
        whole = group(*self.props)
        light = Lamplight(whole.lamps)
        halos = join(card(colour, 2.6 * size, 2.6 * size).turned(yaw=yaw).at(*place)
                     for place, colour, size in whole.lamps for yaw in (30, 90, 150))
        meshes = {"solid": light.paint(whole.solid), "shining": whole.shining, "halos": halos}
        meshes |= {material: self.shaded(light.paint(floor)) for material, floor in self.floors.items()}
        meshes = {material: mesh for material, mesh in meshes.items() if mesh.triangles}
        write_model(archive.file(f"{name}.glb"), meshes)
        drawn = [{"name": material,
                  "components": [{"class": "MeshRenderer", "materials": [f"Materials/{material}.json"]}]}
                 for material in meshes]
        archive.write_json(f"{name}.json", {"from": f"{name}.glb", "children": drawn + self.boxes})

    def shaded(self, floor):
        def darkened(vertex):
            x, _, z = vertex.position
            depth = max((1 - math.hypot(x - a, z - b) / radius for a, b, radius in self.shadows), default=0)
            return vertex._replace(colour=[round(level * (1 - 0.55 * max(depth, 0))) for level in vertex.colour])

        return Mesh(map(darkened, floor.vertices), floor.triangles)


class Lamplight:
    def __init__(self, lamps):
        self.near, self.known = defaultdict(list), {}
        for (x, y, z), _, size in lamps:
            for across in (-1, 0, 1):
                for along in (-1, 0, 1):
                    self.near[x // LAMP_REACH + across, z // LAMP_REACH + along].append(((x, y, z), size))

    def tint(self, position):
        point = tuple(round(2 * n) / 2 for n in position)
        if point not in self.known:
            lamps = self.near[point[0] // LAMP_REACH, point[2] // LAMP_REACH]
            warmth = sum(size * max(0, 1 - math.dist(point, place) / LAMP_REACH) ** 2 for place, size in lamps)
            self.known[point] = [dusk + lamp * 1.4 * math.tanh(warmth) for dusk, lamp in zip(DUSK, LAMPLIGHT)]
        return self.known[point]

    def paint(self, mesh):
        return Mesh((Vertex(v.position, v.normal,
                            [min(255, round(level * share)) for level, share in zip(v.colour, self.tint(v.position))],
                            None, v.uv)
                     for v in mesh.vertices), mesh.triangles)
