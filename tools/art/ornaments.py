"""Decoration that several screens share: headings, gold stars, confetti and cards."""

import icons
import pieces
from svg import (Picture, around, at, blurred, box, circle, clipped, graded, group, line, shape,
                 star_path, through)
from theme import (CORAL, GOLD, HAZE, HEAVY, INK, LEMON, LILAC, MINT, NIGHT, PINK, SKY, TRACKS,
                   WHITE, darker, lettering, lighter)


def heading(name, words, track):
    """A screen's title, underlined by a connected pair of candies."""
    underline = (line("M-130 0H130", TRACKS[track], 13)
                 + "".join(at(x, 0, pieces.candy(track), scale=0.52) for x in (-130, 130)))
    return Picture(name, 720, 240, lettering(0, -6, words, 112, INK, HEAVY, letter_spacing=2)
                   + at(0, 92, underline))


def gold_star(colour=GOLD):
    """A plump star with a white border, about 120 across."""
    outline = star_path(5, 44, 24)
    facets = "".join(shape(through([(0, 0), around(42, 72 * i), around(23, 72 * i + 36)]), WHITE)
                     for i in range(5))
    return (at(0, 4, shape(outline, INK, 16, opacity=0.14)) + shape(outline, WHITE, 16)
            + at(0, 1.5, shape(outline, darker(colour, 0.27), 9))
            + at(0, -1, graded(lambda fill: shape(outline, fill, 7), lighter(colour, 0.3), colour),
                 group(facets, opacity=0.28)))


def confetti(spots):
    """Sparkles, beads and sprinkles in turn, one on each (x, y, size)."""
    kinds = (icons.sparkle,
             lambda colour: circle(0, 0, 24, colour),
             lambda colour: line("M-22 22L22-22", colour, 26))
    colours = (LEMON, PINK, MINT, SKY, CORAL, LILAC, LEMON)
    return "".join(at(x, y, kinds[i % 3](colours[i % 7]), scale=size / 100,
                      turn=i * 50 if i % 3 else 0)
                   for i, (x, y, size) in enumerate(spots))


def mirrored(spots):
    """The spots, and their images on the other side of the vertical axis."""
    return [*spots, *((-x, y, size) for x, y, size in spots)]


def sunburst(y, colour, opacity):
    rays = "".join(through([(0, 0), around(1400, 20 * i - 5), around(1400, 20 * i + 5)]) + "Z"
                   for i in range(18))
    return at(0, y, shape(rays, colour, opacity=opacity))


def awning_path(width, top, bottom):
    scallops = round(width / 92)
    step = width / scallops
    return (f"M{-width / 2} {top}V{bottom - 22}"
            + f"a{step * 0.62} {step * 0.62} 0 0 0 {step} 0" * scallops + f"V{top}Z")


def card(width, top, bottom, header_bottom, colour, scenery="", footer_top=None):
    """A white card under a scalloped awning of the colour; `scenery` is cut to the awning.
    With `footer_top`, a paler awning hangs upside down from the bottom edge to that height.
    """
    height, middle = bottom - top, (top + bottom) / 2
    radius, lip = 72, 14
    awning = awning_path(width, top, header_bottom)
    face = box(0, middle - lip / 2, width, height - lip, radius, WHITE)
    footer = "" if footer_top is None else at(
        0, 0, shape(awning_path(width, -bottom, -footer_top), lighter(colour, 0.45)), turn=180)
    return (blurred(7, box(0, middle + 5, width, height, radius, NIGHT), opacity=0.22)
            + box(0, middle + lip / 2, width, height - lip, radius, HAZE) + face
            + clipped(face, at(0, 9, shape(awning, darker(colour, 0.3), opacity=0.22)),
                      graded(lambda fill: shape(awning, fill), lighter(colour, 0.18), colour),
                      clipped(shape(awning, WHITE), scenery), footer))
