"""What lies on a board: cells, candies, walls and crossings, each drawn for a cell of 100."""

import icons
from svg import Picture, at, box, circle, graded, group, line, shape, through
from theme import COCOA, HAZE, INK, IRIS, MIST, TRACKS, WHITE, darker, lighter, mix

CELL = 100

# In track order. Neighbours in colour get emblems that are far apart in shape.
EMBLEMS = (
    icons.moon, icons.leaf, icons.star, icons.drop, icons.heart, icons.triangle, icons.bolt,
    icons.ring, icons.diamond, icons.flower, icons.crown, icons.cross, icons.sun, icons.square,
    icons.note, icons.waves,
)


def cell():
    return (box(0, 0.5, 95, 95, 17, HAZE)
            + graded(lambda fill: box(0, -0.8, 92, 89.6, 15.5, fill), WHITE, lighter(MIST, 0.55)))


def sweet(colour, emblem):
    """A round boiled sweet with the emblem pressed into it."""
    return (circle(0, 3, 40, INK, opacity=0.13)
            + circle(0, 0, 39.5, darker(colour, 0.36))
            + graded(lambda fill: circle(0, -1.5, 36.5, fill), lighter(colour, 0.3), colour, colour)
            + line("M-29-11A31 31 0 0 1-13-29.5", WHITE, 4.2, opacity=0.75)
            + at(0, 1.6, emblem(darker(colour, 0.42)), scale=0.46)
            + at(0, -1, emblem(WHITE), scale=0.44))


def candy(track):
    return sweet(TRACKS[track], EMBLEMS[track])


def crossing():
    """Four kerbs that leave a lane open each way, as either path may be the upper one."""
    kerb = "M-45-25H-35Q-25-25-25-35V-45H-33Q-45-45-45-33Z"

    def kerbs(colour):
        return "".join(at(0, 0, shape(kerb, colour, 3), turn=90 * i) for i in range(4))

    lanes = "".join(at(0, 0, line("M-5-35L0-40L5-35", INK, 3.2), turn=90 * i) for i in range(4))
    rivets = "".join(circle(x, y - 1, 3.6, WHITE) for x in (-35, 35) for y in (-35, 35))
    return (box(0, 0, 95, 95, 17, IRIS, opacity=0.12) + group(lanes, opacity=0.5)
            + at(0, 1.5, kerbs(darker(IRIS, 0.5))) + at(0, -1, kerbs(lighter(IRIS, 0.15))) + rivets)


def wall(dx, dy):
    """One half of a bar of chocolate, whose other half lies in the cell (dx, dy) away."""
    def slab(size, radius, colour, y):
        return box(dx * CELL / 2, dy * CELL / 2 + y, size + abs(dx) * CELL,
                   size + abs(dy) * CELL, radius, colour)

    return (slab(92, 15, darker(COCOA, 0.62), 1) + slab(88, 13, darker(COCOA, 0.2), -1)
            + box(0, 2, 68, 68, 10, darker(COCOA, 0.55))
            + box(0, -2.5, 68, 66, 10, mix(COCOA, "#e2b48c", 0.4))
            + box(0, -1, 62, 61, 8, COCOA)
            + line("M-21 0V-17Q-21-22-16-22H-4", WHITE, 4, opacity=0.22))


def board(columns, rows, paths, crossings=(), dots_only=()):
    """A small board centred on the origin, for illustrations.

    `paths` gives each track's corner cells as (column, row from the top); the tracks in
    `dots_only` show their candies but no path.
    """
    def centre(column, row):
        return (column - (columns - 1) / 2) * CELL, (row - (rows - 1) / 2) * CELL

    parts = [at(*centre(column, row), cell()) for column in range(columns) for row in range(rows)]
    parts += [line(through(centre(*corner) for corner in corners), TRACKS[track], CELL / 3)
              for track, corners in paths.items() if track not in dots_only]
    parts += [at(*centre(*place), crossing()) for place in crossings]
    parts += [at(*centre(*end), candy(track))
              for track, corners in paths.items() for end in (corners[0], corners[-1])]
    return "".join(parts)


def sample_board(dots_only=()):
    """The three-by-three board of the logo and the guides."""
    paths = {4: [(0, 1), (0, 0), (1, 0)], 2: [(2, 0), (2, 1), (1, 1)], 3: [(0, 2), (2, 2)]}
    return board(3, 3, paths, dots_only=dots_only)


def pictures():
    # Pieces hang from their cell's corner, and cells are 100 wide in the packs but 105 in the
    # Challenge: at 102 a piece sits on its path in both.
    size = 102
    yield Picture("GameScreen/square_cell", CELL, CELL, cell())
    yield Picture("GameScreen/bridge", 105, 105, at(0, 0, crossing(), scale=1.02))
    for track in range(len(TRACKS)):
        yield Picture(f"DotImage/{track}", size, size, candy(track))

    # The lower or left half reaches into the next cell, so that no seam opens at either size.
    reach = 8
    yield Picture("GameScreen/wall-top", size, size + reach, at(0, reach / 2, wall(0, -1)))
    yield Picture("GameScreen/wall-right", size + reach, size, at(-reach / 2, 0, wall(1, 0)))
    yield Picture("GameScreen/wall-bottom", size, size, wall(0, 1))
    yield Picture("GameScreen/wall-left", size, size, wall(-1, 0))
