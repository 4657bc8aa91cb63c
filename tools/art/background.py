"""The picture behind the menus and the boards, and the plain white that dialogs tint."""

import pieces
from ornaments import confetti
from svg import Picture, at, box, circle, graded, group, line, through
from theme import TRACKS, WHITE

_WIDTH, _HEIGHT = 1536, 2048
_STEP = 128

# Paths that wander along the foot, in steps from the centre; each ends in its track's emblem.
# Any higher, they could be taken for part of a large board.
_WANDERERS = {
    4: [(-7, 5.5), (-4, 5.5), (-4, 6.5), (-3, 6.5)],
    1: [(-4, 9), (-4, 7.5), (-1, 7.5)],
    12: [(1, 9), (1, 7.5), (3, 7.5)],
    0: [(4, 9), (4, 6.5), (3, 6.5)],
    7: [(7, 7.5), (4.9, 7.5), (4.9, 5.5)],
}


def _wanderer(track, corners):
    points = [(x * _STEP, y * _STEP) for x, y in corners]
    return (line(through(points), TRACKS[track], 40) + circle(*points[-1], 48, TRACKS[track])
            + at(*points[-1], pieces.EMBLEMS[track](WHITE), scale=0.54))


def _tiling():
    """Cells that fade in towards the foot; at the top they would show on the back button."""
    return "".join(box(column * _STEP, (row + 0.5) * _STEP, 116, 116, 24, WHITE,
                       opacity=round(((row + 0.5) / 8) ** 2 * 0.3, 2))
                   for column in range(-6, 7) for row in range(8))


def pictures():
    # Strong colours laid thinly, since the level grid draws this picture over its back button.
    wash = graded(lambda fill: box(0, 0, _WIDTH, _HEIGHT, 0, fill),
                  "rgba(40,160,255,0.36)", "rgba(130,90,255,0.33)", "rgba(255,80,130,0.40)")
    paths = group(*(_wanderer(*item) for item in _WANDERERS.items()), opacity=0.68)
    sprinkles = confetti([(-530, -600, 64), (-620, -500, 44), (600, -480, 52), (520, -640, 52),
                          (640, -690, 40), (-650, -700, 46)])
    yield Picture("Background", _WIDTH, _HEIGHT, wash + _tiling() + paths + sprinkles)
    yield Picture("CommonItems/blank", 4, 4, box(0, 0, 4, 4, 0, WHITE))
