"""Places, as seamless loops: every steady tone and swell fits the loop a whole number of times."""
import numpy as np

from event import Event
from synth import band, looped, melody, metal, mix, noise, normalised, pad, pluck, ratchet, room, times, tone

# Under a dialog or a form, the place recedes.
PLAYED = {"loop": True, "fade": 1.0, "glide": 0.6,
          "parameters": {"hover": {"volume": [[0, 1], [1, 0.6]], "treble": [[0, 1], [1, 0.25]]}}}


def swell(seconds, cycles, depth):
    return 1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * cycles * times(seconds) / seconds))


def hall(seconds=20):
    """Lamps and ventilation, and someone at work at the far end."""
    hum = tone(50, seconds, harmonics=(0.6, 1, 0.3, 0.15)) * swell(seconds, 3, 0.2)
    air = noise(seconds, 70, 420) * swell(seconds, 2, 0.3) + 0.08 * noise(seconds, 900, 3200)
    work = mix((2.5, melody(metal, "G4 G4 G4", 0.45, 0.3)), (7.5, ratchet(7, 0.07, 1500)), (11.0, metal(190, 0.9)),
               (15.2, ratchet(5, 0.08, 1300)), (17.5, 0.6 * melody(metal, "D5 C5", 0.18, 0.25)))
    return 0.25 * hum + air + 0.4 * normalised(band(looped(room(work, 1.8, wet=1.5), seconds), 120, 2400))


def dusk(seconds=24):
    """Wind over a field, under four slow chords."""
    wind = noise(seconds, 120, 600) * swell(seconds, 3, 0.6) + 0.2 * noise(seconds, 600, 1800) * swell(seconds, 5, 0.8)
    chords = melody(pad, "D3+A3+F#4 B2+F#3+D4 G2+D3+B3 A2+E3+C#4", seconds / 4, seconds / 2.6)
    tune = melody(pluck, "- - A4 F#5 - E5 D5 - - - B4 D5 - E5 C#5 -", seconds / 16, 2.2)
    return 0.4 * wind + normalised(looped(room(mix(chords, 0.3 * tune), 2.5, wet=0.5), seconds))


def events():
    yield "ambient/hangar/hall", Event(hall(), 0.22, PLAYED)
    yield "ambient/login/dusk", Event(dusk(), 0.28, PLAYED)
