"""The colours of the lantern festival. A pair is a gradient from top to bottom."""

INK = "#2A1626"
WHITE = "#FFFFFF"
CREAM = "#FFF3D6"

GOLD = ("#FFE9A3", "#D9952F")
RED = ("#F2664B", "#B3262D")
ORANGE = ("#FFC55C", "#F06A24")
JADE = ("#7FE0B0", "#22896B")
BLUE = ("#8FD3FF", "#3569C9")
VIOLET = ("#D0A2FF", "#7141B8")
PINK = ("#FFC2D4", "#EA6A95")
STEEL = ("#F4F8FF", "#93A2BF")
GREY = ("#A8A3B3", "#66607A")
WOOD = ("#B9794A", "#6F3F28")
PAPER = ("#FFF6DE", "#F0D9AC")
NIGHT = ("#3B2D5C", "#211A3A")

QUALITIES = (GREY, JADE, BLUE, VIOLET, ORANGE, RED)


def channels(colour):
    """The red, green, blue and alpha of "#RRGGBB" or "#RRGGBBAA", from 0 to 255."""
    return tuple(bytes.fromhex((colour[1:] + "FF")[:8]))


def mix(first, second, share):
    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(channels(first), channels(second))).hex()
