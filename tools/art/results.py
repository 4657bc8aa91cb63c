"""The dialogs of a solved board.

Their panels scale with the window's width but the game places text and buttons by its height, so
those drift outwards as a window grows taller, up to 9:16. The heights here suit that shape and 3:4.
"""

import icons
from buttons import icon_button, round_button
from logo import wrapped_board
from ornaments import card, confetti, gold_star, mirrored, sunburst
from play_screen import bulb
from svg import Picture, at, box
from theme import (BERRY, CREAM, DUSK, GRAPE, HAZE, HEAVY, IRIS, JADE, LEMON, MIST, OCEAN, SLATE,
                   TANGERINE, WHITE, lettering, lighter)

_FOLDER = "AlertScreen"
_WIDTH = 1200


def _challenge_panel(name, bonus_row):
    """The game lays one of these over another, so both have the same outline."""
    scenery = (sunburst(-560, WHITE, 0.4)
               + confetti(mirrored([(470, -520, 56), (400, -400, 44), (510, -340, 48)])))
    body = (card(_WIDTH, -620, 780, -250, lighter(LEMON, 0.42), scenery)
            + lettering(0, -178, "TOTAL STARS", 46, DUSK, letter_spacing=7)
            + at(140, -54, gold_star(), scale=0.95) + at(0, 91, bonus_row))
    return Picture(f"{_FOLDER}/{name}", _WIDTH + 48, 1620, body)


def _stars(earned):
    places = ((-205, -14, 1.45, -14), (0, -42, 1.95, 0), (205, -14, 1.45, 14))
    return "".join(at(x, y, gold_star() if i < earned else gold_star(HAZE), scale=scale, turn=turn)
                   for i, (x, y, scale, turn) in enumerate(places))


def _pack_panel():
    """Also reports that time is up, so it prints no praise of its own."""
    scenery = (sunburst(-410, WHITE, 0.13)
               + confetti(mirrored([(450, -500, 66), (370, -300, 44), (510, -350, 52),
                                    (330, -575, 36)])))
    return (card(_WIDTH, -620, 750, -190, IRIS, scenery)
            + at(0, -414, wrapped_board(), scale=0.8))


def pictures():
    yield _challenge_panel("win_board", box(0, 0, 860, 108, 56, MIST) + lettering(
        -192, 0, "more stars for a free hint", 56, SLATE, anchor="start"))
    yield _challenge_panel("win_board_bonus", box(0, 0, 860, 108, 56, CREAM)
                           + at(-310, 4, bulb(), scale=0.6)
                           + lettering(46, 0, "You earned a free hint!", 62, TANGERINE, HEAVY))
    yield Picture(f"{_FOLDER}/win_board_free", _WIDTH + 48, 1552, _pack_panel())
    for earned, name in enumerate(("1star", "2stars", "3stars"), 1):
        yield Picture(f"{_FOLDER}/alert_{name}", 620, 330, _stars(earned))

    buttons = {
        "back": round_button(212, IRIS, icons.back),
        "replay": round_button(212, BERRY, icons.replay),
        "next": round_button(212, JADE, icons.forward),
        "fb": icon_button(500, 136, OCEAN, icons.share, "Share", 60),
        "google_play": icon_button(500, 136, GRAPE, icons.podium, "Ranking", 60),
    }
    for name, button in buttons.items():
        yield from button.pictures(f"{_FOLDER}/alert_{name}")
