"""A nation's component files: the engines, fuel tanks, radios, guns and shells that its vehicles share."""
from Items import common
from Items.output import VEHICLES, price
from Roster.roster import OWN_MODULES_PER_VEHICLE

CREDITS_PER_GOLD = 400
LEVEL_NUMERALS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]

# Of two modules of one level the later costs this much more, since the best module is told by its cost.
SURCHARGE = 0.2


def rounded(amount):
    """To three digits, and at least to tens, as on a price tag."""
    return int(round(amount, min(-1, 3 - len(str(int(amount))))))


def chassis_name(vehicle, number):
    return f"{vehicle.name}_chassis_{number}"


def turret_name(vehicle, number):
    return f"{vehicle.name}_turret_{number}"


def fuel_tank_name(level):
    return f"fuelTank_{level}"


def radio_name(level):
    return f"radio_{level}"


def shell_name(calibre, kind):
    return f"{kind}_{calibre}mm"


class Catalogue:
    def __init__(self, nation, rules, output):
        self.nation, self.rules, self.output = nation, rules, output
        self.levels = range(1, len(rules["by_level"]["module_credits"]) + 1)

    def by_level(self, table, level):
        return self.rules["by_level"][table][level - 1]

    def string(self, name, text):
        return self.output.string(f"#{self.nation.name}_vehicles:{name}", text)

    def cost(self, currency, kind, level, rank=0):
        """A module's price in "credits" or in "experience"."""
        return rounded(self.by_level(f"module_{currency}", level) * self.rules["module_share"][kind] * (1 + SURCHARGE * rank))

    def rank(self, kind, module):
        """How many of the nation's engines or guns of this one's level come before it."""
        peers = self.nation.guns if kind == "gun" else self.nation.engines
        return sum(peer.level == module.level and peer.id < module.id for peer in peers.values())

    def health(self, kind, level):
        health = self.by_level("module_health", level)
        return {"maxHealth": health, "maxRegenHealth": health // 2,
                "repairCost": round(self.cost("credits", kind, level) * 0.02 / health, 2)}

    def module(self, kind, name, title, level, weight, rank=0):
        """The fields that every module has."""
        return {"userString": self.string(name, title), "shortUserString": self.string(name, title), "level": level,
                "price": self.cost("credits", kind, level, rank), "weight": round(weight), **self.health(kind, level)}

    def engine(self, engine):
        return self.module("engine", engine.name, engine.title, engine.level, engine.weight, self.rank("engine", engine)) | {
            "tags": "diesel" if engine.diesel else "petrol", "power": engine.power,
            "fireStartingChance": 0.12 if engine.diesel else 0.2}

    def fuel_tank(self, level):
        return self.module("fuelTank", fuel_tank_name(level), f"{60 + level * 70} l tank", level, 50 + level * 55)

    def radio(self, level):
        title = f"Wireless Set {LEVEL_NUMERALS[level - 1]}"
        return self.module("radio", radio_name(level), title, level, 30 + level * 10) | {
            "distance": self.by_level("radio_range", level)}

    def shot(self, gun, kind):
        shell = self.rules["shells"][kind]
        near = round(gun.penetration * shell["penetration"])
        kept_far = {"AP": 0.8, "APHE": 0.82, "APCR": 0.62}.get(kind, 1)
        explosive_share = 0.2 if "HE" in gun.shells else 0
        return {"defaultPortion": {gun.shells[0]: 1 - explosive_share, "HE": explosive_share}.get(kind, 0),
                "speed": round((330 + gun.length / gun.calibre * 9000) * shell["speed"]), "gravity": 9.81,
                "maxDistance": 720, "piercingPower": (near, round(near * kept_far))}

    def gun(self, gun):
        definition = self.module("gun", gun.name, gun.title, gun.level, gun.weight, self.rank("gun", gun)) | {
            "tags": "automatic" if gun.clip else "", "effects": common.gun_size(gun.calibre),
            "impulse": gun.calibre / 70, "rotationSpeed": 36, "pitchLimits": (-20, self.nation.depression),
            "recoil": {"lodDist": "MEDIUM", "amplitude": gun.calibre * 0.004, "backoffTime": 0.06,
                       "returnTime": 0.1 if gun.clip else 0.7},
            "reloadTime": gun.reload, "aimingTime": gun.aim, "shotDispersionRadius": gun.spread,
            "maxAmmo": gun.clip[0] * 25 if gun.clip else round(380 / gun.calibre) * 10,
            "shotDispersionFactors": {"turretRotation": 0.12, "afterShot": 1.2 if gun.clip else 4, "whileGunDamaged": 2},
            "shots": {shell_name(gun.calibre, kind): self.shot(gun, kind) for kind in gun.shells}}
        for name, series in (("clip", gun.clip), ("burst", gun.burst)):
            if series:
                definition[name] = {"count": series[0], "rate": series[1]}
        return definition

    def shell(self, calibre, kind):
        shell = self.rules["shells"][kind]
        damage, credits = self.rules["calibres"][str(calibre)]
        credits = max(1, round(credits * shell["price"]))
        self.output.string(f"Abbr_{shell['kind']}", kind)
        definition = {
            "id": calibre * 10 + shell["frame"],
            # The calibre is shown beside the name wherever it matters, so the name leaves it out.
            "userString": self.output.string(f"#shells:{shell_name(calibre, kind)}", shell["title"].capitalize()),
            "description": self.output.string(f"#shells:{kind}_descr", shell["description"]),
            "price": price(credits, max(1, round(credits / CREDITS_PER_GOLD)) if shell.get("gold") else None),
            "kind": shell["kind"], "caliber": calibre, "isTracer": True, "tarvoIconFrame": shell["frame"],
            "effects": common.shot_effect(calibre, shell["kind"]),
            "damage": {"armor": round(damage * shell["damage"]), "devices": round(calibre * 1.3)}}
        if kind != "HE":
            definition |= {"normalizationAngle": {"HEAT": 0, "APCR": 2}.get(kind, 5),
                           "ricochetAngle": 85 if kind == "HEAT" else 70}
        return definition

    def write(self):
        def write(file, root):
            self.output.write_xml(f"{VEHICLES}/{self.nation.name}/components/{file}.xml", root)

        def write_shared(file, items, name_of, id_of, define):
            write(file, {"ids": {name_of(item): id_of(item) for item in items},
                         "shared": {name_of(item): define(item) for item in items}})

        def write_own_ids(file, name_of, count_of):
            write(file, {"ids": {name_of(vehicle, number): vehicle.id * OWN_MODULES_PER_VEHICLE + number
                                 for vehicle in self.nation.vehicles.values() for number in range(1, count_of(vehicle) + 1)}})

        guns = self.nation.guns.values()
        write_shared("engines", self.nation.engines.values(), lambda it: it.name, lambda it: it.id, self.engine)
        write_shared("guns", guns, lambda it: it.name, lambda it: it.id, self.gun)
        write_shared("fuelVoduv", self.levels, fuel_tank_name, int, self.fuel_tank)
        write_shared("radios", self.levels, radio_name, int, self.radio)
        write_own_ids("chassis", chassis_name, lambda vehicle: len(vehicle.chassis.traverse))
        write_own_ids("turrets", turret_name, lambda vehicle: len(vehicle.turrets))
        write("shells", {shell_name(gun.calibre, kind): self.shell(gun.calibre, kind) for gun in guns for kind in gun.shells})
