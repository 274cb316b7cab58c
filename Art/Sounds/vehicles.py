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
    yield "tank_physics/tank_burning/tank_burning", Event(looped(crackling(2.0), 2.0), 0.4,
                                                        placed(35, loop=True, fade=1.0))
