"""The game's sounds, all in C major pentatonic, so that any of them go well together."""

from synthesis import CHIME, KALIMBA, WOOD, at_loudness, hertz, mix, strike, with_echoes

# One note for each track, from G4 up, as MIDI numbers.
_SCALE = (67, 69, 72, 74, 76, 79, 81, 84, 86, 88, 91)

_FINISH = (
    # start in seconds, gain, note, length in seconds
    (0.00, 0.8, 72, 0.6), (0.10, 0.8, 76, 0.6), (0.20, 0.85, 79, 0.6), (0.30, 0.85, 81, 0.5),
    (0.44, 0.7, 79, 0.5), (0.58, 1.0, 84, 1.3),
    (0.58, 0.45, 60, 1.3), (0.60, 0.35, 67, 1.3), (0.62, 0.35, 76, 1.3),
    (0.78, 0.16, 91, 0.8), (0.88, 0.12, 96, 0.8),
)


def _connection(degree):
    note = with_echoes(strike(hertz(_SCALE[degree]), KALIMBA, 0.7))
    # The ear finds the higher notes louder, so they are played a little softer.
    return at_loudness(note, -18 - 0.25 * degree)


def _finish():
    tune = mix((start, gain, strike(hertz(note), CHIME, length))
               for start, gain, note, length in _FINISH)
    return at_loudness(with_echoes(tune), -16)


def _tap(note):
    return strike(hertz(note), WOOD, 0.09, bend=0.35)


def _double_tap(first, second):
    return at_loudness(mix([(0, 0.8, _tap(first)), (0.07, 1, _tap(second))]), -24)


def effects():
    """Each file's name and its sound."""
    for degree in range(len(_SCALE)):
        yield f"{degree}.wav", _connection(degree)
    yield "finish.wav", _finish()
    yield "hintsound.wav", at_loudness(_tap(79), -27)
    yield "sound1.mp3", _double_tap(76, 81)
    yield "sound2.mp3", _double_tap(79, 72)
