"""The pack menu: a card for each pack."""

import icons
from buttons import caption, counter_card
from ornaments import heading
from svg import Picture, at, circle
from theme import BERRY, GRAPE, IRIS, JADE, OCEAN, TANGERINE, WHITE, darker, lettering, lighter

_WIDTH, _HEIGHT = 1040, 196

_PACKS = (
    # file, its pressed ending, title, board sizes, colour, emblem
    ("regularpack", "_pressed", "Regular Pack", "5×5 to 9×9", BERRY, icons.heart),
    ("bonuspack", "_pressed", "Bonus Pack", "6×6 to 9×9", TANGERINE, icons.crown),
    ("7x7mania", "_pressed", "7×7 Mania", "all 7×7", JADE, icons.leaf),
    ("8x8mania", "_pressed_pressed", "8×8 Mania", "all 8×8", OCEAN, icons.drop),
    ("9x9mania", "_pressed", "9×9 Mania", "all 9×9", IRIS, icons.diamond),
    ("jumbopack", "_pressed", "Jumbo Pack", "10×10 to 13×13", GRAPE, icons.moon),
)


def _face(title, sizes, colour, emblem):
    left, right = -_WIDTH / 2, _WIDTH / 2
    return (at(left + 88, 0, circle(0, 5, 49, darker(colour, 0.3)), circle(0, 0, 49, WHITE),
               at(0, 0, emblem(colour), scale=0.64))
            + caption(left + 168, 0, title, 84, colour, "start")
            + lettering(right - 44, 2, sizes, 50, lighter(colour, 0.85), anchor="end"))


def pictures():
    yield heading("FreePlayScreen/levelpack_title", "Level Packs", 4)
    for name, pressed_ending, title, sizes, colour, emblem in _PACKS:
        for ending in ("", pressed_ending):
            body = counter_card(_WIDTH, _HEIGHT, colour, darker(colour, 0.68),
                                _face(title, sizes, colour, emblem), pressed=bool(ending))
            yield Picture(f"FreePlayScreen/{name}_button{ending}", _WIDTH, _HEIGHT, body)
