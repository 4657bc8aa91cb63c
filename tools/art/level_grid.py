"""The level grid: tiles, the marks laid over them, titles and page dots."""

import icons
from buttons import glazed
from ornaments import gold_star, heading
from svg import Picture, at, box, circle
from theme import (BERRY, DUSK, GOLD, HAZE, HONEY, INK, IRIS, JADE, NIGHT, TANGERINE, WHITE, darker,
                   lettering, lighter)

_TILE = 152

# From the bottom row up: the hues in which the game numbers each row's locked levels.
_ROWS = (IRIS, JADE, HONEY, TANGERINE, BERRY, "#14b8cf")

_PACK_TITLES = (
    # file, words, track of the underline
    ("regular_pack", "Regular Pack", 4),
    ("bonus_pack", "Bonus Pack", 10),
    ("7x7_mania", "7×7 Mania", 1),
    ("8x8_mania", "8×8 Mania", 3),
    ("9x9_mania", "9×9 Mania", 8),
    ("jumbo_pack", "Jumbo Pack", 0),
    ("challenge_pack", "Challenge", 12),
)


def _sections():
    """Each section title's file and words."""
    for size, grade in ((5, "easy"), (7, "medium"), (9, "hard")):
        yield f"{size}x{size}_{grade}", f"{size}×{size}  ·  {grade.title()}"
    for size in (6, 7, 8, 10, 11, 12):
        yield f"{size}x{size}", f"{size}×{size}"
    for size, joint, pages in ((7, "_", 5), (8, "_", 5), (9, "_", 5), (13, "", 2)):
        for first in range(1, 30 * pages, 30):
            last = first + 29
            yield f"{size}x{size}{joint}({first}-{last})", f"{size}×{size}  ·  {first}–{last}"


def _tile(colour):
    return box(0, 5, 150, 140, 32, darker(colour, 0.42)) + at(0, -5, glazed(150, 140, 32, colour))


def _lock():
    """Frosts the tile. The game writes the number in a bright colour, hence the dark plate."""
    return (box(0, 0, 151, 151, 32, WHITE, opacity=0.48)
            + at(0, -42, icons.padlock(INK), scale=0.42, opacity=0.6)
            + box(0, 16, 114, 60, 21, NIGHT))


def _rating(stars, colour):
    """Three small stars above the level's number."""
    def star(earned):
        if not earned:
            return at(0, 0, icons.star(NIGHT), opacity=0.25)
        return at(0, 9, icons.star(NIGHT), opacity=0.35) + icons.star(colour)

    return "".join(at(40 * side, -42 + 5 * abs(side), star(side + 1 < stars), scale=0.41,
                      turn=12 * side) for side in (-1, 0, 1))


def _tiles():
    for row, colour in enumerate(_ROWS):
        yield f"block{row}", _tile(colour)
    yield "lock-org", _lock()
    yield "star", at(0, -2, gold_star(), scale=0.92)
    yield "checked", (at(0, 0, icons.check(NIGHT), scale=0.9, opacity=0.25)
                      + at(0, -6, icons.check(WHITE), scale=0.9))
    for stars, name in enumerate(("lv1star", "lv2stars", "lv3stars"), 1):
        yield name, _rating(stars, lighter(GOLD, 0.25))
        yield f"{name}_grey", _rating(stars, WHITE)


def pictures():
    folder = "LevelSelectScreen"
    for name, body in _tiles():
        yield Picture(f"{folder}/{name}", _TILE, _TILE, body)
    for name, words, track in _PACK_TITLES:
        yield heading(f"{folder}/{name}_title", words, track)
    for name, words in _sections():
        plate = box(0, 3, 520, 90, 45, HAZE) + box(0, -2, 520, 88, 44, WHITE)
        yield Picture(f"{folder}/Levels/{name}", 524, 100, plate + lettering(0, -2, words, 64, INK))
    yield Picture(f"{folder}/page_identifier_normal", 26, 26, circle(0, 0, 7.5, lighter(DUSK, 0.2)))
    yield Picture(f"{folder}/page_identifier_selected", 26, 26,
                  circle(0, 0, 12.5, WHITE) + circle(0, 0, 10, BERRY))
