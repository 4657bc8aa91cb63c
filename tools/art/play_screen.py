"""What surrounds a board: the status line's plate and buttons, and the tutorial's hand."""

import icons
from buttons import round_button
from svg import Picture, around, at, box, circle, graded, line, shape, through
from theme import BERRY, GOLD, HAZE, INK, IRIS, NIGHT, SLATE, WHITE, darker, lighter

_AMBER = "#f7941d"


def bulb():
    """The hint button. The game writes the balance on its glass, 15 above the origin."""
    glass = "M-21 42C-22 26-52 16-52-16A52 52 0 0 1 52-16C52 16 22 26 21 42Z"
    rays = "".join(through([around(64, angle), around(74, angle)]) for angle in range(-80, 81, 40))
    return (at(0, -16, line(rays, GOLD, 8))
            + box(0, 64, 24, 22, 10, INK) + box(0, 52, 46, 30, 10, IRIS)
            + line("M-15 56H15", lighter(IRIS, 0.5), 4)
            + shape(glass, darker(_AMBER, 0.25), 3)
            + graded(lambda fill: shape(glass, fill), "#ffb62e", _AMBER, "#f57f1f")
            + line("M-41-28A43 43 0 0 1-22-53", WHITE, 6, opacity=0.7))


def hand():
    """A pointing glove with its fingertip on the origin."""
    glove = ("M-13 8A13 13 0 0 1 13 8V46C18 36 36 38 37 52C44 43 59 47 59 60C67 53 80 58 80 71V92"
             "C80 110 70 116 68 128H6C0 112-24 98-38 74C-45 60-30 51-20 62L-13 71Z")
    return at(0, 0, at(5, 5, shape(glove, INK, 3, opacity=0.18)),
              shape(glove, INK, 4), graded(lambda fill: shape(glove, fill), WHITE, WHITE, HAZE),
              line("M13 46V66M37 52V69M59 60V73", SLATE, 3.5),
              box(37, 136, 76, 24, 9, BERRY, stroke=INK, stroke_width=4), turn=-18, scale=0.85)


def _plate():
    """A tab that hangs from the window's top edge, behind the level and the restart button."""
    return (box(0, -60, 330, 380, 84, INK, opacity=0.13)
            + box(0, -65, 330, 380, 84, darker(IRIS, 0.55))
            + graded(lambda fill: box(0, -73, 330, 380, 84, fill), darker(IRIS, 0.3), IRIS)
            + "".join(at(x, 44, icons.sparkle(WHITE), scale=0.3, opacity=0.4) for x in (-108, 108)))


def pictures():
    folder = "GameScreen"
    yield Picture(f"{folder}/dot_bglevel", 332, 300, _plate())
    yield Picture(f"{folder}/timer_plate", 150, 80, box(0, 0, 150, 80, 40, darker(NIGHT, 0.7)))
    yield Picture(f"{folder}/dot_hint", 164, 192, bulb())
    yield from round_button(136, IRIS, icons.back).pictures(f"{folder}/blue_dot_back")
    yield from round_button(120, BERRY, icons.replay).pictures(f"{folder}/dot_restart")
    # The game puts the picture's centre half a cell right of the cell pointed at, and one below.
    touch = circle(0, 0, 22, WHITE, opacity=0.55) + hand()
    yield Picture(f"{folder}/touch", 160, 252, at(-50, -100, touch))
