"""Struck tones and their mixing. A sound is a list of samples between -1 and 1."""

import math

RATE = 44100

# Each partial: its multiple of the pitch, its strength, and how much faster than the first it dies.
KALIMBA = ((1, 1.0, 1), (2, 0.22, 1.8), (3, 0.07, 3), (5.4, 0.05, 9))
CHIME = ((1, 1.0, 1), (2, 0.3, 1.4), (4, 0.1, 2.6), (6, 0.025, 4))
WOOD = ((1, 1.0, 1), (2.4, 0.25, 2.2))


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def strike(pitch, timbre, seconds, bend=0.0):
    """A tone that dies away by 52 dB in the time given, starting flat by the share `bend`."""
    samples = []
    phase = 0.0
    for i in range(round(seconds * RATE)):
        time = i / RATE
        phase += math.tau * pitch * (1 - bend * math.exp(-time / 0.012)) / RATE
        decay = 6 * time / seconds
        samples.append(sum(strength * math.exp(-decay * haste) * math.sin(phase * multiple)
                           for multiple, strength, haste in timbre))
    return _eased(samples)


def _eased(samples):
    """Rises from silence and returns to it, so that neither end pops."""
    attack, release = 0.003 * RATE, 0.25 * len(samples)
    last = len(samples) - 1
    return [sample * math.sin(math.pi / 2 * min(1, i / attack, (last - i) / release)) ** 2
            for i, sample in enumerate(samples)]


def mix(voices):
    """Each voice is (start in seconds, gain, sound)."""
    mixed = []
    for start, gain, sound in voices:
        offset = round(start * RATE)
        mixed += [0.0] * (offset + len(sound) - len(mixed))
        for i, sample in enumerate(sound, offset):
            mixed[i] += gain * sample
    return mixed


def with_echoes(sound):
    """A hint of a small room."""
    return mix([(0, 1, sound), (0.083, 0.13, sound), (0.149, 0.06, sound)])


def at_loudness(sound, decibels):
    """Scaled so that its loudest tenth of a second has that RMS level, relative to full scale."""
    window = RATE // 10
    energy = max(sum(sample * sample for sample in sound[start:start + window])
                 for start in range(0, len(sound), window // 10))
    gain = 10 ** (decibels / 20) / math.sqrt(energy / window)
    return [gain * sample for sample in sound]
