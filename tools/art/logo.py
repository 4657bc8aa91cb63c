"""The game's logo: its name piped in candy paths, under a board wrapped like a sweet."""

import pieces
from ornaments import confetti
from svg import at, box, circle, graded, group, line, shape
from theme import BERRY, CORAL, INK, LEMON, LILAC, MINT, PINK, SKY, WHITE, darker, lighter

# The middle line of each letter's stroke, from its left edge on the baseline.
_E = "M2-50H72C74-106 0-110 0-48C0 2 44 6 66-8"
_S = "M54-88C34-102 0-96 2-72C4-46 58-54 58-25C58 2 18 4 0-9"
_LETTERS = (
    # left edge, stroke, colour
    (0, "M0-156H116M58-156V0", PINK),
    (104, _E, CORAL),
    (213, _S, LEMON),
    (308, _S, MINT),
    (404, "M76-94V0M76-48C76-110 0-110 0-48C0 16 76 16 76-48", SKY),
    (520, "M0-94V0M0-48C2-84 22-98 44-94", LILAC),
    (600, "M0-94V0", PINK),
    (640, "M0-94V0M0-50C4-108 68-108 68-56V0", CORAL),
    (746, _E, LEMON),
)
_WORD_WIDTH = 818
_STROKE = 28
_DOT = (600, -150)


def _silhouette(colour, spread):
    strokes = (at(x, 0, line(stroke, colour, _STROKE + 2 * spread)) for x, stroke, _ in _LETTERS)
    return ("".join(strokes) + circle(*_DOT, 27 + spread, colour)
            + shape("M58 3V-60H480V-96H660V-60H790L818-50V3Z", colour, _STROKE / 2 + spread))


def _letter(stroke, colour):
    return (at(0, 3, line(stroke, darker(colour, 0.33), _STROKE))
            + at(0, -1, line(stroke, colour, _STROKE - 2))
            + at(-2.5, -5.5, line(stroke, lighter(colour, 0.55), 6)))


def wordmark():
    """About 900 wide, centred on the origin's x with its baseline at the origin's y."""
    return at(-_WORD_WIDTH / 2, 0,
              at(0, 19, _silhouette(INK, 25), opacity=0.13),
              at(0, 9, _silhouette(WHITE, 25)), _silhouette(WHITE, 25),
              at(0, 10, _silhouette(darker(INK, 0.35), 14)), _silhouette(INK, 14),
              *(at(x, 0, _letter(stroke, colour)) for x, stroke, colour in _LETTERS),
              at(*_DOT, pieces.candy(1), scale=0.72))


def _twist():
    """The wrapper's right-hand end."""
    frill = ("M170-24Q230-62 292-112Q326-92 316-60Q346-36 328 0Q346 36 316 60Q326 92 292 112"
             "Q230 62 170 24Z")
    return (shape(frill, WHITE, 17) + shape(frill, darker(BERRY, 0.3), 5)
            + graded(lambda fill: shape(frill, fill), lighter(PINK, 0.3), BERRY)
            + line("M200-16L300-56M204 0H310M200 16L300 56", lighter(PINK, 0.6), 8))


def wrapped_board():
    """A solved board in a sweet's wrapper, about 700 by 400."""
    twists = _twist() + group(_twist(), transform="scale(-1 1)")
    return at(0, 0, box(0, 12, 384, 384, 76, INK, opacity=0.13),
              box(0, 0, 384, 384, 76, WHITE), twists,
              box(0, 0, 404, 72, 22, darker(BERRY, 0.3)),
              box(0, 0, 356, 356, 62, darker(BERRY, 0.3)),
              graded(lambda fill: box(0, -3, 348, 342, 58, fill), lighter(PINK, 0.3), BERRY),
              box(0, -2, 314, 314, 36, lighter(PINK, 0.75)),
              at(0, -2, pieces.sample_board(), scale=0.98), turn=-9)


def logo():
    """Fills 900 by 720, sitting low to keep clear of the about screen's heading."""
    spots = ((-330, -250, 62), (-392, -160, 44), (-240, -312, 40), (356, -24, 50), (394, -120, 40),
             (214, -326, 38))
    return at(0, 64, confetti(spots), at(0, -150, wrapped_board(), scale=0.92),
              at(0, 212, wordmark(), scale=0.99))
