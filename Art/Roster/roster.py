"""Loads the roster, the one description of every vehicle that definitions, models and icons are made from.

Lengths are metres and weights kilograms. Points are in vehicle space as the scene has it: x to the right, y forward,
z up, with the origin on the ground under the middle of the hull.
"""

from __future__ import annotations

import tomllib
from dataclasses import dataclass, field
from pathlib import Path
from typing import NamedTuple

FOLDER = Path(__file__).resolve().parent

# Chassis and turrets belong to one vehicle; their ids are the vehicle's id followed by one more digit.
OWN_MODULES_PER_VEHICLE = 10


class Point(NamedTuple):
    x: float
    y: float
    z: float

    def __add__(self, other):
        return Point(*(a + b for a, b in zip(self, other)))

    def __sub__(self, other):
        return Point(*(a - b for a, b in zip(self, other)))


class Box(NamedTuple):
    """Bounds of a part, relative to the part's own pivot."""

    low: Point
    high: Point


class Armour(NamedTuple):
    """Plate thickness in millimetres."""

    front: int
    side: int
    rear: int


@dataclass(frozen=True)
class Engine:
    name: str
    id: int
    title: str
    level: int
    power: int  # horsepower
    weight: int
    diesel: bool = False


@dataclass(frozen=True)
class Gun:
    name: str
    id: int
    title: str
    level: int
    calibre: int  # millimetres
    length: float  # from the pivot to the muzzle
    penetration: int
    reload: float
    aim: float
    spread: float
    weight: int
    shells: list[str]
    clip: list[int] | None = None  # rounds, rounds a minute
    burst: list[int] | None = None
    muzzle_brake: bool = False

    @property
    def box(self) -> Box:
        """Barrel and mantlet."""
        half = 0.14 + self.calibre * 0.0022
        return Box(Point(-half * 1.5, -0.2, -half), Point(half * 1.5, self.length, half))


@dataclass(frozen=True)
class Hull:
    length: float
    width: float  # over the tracks
    height: float  # from the belly to the deck
    armour: Armour
    weight: int
    health: int


@dataclass(frozen=True)
class Chassis:
    wheels: int  # road wheels a side
    track_width: float
    traverse: list[int]  # degrees a second, one figure for each chassis that can be fitted


@dataclass(frozen=True)
class MountedGun:
    """A gun as one turret carries it. Each has a mesh of its own, since the pivot moves with the turret."""

    gun: Gun
    number: int  # from 1, through all of the vehicle's turrets

    @property
    def node(self) -> str:
        return f"gun_{self.number:02}"


@dataclass(frozen=True)
class Turret:
    number: int  # from 1
    pivot: Point  # the middle of the turret ring, on the deck
    length: float
    width: float
    height: float
    armour: Armour
    health: int
    traverse: int
    view: int
    guns: list[MountedGun]
    yaw: int | None = None  # degrees to either side; only a casemate has it

    @property
    def node(self) -> str:
        return f"turret_{self.number:02}"

    @property
    def is_casemate(self) -> bool:
        """A fixed superstructure: it is part of the hull's mesh, and only the gun swings."""
        return self.yaw is not None

    @property
    def gun_pivot(self) -> Point:
        return self.pivot + Point(0, self.length * 0.42, self.height * 0.46)

    @property
    def yaw_pivot(self) -> Point:
        """What the gun turns about: the turret ring, or in a casemate the gun's own mount."""
        return self.gun_pivot._replace(z=self.pivot.z) if self.is_casemate else self.pivot

    @property
    def box(self) -> Box:
        """Relative to `yaw_pivot`."""
        centre = self.pivot - self.yaw_pivot
        return Box(centre + Point(-self.width / 2, -self.length / 2, 0),
                   centre + Point(self.width / 2, self.length / 2, self.height))


@dataclass
class Vehicle:
    nation: Nation = field(repr=False)
    name: str  # the short name, and the name in files and definitions
    id: int
    title: str
    description: str
    tank_class: str  # lightTank, mediumTank, heavyTank or AT-SPG
    level: int
    crew: list[str]
    speed: list[int]  # km/h forward and back
    hull: Hull
    chassis: Chassis
    engines: list[Engine]
    turrets: list[Turret] = field(default_factory=list)
    leads_to: dict[str, str] = field(default_factory=dict)  # successor -> kind of the top module that opens it
    gold: int | None = None
    secret: bool = False
    in_shop: bool = True

    @property
    def is_premium(self) -> bool:
        return self.gold is not None

    @property
    def clearance(self) -> float:
        """Height of the belly above the ground."""
        return round(0.2 + self.hull.length * 0.035, 2)

    @property
    def hull_pivot(self) -> Point:
        return Point(0, 0, self.clearance)

    @property
    def hull_box(self) -> Box:
        hull = self.hull
        casemate = self.turrets[0].height if self.turrets[0].is_casemate else 0
        return Box(Point(-hull.width / 2, -hull.length / 2, 0),
                   Point(hull.width / 2, hull.length / 2, hull.height + casemate))

    @property
    def track_height(self) -> float:
        return round(self.clearance + self.hull.height * 0.55, 2)

    @property
    def chassis_box(self) -> Box:
        """The chassis' pivot is the origin."""
        hull = self.hull
        return Box(Point(-hull.width / 2, -hull.length / 2, 0),
                   Point(hull.width / 2, hull.length / 2, self.track_height))

    @property
    def stem(self) -> str:
        return f"{self.nation.name}-{self.name}"

    @property
    def model_path(self) -> str:
        """This and the other two model paths are below 3d/ in the resources."""
        return f"Voduv/{self.nation.name}/{self.name}.sc2"

    @property
    def wreck_path(self) -> str:
        return f"Voduv/{self.nation.name}/{self.name}_crash.sc2"

    @property
    def armour_path(self) -> str:
        return f"Voduv/CollisionMeshes/{self.stem}.sc2"

    @property
    def big_icon(self) -> str:
        """This and the small icon are sprites below Gfx/ and Gfx2/."""
        return f"UI/VehicleIcons/Big/{self.stem}"

    @property
    def small_icon(self) -> str:
        return f"UI/VehicleIcons/Small/{self.stem}"


@dataclass
class Nation:
    name: str
    id: int
    depression: int  # degrees by which its guns dip
    engines: dict[str, Engine]
    guns: dict[str, Gun]
    vehicles: dict[str, Vehicle] = field(default_factory=dict)


@dataclass
class Roster:
    rules: dict  # rules.toml as it stands
    nations: list[Nation]

    @property
    def vehicles(self) -> list[Vehicle]:
        return [vehicle for nation in self.nations for vehicle in nation.vehicles.values()]


def _read(name: str) -> dict:
    with open(FOLDER / f"{name}.toml", "rb") as file:
        return tomllib.load(file)


def _with_armour(table: dict) -> dict:
    return table | {"armour": Armour(*table["armour"])}


def _load_vehicle(nation: Nation, name: str, table: dict) -> Vehicle:
    turrets = table.pop("turrets")
    vehicle = Vehicle(nation=nation, name=name, tank_class=table.pop("class"),
                      hull=Hull(**_with_armour(table.pop("hull"))), chassis=Chassis(**table.pop("chassis")),
                      engines=[nation.engines[engine] for engine in table.pop("engines")], **table)

    # The definitions give a hull one turret position, so every turret stands where the first does.
    pivot = Point(0, turrets[0].pop("offset", 0.1), vehicle.clearance + vehicle.hull.height)
    mounted = 0
    for number, turret in enumerate(turrets, 1):
        guns = [MountedGun(nation.guns[gun], mounted + i) for i, gun in enumerate(turret.pop("guns"), 1)]
        mounted += len(guns)
        vehicle.turrets.append(Turret(number=number, pivot=pivot, guns=guns, **_with_armour(turret)))
    return vehicle


def _load_nation(name: str) -> Nation:
    table = _read(name)
    nation = Nation(name=name, id=table["id"], depression=table["depression"],
                    engines={key: Engine(name=key, **value) for key, value in table["engines"].items()},
                    guns={key: Gun(name=key, **value) for key, value in table["guns"].items()})
    nation.vehicles = {key: _load_vehicle(nation, key, value) for key, value in table["vehicles"].items()}

    for kind, items in (("engine", nation.engines), ("gun", nation.guns), ("vehicle", nation.vehicles)):
        if len({item.id for item in items.values()}) != len(items):
            raise ValueError(f"{name}.toml gives one {kind} id twice")
    return nation


def load() -> Roster:
    rules = _read("rules")
    return Roster(rules, [_load_nation(name) for name in rules["nations"]])
