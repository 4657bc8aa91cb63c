"""The settings screen."""

import icons
import pieces
from buttons import Button, icon_button
from ornaments import awning_path, heading
from svg import Picture, at, box, clipped, line, shape
from theme import BERRY, DUSK, IRIS, JADE, OCEAN, TRACKS, WHITE, darker

_WIDTH, _HEIGHT = 820, 176
_TYPE_SIZE = 78
_LOUDEST = 10

# Each candy's x, the length of its string, and its track.
_HANGING = ((-452, 190, 4), (-271, 100, 2), (271, 100, 1), (452, 190, 0))


def _button(colour, icon, words):
    return icon_button(_WIDTH, _HEIGHT, colour, icon, words, _TYPE_SIZE)


def _sound_button(volume):
    """The volume as a row of rising bars."""
    def bar(step):
        height = 34 + 6.5 * step
        return box(-228 + 51 * step, 50 - height / 2, 32, height, 12,
                   WHITE if step <= volume else darker(IRIS, 0.4))

    bars = "".join(bar(step) for step in range(1, _LOUDEST + 1))
    return Button(_WIDTH, _HEIGHT, IRIS, _button(IRIS, icons.sound_on, "").content + bars)


def _shop_front(title):
    """This screen has no background, so its title brings an awning with candies hung from it."""
    width, hem = 1536, 190
    awning = awning_path(width, -150, hem)
    stripes = "".join(box(width / 17 * i, 0, width / 17, 2 * hem, 0, OCEAN, opacity=0.07)
                      for i in range(-8, 9, 2))
    hanging = "".join(line(f"M{x} {hem + 4}v{drop}", TRACKS[track], 13)
                      + at(x, hem + drop, pieces.candy(track)) for x, drop, track in _HANGING)
    # The awning lies over the back button, so it is only a thin tint.
    return Picture(title.name, width, 860, shape(awning, OCEAN, opacity=0.13)
                   + clipped(shape(awning, WHITE), stripes) + hanging + title.body)


def pictures():
    folder = "SettingsScreen"
    yield _shop_front(heading(f"{folder}/settings_title", "Settings", 3))
    for volume in range(1, _LOUDEST + 1):
        yield _sound_button(volume).picture(f"{folder}/sound{volume}")
    yield _button(DUSK, icons.sound_off, "Sound off").picture(f"{folder}/soundOff")
    yield _button(JADE, icons.plus, "Volume up").picture(f"{folder}/volume_plus")
    yield _button(OCEAN, icons.minus, "Volume down").picture(f"{folder}/volume_minus")
    yield _button(BERRY, icons.replay, "Reset progress").picture(f"{folder}/reset_progress")
