"""What the bars and floating texts of a battle show. The client asks for most of these by name."""

import itertools

from palette import BLUE, GOLD, GREY, JADE, ORANGE, PINK, RED, STEEL, VIOLET
from pictures import icons
from pictures.canvas import Canvas, oval, star
from pictures.kit import plate

WORDS = {"critGold": ("暴击", ORANGE), "critGreen": ("暴击", JADE), "block": ("格挡", BLUE), "miss": ("闪避", STEEL)}
HEADLINES = {"battleStart": ("战斗开始", GOLD), "victory": ("胜利", ORANGE), "defeat": ("失败", GREY)}
CAMPS = {"job_back_hero": ORANGE, "job_back_greece": BLUE, "job_back_norse": JADE, "job_back_chaos": VIOLET,
         "job_back_red": RED}
CLASSES = {"job_roudun": icons.shield, "job_knight": icons.sword, "job_wizard": icons.flame,
           "job_assassin": icons.bolt, "job_priest": icons.lotus}
JEWEL_TYPES = {"gong": ("攻", RED), "yu": ("御", BLUE), "fu": ("辅", JADE), "qiang": ("强", VIOLET)}
BUFF_EMBLEMS = (icons.sword, icons.shield, icons.flame, icons.burst, icons.snowflake, icons.heart, icons.bolt)
BUFF_PAINTS = (ORANGE, BLUE, RED, GOLD, JADE, VIOLET, PINK, GREY)
BUFF_COUNT = 34
MOST_RAGE = 20


def lettering(words, paint, size):
    width, height = round(size * (len(words) + 0.4)), round(size * 1.35)
    return Canvas(width, height).text(width / 2, height / 2, words, size, paint, size / 12)


def sprites():
    for name, (words, paint) in WORDS.items():
        yield name, lettering(words, paint, 34)
    for name, (words, paint) in HEADLINES.items():
        yield name, lettering(words, paint, 84)
    for rage in range(5, MOST_RAGE + 1):
        yield f"x{rage}", Canvas(36, 20).text(18, 10, f"x{rage}", 16, GOLD, 1.5)
    for number, emblem, paint in zip(range(1, BUFF_COUNT + 1), itertools.cycle(BUFF_EMBLEMS),
                                     itertools.cycle(BUFF_PAINTS)):
        yield str(number), icons.badge(emblem, paint, 28, corner=22)
    for name, paint in CAMPS.items():
        yield name, plate(32, 32, 16, paint, rim_width=1.5)
    for name, emblem in CLASSES.items():
        yield name, icons.icon(emblem, STEEL, 24)
    for name, (word, paint) in JEWEL_TYPES.items():
        yield name, plate(32, 32, 8, paint, rim_width=1.5).text(16, 15.5, word, 18, "#FFFFFF")
    yield "bean", Canvas(18, 18).fill(star(9, 9, 7.5, 5.3, 4), GOLD, 1.2)
    yield "beanBack", Canvas(18, 18).fill(star(9, 9, 7.5, 5.3, 4), "#18122A", 1.2)
    halo = Canvas(28, 28).glow(14, 14, 14, "#FF5030")
    yield "beanGlow", halo.fill(star(14, 14, 7.5, 5.3, 4), RED).fill(oval(14, 14, 2.5), GOLD)
