"""Smooth 2D painting. A shape is a list of points, with y running down; a paint is a colour or a gradient."""

import functools
import math

from PIL import Image, ImageChops, ImageDraw, ImageFont

from palette import INK, channels

FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def arc(x, y, radius, start, end, height=None):
    """Angles are degrees, clockwise from the right."""
    steps = max(4, round(abs(end - start) / 8))
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + radius * math.cos(angle), y + (height or radius) * math.sin(angle)) for angle in angles]


def oval(x, y, radius, height=None):
    return arc(x, y, radius, 0, 360, height)


def box(left, top, right, bottom, corner=0):
    left, top, right, bottom = left + corner, top + corner, right - corner, bottom - corner
    centres = ((right, bottom), (left, bottom), (left, top), (right, top))
    return [point for i, centre in enumerate(centres) for point in arc(*centre, corner, 90 * i, 90 * i + 90)]


def star(x, y, outer, inner, tips=5):
    corners = (((outer, inner)[i % 2], math.pi * i / tips) for i in range(2 * tips))
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in corners]


def path(*numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def blob(*numbers):
    """A closed path with its corners rounded off. A point that is given twice stays sharp."""
    points = path(*numbers)
    for _ in range(3):
        edges = zip(points, points[1:] + points[:1])
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in edges for t in (0.25, 0.75)]
    return points


def turned(shape, degrees, x=50, y=50):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(x + (a - x) * cos - (b - y) * sin, y + (a - x) * sin + (b - y) * cos) for a, b in shape]


def painted(paint, size):
    stops = [paint] if isinstance(paint, str) else paint
    strip = Image.new("RGBA", (1, len(stops)))
    strip.putdata([channels(stop) for stop in stops])
    middles = (0, 0.5, 1, len(stops) - 0.5) if len(stops) > 1 else None
    return strip.resize((1, size[1]), Image.BILINEAR, middles).resize(size, Image.NEAREST)


@functools.cache
def font(size):
    return ImageFont.truetype(FONT_FILE, size)


@functools.cache
def halo(size):
    falloff = Image.radial_gradient("L").point(lambda distance: 255 * max(0, 1 - distance / 180) ** 2)
    return falloff.resize((size, size), Image.BILINEAR)


class Canvas:
    def __init__(self, width, height, units=None, fineness=4):
        """`units` is the width in the coordinates of the shapes, if those are not pixels."""
        self.size = (width, height)
        self.scale = fineness * width / (units or width)
        self.image = Image.new("RGBA", (width * fineness, height * fineness))

    def fill(self, shape, paint, edge=0, edge_paint=INK):
        if edge:
            self.stroke(shape + shape[:1], edge_paint, 2 * edge)
        mask, corner, points = self._mask_around(shape, 0)
        ImageDraw.Draw(mask).polygon(points, 255)
        return self._cover(mask, corner, paint)

    def stroke(self, line, paint, width, edge=0):
        if edge:
            self.stroke(line, INK, width + 2 * edge)
        radius = width * self.scale / 2
        mask, corner, points = self._mask_around(line, radius)
        pen = ImageDraw.Draw(mask)
        pen.line(points, 255, round(2 * radius))
        for x, y in points:
            pen.ellipse((x - radius, y - radius, x + radius, y + radius), 255)
        return self._cover(mask, corner, paint)

    def glow(self, x, y, radius, colour):
        corner = (round((x - radius) * self.scale), round((y - radius) * self.scale))
        return self._cover(halo(round(2 * radius * self.scale)), corner, colour)

    def text(self, x, y, words, size, paint, edge=0):
        """Bold, and centred on the point."""
        weight = size / 50
        for width, layer in ((weight + edge, INK), (weight, paint))[0 if edge else 1:]:
            mask = Image.new("L", self.image.size)
            ImageDraw.Draw(mask).text((x * self.scale, y * self.scale), words, 255, font(round(size * self.scale)),
                                      anchor="mm", stroke_width=round(width * self.scale))
            self._cover(mask.crop(mask.getbbox()), mask.getbbox()[:2], layer)
        return self

    def picture(self):
        return self.image.reduce(self.image.width // self.size[0])

    def _mask_around(self, shape, margin):
        xs, ys = ([point[axis] * self.scale for point in shape] for axis in (0, 1))
        left, top = math.floor(min(xs) - margin), math.floor(min(ys) - margin)
        size = (math.ceil(max(xs) + margin) - left + 1, math.ceil(max(ys) + margin) - top + 1)
        return Image.new("L", size), (left, top), [(x - left, y - top) for x, y in zip(xs, ys)]

    def _cover(self, mask, corner, paint):
        layer = painted(paint, mask.size)
        layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
        area = (*corner, corner[0] + mask.width, corner[1] + mask.height)
        self.image.paste(Image.alpha_composite(self.image.crop(area), layer), area)
        return self
