"""What all vehicles share: material kinds, item types, extras, balance and the effect groups."""
from Items.output import TEXT, VEHICLES

PLATES = {"front": "armor_1", "rear": "armor_2", "side": "armor_3"}
CLASS_BALANCE = {"lightTank": 0.0, "mediumTank": 1.0, "heavyTank": 3.0, "SPG": 1.0, "AT-SPG": 1.0}

ITEM_TYPES = {
    "vehicle": ("Vehicle", [*CLASS_BALANCE, "premium", "secret"]),
    "vehicleChassis": ("Suspension", []),
    "vehicleTurret": ("Turret", []),
    "vehicleGun": ("Gun", ["automatic"]),
    "vehicleEngine": ("Engine", ["petrol", "diesel"]),
    "vehicleFuelTank": ("Fuel tank", []),
    "vehicleRadio": ("Radio", []),
    "optionalDevice": ("Device", []),
    "shell": ("Shell", []),
    "equipment": ("Consumable", []),
}

# The positions of the extras are part of the protocol; ExtrasTypes.h has the same numbers.
CONSUMABLE_RUNS = {"handExtinguisher": 26, "largeRecoverKit": 38, "largeRepairKit": 60, "berserk": 107,
                   "afterburning": 118}
RUN_LENGTH = 10
FIRST_DEVICE = 128
DEVICES = {"engine": "Engine", "ammoBay": "Ammunition rack", "fuelTank": "Fuel tank", "radio": "Radio",
           "leftTrack": "Left track", "rightTrack": "Right track", "gun": "Gun", "turretRotator": "Turret ring",
           "surveyingDevice": "Periscope"}
CREW = ["commander", "driver", "radioman1", "radioman2", "gunner1", "gunner2", "loader1", "loader2"]

# Families of guns: the largest calibre of each, and the jolt of a hit.
GUN_SIZES = {"auto": (25, 0.1), "small": (52, 0.4), "medium": (78, 0.8), "large": (102, 1.2), "huge": (999, 1.8)}
ROUND_EFFECTS = {"ARMOR_PIERCING": "Piercing", "HIGH_EXPLOSIVE": "Explosive", "HOLLOW_CHARGE": "HollowCharge",
                 "ARMOR_PIERCING_CR": "HardCore"}


def gun_size(calibre):
    return next(size for size, (largest, _) in GUN_SIZES.items() if calibre <= largest)


def shot_effect(calibre, kind):
    return gun_size(calibre) + ROUND_EFFECTS.get(kind, "Piercing")


# How heavy a vehicle sounds, by its class: its engine and tracks (see Art/Sounds/vehicles.py).
SOUND_WEIGHTS = {"lightTank": "light", "mediumTank": "medium", "heavyTank": "heavy", "SPG": "medium",
                 "AT-SPG": "medium"}


def engine_sounds(tank_class):
    weight = SOUND_WEIGHTS[tank_class]
    return {"engineSoundPC": f"tank_engines/{weight}/engine_pc", "engineSoundNPC": f"tank_engines/{weight}/engine_npc"}


def track_sounds(tank_class):
    weight = SOUND_WEIGHTS[tank_class]
    return {"soundPC": f"tank_tracks/{weight}/tracks_pc", "soundNPC": f"tank_tracks/{weight}/tracks_npc"}


def gun_effects():
    """What a gun shows at its muzzle and sounds like, by its family."""
    return {size: {"tarvo": {"effect": "~res:/3d/FX/" + ("gun_shot_large.sc2" if size in ("large", "huge") else
                                                          "gun_shot.sc2"),
                             "soundPC": f"guns/{size}/shot_pc", "soundNPC": f"guns/{size}/shot_npc",
                             "soundCannonade": f"guns/{size}/cannonade"}}
            for size in GUN_SIZES}


# What the tracks throw up, by ground, below 3d/FX/: dust ahead of the rear, mud behind it, and the wave of a shot. On
# water the dust and mud files are the trails at the front and the rear of the tracks.
CHASSIS_EFFECTS = {"trackDust": "dust", "trackMud": "mud", "trackWave": "wave"}
GROUNDS = ("ground", "snow", "sand", "stone", "water")


def chassis_effects():
    return [f'{group}: {{archive: {{{", ".join(f"{ground}: {{string: ~res:/3d/FX/{folder}/{ground}.sc2}}" for ground in GROUNDS)}}}}}'
            for group, folder in CHASSIS_EFFECTS.items()]


# What a shell shows and sounds like where it lands: an effect below 3d/FX/hits/ and a sound below hits/. On anything but
# the ground (a wall, a rock, a wreck) it bursts out of the face it meets, with the "_object" effect of that kind.
OBJECT_HITS = {"groundHit", "sandHit", "snowHit", "woodHit", "stoneHit", "metalHit"}
HITS = {"groundHit": ("ground", "ground"), "sandHit": ("sand", "ground"), "snowHit": ("snow", "ground"),
        "woodHit": ("wood", "wood"), "stoneHit": ("stone", "stone"), "metalHit": ("metal", "metal"),
        "shallowWaterHit": ("water_shallow", "water"), "deepWaterHit": ("water_deep", "water"),
        "armorRicochet": ("ricochet", "ricochet"), "armorResisted": ("armor_resisted", "armor_resisted"),
        "armorHit": ("armor_hit", "armor_hit"), "armorCriticalHit": ("armor_critical", "armor_critical")}


def hit(kind, effect, sound):
    descr = {"effect": f"~res:/3d/FX/hits/{effect}.sc2", "soundPC": f"hits/{sound}", "soundNPC": f"hits/{sound}"}
    if kind in OBJECT_HITS:
        descr["objectEffect"] = f"~res:/3d/FX/hits/{effect}_object.sc2"
    return {"tarvo": descr}


def shot_effects():
    """A battle message names a group by its position."""
    return {size + name: {"targetImpulse": impulse, "waterParams": {"shallowWaterDepth": 1.0, "rippleDiameter": 1 + impulse},
                          **{kind: hit(kind, *names) for kind, names in HITS.items()}}
            for size, (_, impulse) in GUN_SIZES.items()
            for name in (("Piercing", "HardCore") if size == "auto" else ROUND_EFFECTS.values())}


def extras(output):
    placed = {1: ("fire", "Fire"), 2: ("shoot", "ShowShooting")}
    for name, first in CONSUMABLE_RUNS.items():
        placed |= {first + i: (f"{name}{i}", "EntityExtra") for i in range(RUN_LENGTH)}
    result = dict(placed.get(index, (f"unused{index}", "EntityExtra")) for index in range(1, FIRST_DEVICE))

    for name, title in DEVICES.items():
        extra = {TEXT: "DamageMarker", "deviceUserString": output.string(f"#devices:{name}", title)}
        if name.endswith("Track"):
            extra |= {TEXT: "TrackHealth", "isLeft": name == "leftTrack"}
        result[f"{name}Health"] = extra
    for name in CREW:
        role = name.rstrip("12")
        title = "Radio operator" if role == "radioman" else role.capitalize()
        result[f"{name}Health"] = {TEXT: "DamageMarker", "deviceUserString": output.string(f"#devices:{role}", title),
                                   "tankmanRole": role, "indexInRole": int(name.endswith("2"))}
    return result


def configuration(output):
    return {
        "balance": {
            "byComponentLevels": (2, 3, 5, 8, 12, 18, 27, 40, 60, 100),
            "bySquadSize": (1.0, 1.05, 1.1),
            "byVehicleClasses": CLASS_BALANCE,
            "modulesWeightMultipliers": {"vehicle": 1.0, "gun": 0.2, "turret": 0.08, "engine": 0.06, "chassis": 0.04,
                                         "radio": 0.02},
        },
        "lodLevels": {"NEAR": 50, "MEDIUM": 150, "FAR": 300},
        "miscParams": {
            "damageStickersLodDist": "NEAR", "projectileSpeedFactor": 0.8, "minFireStartingDamage": 15,
            "window": 1.0, "clientWindowExpansion": 0.1, "maxSignals": 10,
            "collisionEffectVelocities": {"hull": (1.5, 8), "track": (2, 9), "waterContact": (1.5, 6)},
        },
        "extras": extras(output),
        "deviceExtras": {
            "devices": {f"{name}Health": "track" if name.endswith("Track") else name for name in DEVICES},
            "tankmen": {f"{name}Health": name.rstrip("12") for name in CREW},
        },
        "materialDevices": {plate: "armor" for plate in PLATES.values()} | {name: f"{name}Health" for name in DEVICES},
    }


def write(output):
    kinds = [{"id": number, "desc": name} for number, name in enumerate([*PLATES.values(), *DEVICES], 1)]
    output.write_xml("XML/material_kinds.xml", {"kind": kinds})
    output.write_xml("XML/items_def/item_types.xml", {
        name: {"userString": output.string(name, title), "tags": dict.fromkeys(tags, "")}
        for name, (title, tags) in ITEM_TYPES.items()})

    output.write_xml(f"{VEHICLES}/common/vehicle.xml", configuration(output))
    output.write_xml(f"{VEHICLES}/common/player_emblems.xml", {"common": "", "restricted": ""})
    output.write_xml(f"{VEHICLES}/common/shot_effects.xml", shot_effects())
    output.write_xml(f"{VEHICLES}/common/gun_effects.xml", gun_effects())
    output.write_lines("XML/chassis_effects.yaml", chassis_effects())
    output.write_lines("XML/explosion_effects.yaml", [f'{key}: {{string: "~res:/3d/FX/explosion_tank_1.sc2"}}'
                                                      for key in ("burnOut", "ammoBlast")])
