"""A nation's list of vehicles and each vehicle's own file: its hull, chassis and turrets, and what unlocks what."""
import itertools

from Items import common
from Items.components import LEVEL_NUMERALS, chassis_name, fuel_tank_name, radio_name, turret_name
from Items.output import TEXT, VEHICLES, price

# Who stands in for a role that the crew lacks.
STAND_INS = {"gunner": "commander", "loader": "commander", "radioman": "commander"}
# Guns that their turret lets dip less over the front of the hull.
FRONT_SECTORS = {"Siskin": (-20, 3, 28)}


def y_up(point):
    """From the scene's axes to those of the definitions."""
    return (float(point.x), float(point.z), float(point.y))


def bbox(box):
    return {"min": y_up(box.low), "max": y_up(box.high)}


def armour(plates):
    by_plate = {common.PLATES[side]: thickness for side, thickness in plates._asdict().items()}
    return {"armor": by_plate, "primaryArmor": tuple(by_plate)}


def mean_thickness(plates):
    return plates.front * 0.5 + plates.side * 0.35 + plates.rear * 0.15


class VehicleFile:
    def __init__(self, catalogue, vehicle):
        self.catalogue, self.vehicle = catalogue, vehicle
        self.chassis_numbers = range(1, len(vehicle.chassis.traverse) + 1)
        self.is_upgradable = len(self.chassis_numbers) > 1
        self.radio_levels = range(max(1, vehicle.level - self.is_upgradable), vehicle.level + 1)
        self.guns = list({mounted.gun.name: mounted.gun for turret in vehicle.turrets for mounted in turret.guns}.values())
        self.unlocks = {}  # module name -> kind of item -> entries
        self.plan_research()

    def own_level(self, number, count):
        """A stock chassis or turret that can be replaced is a level behind the vehicle."""
        return max(1, self.vehicle.level - (number < count))

    def unlock(self, source, kind, name, cost):
        self.unlocks.setdefault(source, {}).setdefault(kind, []).append({TEXT: name, "cost": cost})

    def plan_research(self):
        catalogue, vehicle = self.catalogue, self.vehicle
        lines = {  # name, level and rank of each module
            "chassis": [(chassis_name(vehicle, number), vehicle.level, 0) for number in self.chassis_numbers],
            "turret": [(turret_name(vehicle, turret.number), vehicle.level, 0) for turret in vehicle.turrets],
            "engine": [(engine.name, engine.level, catalogue.rank("engine", engine)) for engine in vehicle.engines],
            "radio": [(radio_name(level), level, 0) for level in self.radio_levels],
            "gun": [(gun.name, gun.level, catalogue.rank("gun", gun)) for gun in self.guns]}
        first_carrier = {mounted.gun.name: turret_name(vehicle, turret.number)
                         for turret in reversed(vehicle.turrets) for mounted in turret.guns}

        for kind, line in lines.items():
            for (source, _, _), (name, level, rank) in itertools.pairwise(line):
                if kind == "gun" and first_carrier[name] != first_carrier[source]:
                    source = first_carrier[name]
                self.unlock(source, kind, name, catalogue.cost("experience", kind, level, rank))
        for name, kind in vehicle.leads_to.items():
            successor = vehicle.nation.vehicles[name]
            self.unlock(lines[kind][-1][0], "vehicle", name, catalogue.by_level("vehicle_experience", successor.level))

        if self.unlocks and not self.is_upgradable:
            raise ValueError(f"{vehicle.name} needs a second chassis: the game skips an engine's unlocks without one")

    def take_unlocks(self, name):
        """A gun that two turrets carry lists what it unlocks only on the first."""
        return {"unlocks": self.unlocks.pop(name)} if name in self.unlocks else {}

    def shared(self, names):
        return {name: {TEXT: "shared"} | self.take_unlocks(name) for name in names}

    def crew(self):
        roles = self.vehicle.crew
        crew = {}
        for role in roles:
            further = [other for other, stand_in in STAND_INS.items() if stand_in == role and other not in roles]
            crew.setdefault(role, []).append("\n".join(further))
        return crew

    def hull(self):
        vehicle, hull = self.vehicle, self.vehicle.hull
        definition = armour(hull.armour) | {
            "weight": hull.weight, "maxHealth": hull.health,
            "ammoBayHealth": self.catalogue.health("fuelTank", vehicle.level),
            "averageThickness": {turret.node: mean_thickness(hull.armour) * 0.6 + mean_thickness(turret.armour) * 0.4
                                 for turret in vehicle.turrets},
            "swinging": {"lodDist": "MEDIUM", "sensitivityToImpulse": 1.2 - 0.1 * vehicle.level},
            "turretPositions": {"turret": y_up(vehicle.turrets[0].yaw_pivot - vehicle.hull_pivot)},
            "tarvo": {"bbox": bbox(vehicle.hull_box)}}
        if vehicle.turrets[0].is_casemate:
            definition["fakeTurrets"] = {"lobby": 0, "battle": 0}
        return definition

    def chassis_weight(self):
        return round(self.vehicle.hull.weight * 0.3, -1)

    @staticmethod
    def turret_weight(turret):
        walls = 2 * (turret.length + turret.width) * turret.height + turret.length * turret.width * 0.5
        return 150 if turret.is_casemate else round(walls * mean_thickness(turret.armour) * 7.8, -1)

    def heaviest_weight(self):
        vehicle = self.vehicle
        return (vehicle.hull.weight + self.chassis_weight() + max(map(self.turret_weight, vehicle.turrets))
                + max(gun.weight for gun in self.guns) + max(engine.weight for engine in vehicle.engines)
                + self.catalogue.fuel_tank(vehicle.level)["weight"] + self.catalogue.radio(vehicle.level)["weight"])

    def chassis(self, number):
        vehicle, count = self.vehicle, len(self.chassis_numbers)
        name, is_best = chassis_name(vehicle, number), number == count
        title = f"{vehicle.name} Mk {LEVEL_NUMERALS[number - 1]}"
        softness = 1 if is_best else 1.12
        weight = self.heaviest_weight()
        return self.catalogue.module("chassis", name, title, self.own_level(number, count), self.chassis_weight(), number - 1) | {
            # The stock chassis bears any modules; devices on top of the heaviest need the better one.
            "maxLoad": round(weight * 1.08 + 700 if is_best else weight + 100, -2),
            "rotationSpeed": vehicle.chassis.traverse[number - 1], "rotationIsAroundCenter": True,
            "terrainResistance": tuple(softness * ground for ground in (1.0, 1.2, 2.1)),
            "maxClimbAngle": 25, "brakeForce": round(weight * 0.8, -2),
            "shotDispersionFactors": {"vehicleMovement": 0.2 * softness, "vehicleRotation": 0.2 * softness},
            "hullPosition": y_up(vehicle.hull_pivot), "navmeshGirth": vehicle.hull.width,
            "topRightCarryingPoint": ((vehicle.hull.width - vehicle.chassis.track_width) / 2, vehicle.hull.length * 0.36),
            "traces": {"lodDist": "NEAR", "size": (vehicle.chassis.track_width, 0.5)},
            "tracks": {"lodDist": "MEDIUM", "textureScale": 1.0}, "wheels": {"lodDist": "NEAR"},
            "effects": {"lodDist": "MEDIUM", "dust": "trackDust", "mud": "trackMud"},
            "tarvo": {"bbox": bbox(vehicle.chassis_box), **common.track_sounds(vehicle.tank_class)},
        } | self.take_unlocks(name)

    def gun(self, turret, mounted):
        gun = mounted.gun
        # There is more room to work in a casemate or in the better turret.
        handling = 0.9 if turret.is_casemate else 1 - 0.05 * (turret.number - 1)
        definition = {TEXT: "shared", "reloadTime": round(gun.reload * handling, 2),
                      "aimingTime": round(gun.aim * handling, 2),
                      "tarvo": {"tarvoPartName": mounted.node, "bbox": bbox(gun.box)}}
        if not turret.is_casemate and self.vehicle.name in FRONT_SECTORS:
            # Over the front the hull's glacis keeps the gun from dipping as far: (min, max, half width), degrees.
            definition["extraPitchLimits"] = {"front": FRONT_SECTORS[self.vehicle.name]}
        return definition | self.take_unlocks(gun.name)

    def turret(self, turret):
        vehicle = self.vehicle
        name, level = turret_name(vehicle, turret.number), self.own_level(turret.number, len(vehicle.turrets))
        title = f"{vehicle.name} casemate" if turret.is_casemate else f"{vehicle.name} Type {'ABC'[turret.number - 1]}"
        yaw = turret.yaw or 180
        health = self.catalogue.health("turret", level)
        definition = self.catalogue.module("turret", name, title, level, self.turret_weight(turret), turret.number - 1)
        return definition | armour(turret.armour) | {
            "maxHealth": turret.health, "turretRotatorHealth": health, "surveyingDeviceHealth": health,
            "rotationSpeed": turret.traverse, "yawLimits": (-yaw, yaw), "circularVisionRadius": turret.view,
            "gunPosition": y_up(turret.gun_pivot - turret.yaw_pivot),
            "tarvo": {"tarvoPartName": turret.node, "bbox": bbox(turret.box)},
            "guns": {mounted.gun.name: self.gun(turret, mounted) for mounted in turret.guns}} | self.take_unlocks(name)

    def definition(self):
        vehicle = self.vehicle
        return {
            "crew": self.crew(),
            "speedLimits": {"forward": vehicle.speed[0], "backward": vehicle.speed[1]},
            "repairCost": 0.0 if vehicle.level == 1 else 0.7 * vehicle.level,
            "effects": {"destruction": "burnOut", "explosion": "ammoBlast"},
            "tarvo": {"smallIconPath": f"~res:/Gfx/{vehicle.small_icon}", "bigIconPath": f"~res:/Gfx/{vehicle.big_icon}",
                      "tarvoModelPath": vehicle.model_path, "tarvoDestructedModelPath": vehicle.wreck_path,
                      "smokeEffectPath": "FX/smoke_tank_type_black_new.sc2",
                      "fireEffectPathAlive": "FX/SmokeFire_tank_movement_new.sc2",
                      "fireEffectPathDead": "FX/Fire_and_Smoke.sc2", **common.engine_sounds(vehicle.tank_class)},
            "hull": self.hull(),
            "chassis": {chassis_name(vehicle, number): self.chassis(number) for number in self.chassis_numbers},
            "turrets0": {turret_name(vehicle, turret.number): self.turret(turret) for turret in vehicle.turrets},
            "engines": self.shared(engine.name for engine in vehicle.engines),
            "fuelVoduv": self.shared([fuel_tank_name(vehicle.level)]),
            "radios": self.shared(map(radio_name, self.radio_levels))}


def list_entry(catalogue, vehicle):
    return {"id": vehicle.id, "level": vehicle.level,
            "userString": catalogue.string(vehicle.name, vehicle.title),
            "shortUserString": catalogue.string(f"{vehicle.name}_short", vehicle.name),
            "description": catalogue.string(f"{vehicle.name}_descr", vehicle.description),
            "price": price(catalogue.by_level("vehicle_credits", vehicle.level), vehicle.gold),
            "tags": (vehicle.tank_class, "secret") if vehicle.secret else vehicle.tank_class,
            "notInShop": not vehicle.in_shop}


def write(catalogue):
    folder = f"{VEHICLES}/{catalogue.nation.name}"
    vehicles = catalogue.nation.vehicles.values()
    catalogue.output.write_xml(f"{folder}/list.xml", {vehicle.name: list_entry(catalogue, vehicle) for vehicle in vehicles})
    for vehicle in vehicles:
        catalogue.output.write_xml(f"{folder}/{vehicle.name}.xml", VehicleFile(catalogue, vehicle).definition())
