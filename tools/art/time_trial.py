"""The time-trial menu and its board-size picker."""

import icons
from buttons import Button, caption, counter_card, icon_button, symbol
from ornaments import heading
from stretching import flattened
from svg import Picture, at, box
from theme import BERRY, GRAPE, IRIS, JADE, NIGHT, OCEAN, TANGERINE, WHITE

_LIMITS = (
    ("30seconds", "30 seconds", BERRY),
    ("1minute", "1 minute", TANGERINE),
    ("2minutes", "2 minutes", JADE),
    ("4minutes", "4 minutes", OCEAN),
)
_SIZES = {5: BERRY, 6: TANGERINE, 7: JADE, 8: OCEAN, 9: IRIS, 10: GRAPE}


def _grid(size, colour):
    """A board of that many cells each way, in a square of 100."""
    step = 100 / size
    places = [(i + 0.5) * step - 50 for i in range(size)]
    return "".join(box(x, y, step * 0.8, step * 0.8, step * 0.2, colour)
                   for x in places for y in places)


def _upright_pictures():
    back = Button(104, 104, IRIS, symbol(icons.back, IRIS, 50), radius=28)
    yield from back.pictures("CommonItems/left_button", "_selected")

    yield heading("TimeTrialScreen/timetrial_title", "Time Trial", 10)
    for name, words, colour in _LIMITS:
        face = at(-300, 0, symbol(icons.stopwatch, colour, 100)) + caption(40, 0, words, 88, colour)
        yield Picture(f"TimeTrialScreen/{name}", 820, 224,
                      counter_card(820, 224, colour, NIGHT, face))

    yield heading("BoardSizeScreen/boardsize_title", "Board Size", 1)
    for size, colour in _SIZES.items():
        words = f"{size}×{size}"
        chosen = icon_button(820, 188, IRIS, lambda ink: at(0, 0, _grid(3, ink), scale=0.85),
                             f"Board: {words}")
        yield chosen.picture(f"TimeTrialScreen/boardsize_{size}x{size}")
        face = at(0, -52, _grid(size, WHITE), scale=1.9) + caption(0, 114, words, 84, colour)
        yield Button(380, 400, colour, face, radius=80).picture(
            f"BoardSizeScreen/{size}x{size}_button")


def pictures():
    return map(flattened, _upright_pictures())
