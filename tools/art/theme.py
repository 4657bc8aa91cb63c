"""The colours and the type that every picture shares."""

from svg import text

# The game's track palette: dot i must have exactly the colour of track i.
TRACKS = (
    "#b580d1", "#31d8ad", "#ffd45c", "#4bb3f9", "#ff5a89", "#7acc93", "#ff5a5a", "#47e3ea",
    "#7575cc", "#ea8cbb", "#ff7f5c", "#d2ea47", "#ff9c4a", "#9e964a", "#879ba0", "#cc9376",
)
LILAC, MINT, LEMON, SKY, PINK = TRACKS[:5]
CORAL = TRACKS[10]

# Deeper relatives of the track colours, which can carry white type.
BERRY = "#fb4f84"
TANGERINE = "#fb7a4b"
HONEY = "#f2a51c"
JADE = "#17bd96"
OCEAN = "#2fa3f2"
GRAPE = "#a56ad6"
IRIS = "#7570d8"

WHITE = "#ffffff"
CREAM = "#fff6e3"
MIST = "#efeafb"
HAZE = "#ddd5f2"
DUSK = "#9c94bd"
SLATE = "#6c6394"
INK = "#43357a"
NIGHT = "#2b2150"
GOLD = "#ffcb3d"
COCOA = "#84563f"

SEMIBOLD, BOLD, HEAVY = 600, 700, 800
_CAP_HEIGHT = 0.73


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def mix(colour, other, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(colour), _channels(other)))


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    """Shades towards plum, since black would turn the yellows muddy."""
    shadow = _colour(a * b for a, b in zip(_channels(colour), (0.44, 0.28, 0.50)))
    return mix(colour, shadow, share)


def lettering(x, y, words, size, colour, weight=BOLD, anchor="middle", **attributes):
    """One line of type, with the middle of its capitals at height y."""
    return text(x, y + size * _CAP_HEIGHT / 2, words, font_family="Dosis", font_size=size,
                font_weight=weight, fill=colour, text_anchor=anchor, **attributes)


def paragraph(x, y, lines, size, anchor="middle"):
    """Lines of running text, centred as a block on height y."""
    return "".join(
        lettering(x, y + (i - (len(lines) - 1) / 2) * size * 1.25, words, size, SLATE, SEMIBOLD,
                  anchor)
        for i, words in enumerate(lines))
