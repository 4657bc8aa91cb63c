"""The about screen and the help screen behind it."""

import icons
import pieces
from buttons import icon_button
from ornaments import heading
from stretching import flattened
from svg import Picture, at, box
from theme import HEAVY, INK, JADE, MIST, lettering, paragraph

_RULES = (
    ("Connect the pairs", ["Drag from a candy to", "the one of the same color."],
     pieces.sample_board(dots_only=(2, 3))),
    ("Fill the board", ["Cover every cell. One move", "for each pair is perfect."],
     pieces.sample_board()),
    ("Cross on bridges", ["Anywhere else, a new path", "cuts the one in its way."],
     pieces.board(3, 3, {4: [(0, 1), (2, 1)], 3: [(1, 0), (1, 2)]}, crossings=[(1, 1)])),
)


def _rule(title, lines, drawing):
    return (box(0, 0, 1240, 420, 56, MIST) + at(-405, 0, drawing, scale=1.15)
            + lettering(-170, -92, title, 82, INK, HEAVY, "start")
            + paragraph(-170, 58, lines, 62, "start"))


def _upright_pictures():
    yield heading("AboutScreen/about_title", "About", 0)
    # The game centres this on the logo: the empty space above the button brings it out below.
    button = icon_button(760, 188, JADE, icons.question, "How to play")
    yield Picture("AboutScreen/howtoplay_button", 760, 1380, at(0, 594, button.draw()))

    yield heading("HelpScreen/help_title", "How to Play", 1)
    rules = "".join(at(0, 456 * (i - 1), _rule(*rule)) for i, rule in enumerate(_RULES))
    yield Picture("HelpScreen/help_text", 1244, 1340, rules)


def pictures():
    return map(flattened, _upright_pictures())
