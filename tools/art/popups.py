"""The pop-ups over a board: the guides, out of hints, and the Challenge's start and end."""

import icons
import pieces
from buttons import caption, icon_button, round_button, text_button
from ornaments import card, confetti, gold_star, mirrored, sunburst
from play_screen import bulb, hand
from svg import Picture, at, box, circle, line
from theme import (BERRY, CREAM, DUSK, GOLD, GRAPE, HEAVY, INK, IRIS, JADE, MIST, OCEAN,
                   TANGERINE, WHITE, darker, lettering, paragraph)

_FOLDER = "AlertScreen"

# The close buttons sit on the top right corner of a card this wide.
_WIDTH = 916


def _popup(name, top, bottom, colour, title, content):
    body = (card(_WIDTH, top, bottom, top + 200, colour, sunburst(top + 260, WHITE, 0.1))
            + caption(0, top + 96, title, 84, colour) + content)
    return Picture(f"{_FOLDER}/{name}", _WIDTH + 36, 2 * max(-top, bottom) + 48, body)


def _guide(name, colour, title, drawing, lines):
    stage = at(0, -120, box(0, 0, 780, 430, 48, MIST), drawing)
    return _popup(name, -580, 590, colour, title, stage + paragraph(0, 232, lines, 58))


def _crossing_drawing():
    paths = {4: [(0, 1), (4, 1)], 3: [(1, 0), (2, 0), (2, 2), (3, 2)]}
    return at(0, 0, pieces.board(5, 3, paths, crossings=[(2, 1)]), scale=1.25)


def _resize_drawing():
    large = pieces.board(5, 5, {4: [(0, 0), (4, 0), (4, 2)], 2: [(0, 1), (3, 1), (3, 2)],
                                3: [(2, 2), (0, 2), (0, 4)], 0: [(1, 4), (1, 3), (4, 3)],
                                1: [(2, 4), (4, 4)]})
    return (at(-215, 0, pieces.sample_board(), scale=0.92)
            + at(-22, 0, icons.forward(DUSK), scale=0.7) + at(195, 0, large, scale=0.66))


def _hint_drawing():
    return (at(-245, -30, bulb(), scale=1.45) + at(-222, -20, hand(), scale=1.05)
            + at(-62, 0, icons.forward(DUSK), scale=0.7)
            + at(170, 0, pieces.sample_board(dots_only=(2, 3)), scale=1.12))


def _cup():
    """A gold cup about 300 high."""
    return (at(0, 9, icons.trophy(darker(GOLD, 0.3)), scale=3.2)
            + at(0, 0, icons.trophy(GOLD), scale=3.2)
            + line("M-58-108V-44Q-58-16-40 2", WHITE, 13, opacity=0.6)
            + at(4, -52, icons.star(WHITE), scale=0.85)
            + box(0, 128, 190, 48, 16, INK) + box(0, 128, 84, 14, 7, GOLD))


def _prize(scale):
    spots = mirrored([(250, -110, 60), (330, 10, 44), (235, 100, 50)])
    return circle(0, 0, 205 * scale, CREAM) + at(0, 0, _cup(), scale=scale) + confetti(spots)


def _out_of_hints():
    earning = (box(0, 0, 780, 400, 48, MIST)
               + at(-215, -80, gold_star(), scale=1.3) + lettering(-55, -80, "× 20", 84, INK, HEAVY)
               + at(95, -80, icons.forward(DUSK), scale=0.6) + at(225, -72, bulb(), scale=1.05)
               + paragraph(0, 104, ["Every 20 Challenge stars", "earn you a free hint."], 56))
    return (paragraph(0, -66, ["Invite a friend to get one hint."], 56) + at(0, 230, earning))


def pictures():
    yield _guide("alert_bridge", IRIS, "Bridges", _crossing_drawing(),
                 ["Two paths can cross on a bridge.", "Fill it both ways!"])
    yield _guide("alert_resizeball", OCEAN, "Bigger boards", _resize_drawing(),
                 ["The boards grow from here on,", "so the candies may look smaller."])
    yield _guide("alert_hint", GRAPE, "Need a hint?", _hint_drawing(),
                 ["Tap the bulb, and one path", "is drawn for you."])
    yield _popup("alert_win", -700, 720, BERRY, "Congratulations!",
                 at(0, -190, _prize(1.25))
                 + lettering(0, 170, "Challenge complete", 84, INK, HEAVY)
                 + paragraph(0, 330, ["You solved all 150 levels.", "Thank you for playing!"], 58))
    yield _popup("alert_buyhint", -725, 510, IRIS, "Out of hints", _out_of_hints())
    yield _popup("alert_unlockchallenge", -520, 550, TANGERINE, "Challenge unlocked",
                 at(0, -126, _prize(0.8))
                 + at(0, 366, box(0, 0, 780, 210, 48, MIST), paragraph(
                     0, 0, ["150 new levels, with bridges", "to cross and stars to win."], 54)))

    yield from text_button(480, 164, JADE, "Got it").pictures(f"{_FOLDER}/alert_got_it")
    yield from text_button(480, 164, JADE, "OK").pictures(f"{_FOLDER}/alert_ok_btn")
    yield from icon_button(740, 160, OCEAN, icons.share, "Ask friends").pictures(
        f"{_FOLDER}/ask_friend")
    yield from icon_button(740, 160, JADE, icons.envelope, "Invite friends").pictures(
        f"{_FOLDER}/alert_invitefriends")
    yield icon_button(640, 164, JADE, icons.play, "Play it now").picture(
        f"{_FOLDER}/alert_gotochallenge")
    yield round_button(124, BERRY, icons.cross).picture(f"{_FOLDER}/alert_close")
