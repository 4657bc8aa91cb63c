"""The main menu, and the back button of the menus behind it."""

import icons
from buttons import icon_button, round_button
from logo import logo
from svg import Picture, at, box
from theme import BERRY, DUSK, GOLD, INK, IRIS, JADE, OCEAN, TANGERINE, WHITE, lettering

_BUTTONS = (
    ("training", BERRY, icons.play, "Training"),
    ("challenge", TANGERINE, icons.trophy, "Challenge"),
    ("challenge_lock", DUSK, icons.padlock, "Challenge"),
    ("rate", JADE, icons.star, "Rate"),
    ("settings", OCEAN, icons.gear, "Settings"),
)


def _locked_message():
    return (box(0, 0, 1000, 200, 60, WHITE) + box(0, 0, 984, 184, 52, INK)
            + at(-385, 0, icons.padlock(GOLD), scale=1.15)
            + lettering(60, -40, "Solve 10 Training levels", 66, WHITE)
            + lettering(60, 38, "to unlock the Challenge", 66, WHITE))


def pictures():
    # The about screen shows the title at 0.7 whatever the window: 900 still fits one of 640.
    yield Picture("MainScreen/title", 900, 720, logo())
    for name, colour, icon, words in _BUTTONS:
        yield from icon_button(760, 188, colour, icon, words).pictures(f"MainScreen/{name}")
    yield Picture("MainScreen/alert_mess0", 1000, 280, at(0, -40, _locked_message()))
    yield from round_button(132, IRIS, icons.back).pictures("CommonItems/back_button", "_selected")
