"""Places, as seamless loops: every steady tone and swell fits the loop a whole number of times."""
import numpy as np

from event import Event
from synth import (band, boom, looped, melody, metal, mix, noise, normalised, pad, pluck, ratchet, room, thud, times,
                   tone)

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


# Out in the field: the sniper's view is from inside the turret.
FIELD = {"loop": True, "fade": 1.5, "glide": 0.4, "parameters": {"viewplayMode": {"treble": [[0, 1], [1, 0.45]]}}}

# The wind of each map, by its server name: how low it blows, how high it whistles, how often it gusts.
WINDS = {"salt_flats": (90, 700, 3), "pine_ridge": (140, 1100, 4), "old_foundry": (70, 500, 2), "tutorial": (110, 800, 3)}


def wind(low, high, gusts, seconds=16):
    """Air over open ground, rising and falling."""
    body = noise(seconds, low, high) * swell(seconds, gusts, 0.55)
    whistle = 0.15 * noise(seconds, high, high * 2.2) * swell(seconds, gusts * 2 + 1, 0.9)
    return normalised(looped(body + whistle, seconds))


def distant_fight(seed, seconds=12):
    """Guns beyond the hills: muffled reports and their echoes, never near."""
    chance = np.random.default_rng(seed)
    shots = [(chance.uniform(0, seconds), chance.uniform(0.3, 1.0) * boom(1.4, brightness=chance.uniform(260, 480)))
             for _ in range(5 + seed)]
    rumble = 0.25 * noise(seconds, 30, 120) * swell(seconds, 2, 0.5)
    tracks = [(chance.uniform(0, seconds), 0.2 * thud(chance.uniform(50, 70), 0.6)) for _ in range(3)]
    fight = band(room(mix(*shots, *tracks), 2.5, wet=1.2), 30, 900)
    return normalised(looped(fight, seconds)) + rumble


def events():
    for name, (low, high, gusts) in WINDS.items():
        yield f"ambient/battle/{name}", Event(wind(low, high, gusts), 0.2, FIELD)
    for number in range(1, 6):
        yield (f"combat_atmosphere/combat_atmosphere/combat_atmosphere_{number}",
               Event(distant_fight(number), 0.3, FIELD))

    yield "ambient/hangar/hall", Event(hall(), 0.22, PLAYED)
    yield "ambient/login/dusk", Event(dusk(), 0.28, PLAYED)
