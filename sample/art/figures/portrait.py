"""Draws a figure's head from its mesh, in the two tones and the outline that it has in the game."""

import math

from PIL import Image, ImageChops, ImageFilter

from mesh import dot, unit
from palette import INK

SIZE = 192
LIGHT = unit((0.35, 0.6, 0.8))
SHADE = (0.8, 0.72, 0.84)


def rasterize(corners, colour, pixels, depths):
    """A corner is (x, y, nearness, light)."""
    shaded = tuple(round(level * share) for level, share in zip(colour, SHADE))
    top, middle, bottom = sorted(corners, key=lambda corner: corner[1])

    def crossing(a, b, y):
        share = (y - a[1]) / (b[1] - a[1])
        return [start + (end - start) * share for start, end in zip(a, b)]

    for y in range(max(math.ceil(top[1]), 0), min(math.ceil(bottom[1]), SIZE)):
        short = crossing(top, middle, y) if y < middle[1] else crossing(middle, bottom, y)
        left, right = sorted((crossing(top, bottom, y), short))
        for x in range(max(math.ceil(left[0]), 0), min(math.ceil(right[0]), SIZE)):
            share = (x - left[0]) / (right[0] - left[0])
            nearness = left[2] + (right[2] - left[2]) * share
            if nearness > depths[y * SIZE + x]:
                depths[y * SIZE + x] = nearness
                pixels[y * SIZE + x] = colour if left[3] + (right[3] - left[3]) * share > 0.3 else shaded


def portrait(mesh, height, span):
    """A square of `span` units about that height on the figure."""
    mesh = mesh.at(0, -height, 0).turned(4, 16)
    corners = [(SIZE * (0.5 - x / span), SIZE * (0.5 - y / span), 128 + 120 * z, dot(normal, LIGHT))
               for (x, y, z), normal, *_ in mesh.vertices]
    pixels, depths = [(0, 0, 0, 0)] * SIZE ** 2, [0] * SIZE ** 2
    for triangle in mesh.triangles:
        if any(mesh.vertices[i].normal[2] > 0 for i in triangle):
            rasterize([corners[i] for i in triangle], mesh.vertices[triangle[0]].colour, pixels, depths)
    picture, relief = Image.new("RGBA", (SIZE, SIZE)), Image.new("L", (SIZE, SIZE))
    picture.putdata(pixels)
    relief.putdata(depths)
    steps = ImageChops.subtract(relief.filter(ImageFilter.MaxFilter(5)), relief)
    picture.paste(INK, mask=steps.point(lambda step: 255 * (step > 14)))
    return picture.reduce(2)
