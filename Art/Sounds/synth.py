"""The instruments. A sound is a mono array of floats at RATE; times are seconds, pitches are note names or hertz."""
import zlib

import numpy as np

RATE = 32000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(pitch):
    """Of "A4", "F#3" or "Bb2"; a number is returned as it is."""
    if not isinstance(pitch, str):
        return pitch
    semitone = SEMITONES[pitch[0]] + {"#": 1, "b": -1}.get(pitch[1], 0)
    return 440 * 2 ** ((semitone - 9) / 12 + int(pitch[-1]) - 4)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(sound, attack=0.003, release=0.02):
    """With ramps at both ends, without which it would click."""
    t = np.arange(len(sound)) / RATE
    return sound * np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)


def decaying(sound, attack=0.002):
    """Falling to 1% by its end."""
    return shaped(sound * np.geomspace(1, 0.01, len(sound)), attack)


def normalised(sound, peak=1.0):
    return sound * (peak / np.abs(sound).max())


def band(sound, low, high):
    """What lies between two frequencies. The filter wraps round, so a loop stays seamless."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high):
    seed = zlib.crc32(repr((seconds, low, high)).encode())
    return normalised(band(np.random.RandomState(seed).randn(len(times(seconds))), low, high))


def tone(pitch, seconds, to=None, harmonics=(1,)):
    """Steady, or gliding to a second pitch."""
    frequencies = np.geomspace(hertz(pitch), hertz(to or pitch), len(times(seconds)))
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(phase * number) for number, level in enumerate(harmonics, 1)) / sum(harmonics)


def mix(*parts):
    """Each part is a sound, or (start, sound)."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def looped(sound, seconds):
    """Exactly this long, with what hangs over the end laid on the beginning."""
    length = len(times(seconds))
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def room(sound, seconds=0.5, wet=0.25):
    """With the echo of a hall."""
    echo = decaying(noise(seconds, 150, 3500), attack=0.015)
    length = len(sound) + len(echo)
    tail = np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(echo, length), length)
    return mix(sound, tail * wet / np.sqrt((echo ** 2).sum()))


def melody(instrument, notes, step, seconds):
    """Notes one step apart, each this long. "-" is a rest and "C4+E4" a chord."""
    return mix(*[(index * step, instrument(pitch, seconds))
                 for index, chord in enumerate(notes.split()) if chord != "-" for pitch in chord.split("+")])


def struck(pitch, seconds, partials):
    """Partials as (frequency ratio, level); the higher, the sooner they die."""
    return mix(*[level * decaying(tone(hertz(pitch) * ratio, seconds / ratio ** 0.5))
                 for ratio, level in partials if hertz(pitch) * ratio < RATE / 2])


def pluck(pitch, seconds=0.15):
    return struck(pitch, seconds, [(1, 1), (2, 0.25), (4, 0.08)])


def bell(pitch, seconds=0.5):
    return struck(pitch, seconds, [(1, 1), (2, 0.4), (3.01, 0.15), (4.2, 0.08)])


def metal(pitch, seconds=0.25):
    return struck(pitch, seconds, [(1, 1), (1.59, 0.7), (2.32, 0.6), (3.41, 0.4), (5.13, 0.25)])


def beep(pitch, seconds=0.08):
    return shaped(tone(pitch, seconds, harmonics=(1, 0, 0.25, 0, 0.08)), 0.005, 0.015)


def horn(pitch, seconds=0.5):
    harmonics = (1, 0.7, 0.45, 0.28, 0.15, 0.08)
    players = tone(pitch, seconds, harmonics=harmonics) + tone(hertz(pitch) * 1.004, seconds, harmonics=harmonics) / 2
    return shaped(players, min(0.06, seconds / 4), seconds / 2)


def pad(pitch, seconds):
    players = sum(tone(hertz(pitch) * detune, seconds, harmonics=(1, 0.35, 0.15)) for detune in (0.997, 1, 1.003))
    return shaped(players / 3, seconds * 0.4, seconds * 0.5)


def click(brightness=2500, seconds=0.025):
    return decaying(noise(seconds, brightness / 2, brightness * 1.5), attack=0.0005)


def thud(pitch=110, seconds=0.2):
    return decaying(tone(hertz(pitch) * 1.6, seconds, to=hertz(pitch) * 0.6, harmonics=(1, 0.3)))


def boom(seconds=0.8, brightness=700):
    return mix(decaying(noise(seconds, 40, brightness)), 0.7 * thud(60, seconds * 0.7))


def swish(start, end, seconds):
    """Air that moves from one pitch to another."""
    share = np.linspace(0, 1, len(times(seconds)))
    air = noise(seconds, start / 1.4, start * 1.4) * (1 - share) + noise(seconds, end / 1.4, end * 1.4) * share
    return air * np.sin(np.pi * share) ** 2


def ratchet(count, step, brightness=2000):
    return mix(*[(index * step, click(brightness * (1 + 0.06 * index))) for index in range(count)])


def motor(start, end, seconds):
    return shaped(tone(start, seconds, to=end, harmonics=(1, 0.8, 0.5, 0.4, 0.2)), seconds / 5, seconds / 3)
