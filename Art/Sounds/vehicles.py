"""What vehicles sound like in the scene of a battle: each has a place, and is heard less from inside the turret."""
import numpy as np
from event import Event
from synth import RATE, boom, decaying, looped, metal, mix, noise, ratchet, room, shaped, swish, thud, tone

INSIDE = {"viewplayMode": {"treble": [[0, 1], [1, 0.5]]}}


def placed(range_, parameters=None, **rest):
    return {"range": range_, "parameters": INSIDE | (parameters or {}), **rest}


def crackling(seconds):
    crackles = [(seconds * (index * 0.29 % 0.95), 0.35 * decaying(noise(0.05, 1200, 4000))) for index in range(14)]
    return mix(0.6 * swish(200, 700, seconds), *crackles)


# The sets of engines and tracks, by how heavy the vehicle is, and of guns, by calibre: (pitch of the engine's firing,
# clatter of the tracks' links a second) and (weight of the bang, length of its rolling echo).
WEIGHTS = {"light": (52, 11), "medium": (41, 9), "heavy": (32, 7)}
GUNS = {"auto": (0.25, 0.6), "small": (0.5, 1.2), "medium": (0.8, 1.8), "large": (1.1, 2.4), "huge": (1.4, 3.0)}
LOOP = 2.0  # seconds of every engine and track loop

# What the game sets on an engine: its load from idle (1) to straining (3), its speed as a share of the top speed, and
# whether it races, is damaged, is destroyed or runs the afterburner.
ENGINE = {"load": {"volume": [[0, 0.55], [3, 1]], "pitch": [[0, 0.92], [3, 1.04]]},
          "speed": {"pitch": [[0, 0.85], [1, 1.45]]}, "highrpm": {"pitch": [[0, 1], [1, 1.2]]},
          "damaged": {"treble": [[0, 1], [1, 0.6]], "pitch": [[0, 1], [1, 0.94]]},
          "destroyed": {"volume": [[0, 1], [1, 0.15]]}, "furious": {"pitch": [[0, 1], [1, 1.12]]}}
# And on its tracks: their speed in km/h, how high the hull flies over the ground, how rough the ride is, and what
# ground they run on.
TRACKS = {"speed": {"volume": [[0, 0], [3, 0.5], [40, 1]], "pitch": [[0, 0.8], [60, 1.5]]},
          "transmission": {"treble": [[0, 0.6], [40, 1]]}, "fly": {"volume": [[0, 1], [1, 0.3]]},
          "roughness": {"pitch": [[0, 1], [1, 0.9]]}, "ground": {"treble": [[0, 1], [1, 0.85]]},
          "sand": {"treble": [[0, 1], [1, 0.6]]},
          "snow": {"treble": [[0, 1], [1, 0.45]]}, "stone": {"treble": [[0, 1], [1, 1]], "volume": [[0, 1], [1, 1.1]]},
          "water": {"treble": [[0, 1], [1, 0.35]], "volume": [[0, 1], [1, 0.8]]}}


FIRING = (1, 0.75, 0.5, 0.35, 0.25, 0.12)


def engine(pitch):
    firing = tone(pitch, LOOP, harmonics=FIRING)
    return looped(mix(0.7 * firing, 0.35 * noise(LOOP, 50, 500)), LOOP)


def engine_startup(pitch):
    """The starter cranks, the engine catches and overshoots, then settles to the idle that its loop plays."""
    cranks = mix(*[(index * 0.14, 0.8 * thud(pitch * 1.5, 0.12)) for index in range(6)])
    caught = np.concatenate([tone(pitch * 0.6, 0.7, to=pitch * 1.3, harmonics=FIRING),
                             tone(pitch * 1.3, 0.6, to=pitch, harmonics=FIRING)])
    # It ends at full level, as the loop begins.
    swell = np.minimum(np.linspace(0.2, 1.6, len(caught)), 1)
    caught = mix(0.7 * caught * swell, 0.35 * noise(len(caught) / RATE, 50, 500))
    # Eased out at the very end, where the loop begins from silence.
    return shaped(mix(cranks, (0.7, caught)), release=0.015)


def tracks(links):
    clatter = ratchet(int(links * LOOP), 1 / links, 1400)
    return looped(mix(clatter, 0.45 * noise(LOOP, 150, 2200), 0.3 * noise(LOOP, 40, 180)), LOOP)


def gun(weight, echo):
    bang = mix(boom(0.3 + 0.4 * weight, 500 + 900 * weight), 0.3 * decaying(noise(0.15, 2000, 7000)))
    return bang, room(0.6 * decaying(noise(echo, 40, 260 + 200 * weight), attack=0.05), echo, 0.6)


def events():
    hardness = {"hardness": {"volume": [[0, 0.3], [1, 1]], "pitch": [[0, 0.9], [1, 1.1]]}}
    yield "hits/tank_death/tank_death", Event(mix(boom(1.6, 450), (0.05, 0.6 * boom(1.0, 900))), 0.9, placed(120))
    yield "tank_physics/collision/collision_hit", Event(mix(metal(260, 0.3), thud(90, 0.25)), 0.6, placed(40, hardness))
    yield "tank_physics/collision/downfall_hard_hit", Event(mix(thud(70, 0.35), 0.5 * metal(180, 0.2)), 0.7,
                                                          placed(40, hardness))
    hits = {
        "ground": mix(thud(80, 0.35), 0.5 * decaying(noise(0.5, 200, 1500))),
        "stone": mix(thud(110, 0.25), 0.6 * decaying(noise(0.3, 1500, 6000))),
        "wood": mix(thud(140, 0.2), 0.5 * decaying(noise(0.25, 600, 3000))),
        "metal": mix(metal(420, 0.35), 0.4 * decaying(noise(0.2, 2000, 7000))),
        "water": mix(thud(70, 0.3), 0.6 * swish(1800, 500, 0.6)),
        "ricochet": mix(0.6 * metal(1300, 0.1), decaying(noise(0.4, 2500, 6000))),
        "armor_resisted": mix(metal(300, 0.4), thud(90, 0.2)),
        "armor_hit": mix(boom(0.5, 900), 0.6 * metal(520, 0.25)),
        "armor_critical": mix(boom(0.9, 700), 0.6 * metal(400, 0.35)),
    }
    yield "tank_physics/collision/water_hit", Event(mix(thud(60, 0.3), 0.7 * swish(1500, 400, 0.8)), 0.7,
                                                   placed(50, hardness))
    for name, sound in hits.items():
        yield f"hits/{name}", Event(sound, 0.7, placed(90))
    # A shell passing by: the heavier the shell, the lower and longer its rush.
    for weight, (start, end, seconds) in {"light": (3200, 1400, 0.6), "medium": (2400, 900, 0.9),
                                          "hard": (1700, 500, 1.2)}.items():
        yield f"guns/tracers/tracer_{weight}", Event(swish(start, end, seconds), 0.5, placed(60))
    for weight, (pitch, links) in WEIGHTS.items():
        # The player's own is heard from inside and nearer; another vehicle's carries across the field.
        for version, range_, volume in (("pc", 30, 0.55), ("npc", 140, 0.45)):
            yield f"tank_engines/{weight}/engine_{version}", Event(engine(pitch), volume,
                                                                  placed(range_, ENGINE, loop=True, fade=0.6),
                                                                  engine_startup(pitch))
            yield f"tank_tracks/{weight}/tracks_{version}", Event(tracks(links), volume * 0.9,
                                                                 placed(range_, TRACKS, loop=True, fade=0.4))
    for size, (weight, echo) in GUNS.items():
        bang, rolling = gun(weight, echo)
        yield f"guns/{size}/shot_pc", Event(bang, 0.95, placed(60))
        yield f"guns/{size}/shot_npc", Event(bang, 0.8, placed(250))
        yield f"guns/{size}/cannonade", Event(rolling, 0.4, placed(400))
    yield "tank_physics/tank_breakdown/hit_treads", Event(mix(metal(240, 0.4), thud(70, 0.3), (0.12, ratchet(6, 0.05))),
                                                         0.7, placed(60))
    yield "tank_physics/tank_repair/track_functional", Event(mix(ratchet(8, 0.07, 2400), (0.5, metal(520, 0.3))), 0.6,
                                                            placed(30))
    yield "tank_physics/tank_burning/tank_burning", Event(looped(crackling(2.0), 2.0), 0.4,
                                                        placed(35, loop=True, fade=1.0))
