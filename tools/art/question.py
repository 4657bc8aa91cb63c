"""The yes/no dialog."""

import icons
import pieces
from buttons import Button
from ornaments import card, confetti, mirrored, sunburst
from svg import Picture, at, circle
from theme import BERRY, IRIS, WHITE, lighter

# The game wraps the question at almost the picture's full width, in type of 65 to 168. This width
# breaks every question short of the edges, and this height holds the longest one's six lines.
_WIDTH, _HEIGHT = 1400, 1920

# The buttons' pictures stand 16 above the panel's lower edge. On a 9:21 window "Reset progress"
# reaches to 692 below the panel's centre, and a double tap on it must not find "Yes" there.
_BUTTON_HEIGHT = _HEIGHT // 2 - 16 - 696


def _panel():
    """Two awnings frame a question in small type, and are pale enough to lie under one in
    large type.
    """
    top, bottom = -700, _HEIGHT / 2 - 4
    scenery = (sunburst(top, WHITE, 0.45)
               + confetti(mirrored([(600, -620, 64), (630, -480, 48)])))
    return (card(_WIDTH - 8, top, bottom, -350, lighter(IRIS, 0.76), scenery, footer_top=390)
            + at(0, top - 76, circle(0, 0, 45, WHITE), pieces.sweet(BERRY, icons.question),
                 scale=3.3))


def pictures():
    yield Picture("AlertScreen/quit_message_free", _WIDTH, _HEIGHT, _panel())
    # Drawn half transparent, so it starts out deep. Its margin parts the two buttons.
    button = Button(520, 180, "#4534c4", "")
    yield Picture("AlertScreen/yes_button_selected", 580, _BUTTON_HEIGHT,
                  at(0, 8, button.draw()))
