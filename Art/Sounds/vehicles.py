"""What vehicles sound like in the scene of a battle: each has a place, and is heard less from inside the turret."""
from event import Event
from synth import boom, decaying, looped, metal, mix, noise, swish, thud

INSIDE = {"viewplayMode": {"treble": [[0, 1], [1, 0.5]]}}


def placed(range_, parameters=None, **rest):
    return {"range": range_, "parameters": INSIDE | (parameters or {}), **rest}


def crackling(seconds):
    crackles = [(seconds * (index * 0.29 % 0.95), 0.35 * decaying(noise(0.05, 1200, 4000))) for index in range(14)]
    return mix(0.6 * swish(200, 700, seconds), *crackles)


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
    yield "tank_physics/tank_burning/tank_burning", Event(looped(crackling(2.0), 2.0), 0.4,
                                                        placed(35, loop=True, fade=1.0))
