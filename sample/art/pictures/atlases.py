"""Packs the sprites into their atlases."""

from PIL import Image

from figures.cast import portraits
from palette import NIGHT, RED
from pictures import battle_sprites, emoji, guide, icons, kit
from pictures.canvas import Canvas, box

GAP = 2
# What the screens that come before any archive is loaded need of the kit.
START_UP = ("panel", "shade", "white", "barBack", "buttonRed")
# And what the guide's overlay, which is built in too, needs of it.
GUIDE = ("panelPaper", "white", "selected", "buttonBlue")


def shelve(sizes, width):
    """The corner of each size, in rows from the tallest down, and the height of them all."""
    corners, x, y, bottom = {}, GAP, GAP, 0
    for name, (across, down) in sorted(sizes.items(), key=lambda entry: -entry[1][1]):
        if x + across + GAP > width:
            x, y = GAP, bottom + GAP
        corners[name] = (x, y)
        x, bottom = x + across + 2 * GAP, max(bottom, y + down + GAP)
    return corners, bottom


def write_atlas(archive, name, width, sprites):
    pictures, borders = {}, {}
    for sprite, drawn, *sliced in sprites:
        pictures[sprite] = drawn.picture() if isinstance(drawn, Canvas) else drawn
        border = sliced[0] if sliced else 0
        borders[sprite] = border if isinstance(border, tuple) else (border,) * 4
    corners, height = shelve({sprite: picture.size for sprite, picture in pictures.items()}, width)
    sheet = Image.new("RGBA", (width, height))
    for sprite, (x, y) in corners.items():
        # The edges are repeated once, so that filtering finds no gap beside a stretched sprite.
        for right, down in ((-1, -1), (1, 1), (-1, 1), (1, -1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(pictures[sprite], (x + right, y + down))
    sheet.save(archive.file(name + ".png"))
    entries = [{"name": sprite, "rect": corners[sprite] + picture.size, "border": borders[sprite]}
               for sprite, picture in pictures.items()]
    archive.write_json(name + ".json", {"texture": name + ".png", "sprites": entries})


def title_ribbon():
    return Canvas(160, 28).fill(box(2, 2, 158, 26, 12), ("#B3262DC0", "#7A1824C0"), 1, "#FFE9A3")


def make(out):
    interface = list(kit.sprites())
    common = [*interface, *icons.sprites(), *battle_sprites.sprites(), *portraits()]
    write_atlas(out.built_in(), "StartUpAtlas", 256, (sprite for sprite in interface if sprite[0] in START_UP))
    write_atlas(out.built_in(), "GuideAtlas", 512,
                [*guide.sprites(), *(sprite for sprite in interface if sprite[0] in GUIDE)])
    write_atlas(out.archive("GUI/atlas/CommonAtlas"), "CommonAtlas", 1024, common)
    write_atlas(out.archive("GUI/atlas/MultiplexAtlas"), "MultiplexAtlas", 256,
                [("lantern", icons.icon(icons.lantern, RED, 160))])
    write_atlas(out.archive("GUI/atlas/EmojiAtlas"), "EmojiAtlas", 288, emoji.sprites())
    write_atlas(out.archive("GUI/atlas/BubbleEmojiAtlas"), "BubbleEmojiAtlas", 64,
                (sprite for sprite in interface if sprite[0] == "bubble"))
    write_atlas(out.archive("GUI/atlas/title"), "title", 256, [("ribbon", title_ribbon())])
    application_icon = Canvas(128, 128, units=100).fill(box(0, 0, 100, 100, 20), NIGHT).glow(50, 45, 50, "#FF9A40")
    icons.lantern(application_icon, RED)
    application_icon.picture().save(out.built_in().file("Icon/Icon.png"))
