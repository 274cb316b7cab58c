"""Puts a vehicle's parts into its three files, under the node names that the game looks up."""
import numpy as np

from Models import baking, studio
from Models.gltf import Node
from Models.hull import Hull
from Models.mesh import X, Y, Z, Finish, Mesh, batches, block, rotation
from Models.running_gear import RunningGear
from Models.styles import livery_of
from Models.turret import gun_mesh, turret_mesh

LEVELS = (0, 1, 2)
LOD = {"lod": {"distances": [0, 30, 50, 1000]}}
SIDES = {"L": Mesh.mirrored, "R": Mesh}


def marker(name, place):
    """The game takes the middle of a marker's box as its position."""
    return Node(name, {None: batches(block(0.02, 0.02, 0.02, Finish()).moved(*np.subtract(place, (0, 0, 0.01))))})


def point(name, pivot, children=()):
    return Node(name, translation=np.negative(pivot), children=list(children))


def burnt(shaded):
    """Soot, with rust where the paint has gone."""
    for batch in shaded:
        x, y, z = batch.points.T
        rust = np.clip(np.sin(2.3 * y + 3.1 * z) * np.cos(2.9 * x + 1.7 * y) + 0.15, 0, 1)[:, None]
        batch.colours = batch.colours.mean(1, keepdims=True) * ((0.36, 0.31, 0.33) + rust * (0.5, 0.13, 0.02))
    return shaded


class VehicleModel:
    def __init__(self, vehicle):
        self.vehicle = vehicle
        self.livery = livery_of(vehicle.nation.name, vehicle.is_premium)
        self.hull = Hull(vehicle, self.livery)
        self.gear = RunningGear(vehicle, self.livery)

        self.lower = self.hull.mesh(1) + self.side(1).both_sides()
        self.occluders = {turret.number: baking.Occluder(self.lower + self.turret(turret, 1)) for turret in vehicle.turrets}
        self.occluder = self.occluders[1]  # the stock turret is the smallest, so what it darkens is always covered

    def side(self, level, track=True):
        wheels = Mesh(face for wheel in self.gear.wheels for face in self.gear.wheel(wheel, level))
        return wheels + self.gear.suspension(level) + (self.gear.track(level) if track else Mesh())

    def turret(self, turret, level):
        return Mesh() if turret.is_casemate else turret_mesh(self.vehicle, turret, self.livery, level)

    def shadow(self, towards_light=None):
        if towards_light is None:
            towards_light = studio.HANGAR_LIGHT.key_direction @ rotation(Z, -studio.VEHICLE_YAW)
        return batches(baking.contact_shadow(self.lower + self.turret(self.vehicle.turrets[0], 1), towards_light))

    def assembled(self, turret_yaw=0.0, gun_pitch=0.0):
        """The vehicle with its best turret and gun, for pictures."""
        turret = self.vehicle.turrets[-1]
        gun = gun_mesh(turret, turret.guns[-1].gun, self.livery, 0).turned(X, gun_pitch, turret.gun_pivot)
        upper = (self.turret(turret, 0) + gun).turned(Z, turret_yaw, turret.yaw_pivot)
        return self.occluders[turret.number].shade(self.hull.mesh(0) + self.side(0).both_sides() + upper)

    def points(self):
        nodes = [point("HULL_POINT", self.vehicle.hull_pivot, [Node("contact_shadow", {None: self.shadow()})])]
        for turret in self.vehicle.turrets:
            if not turret.is_casemate:
                nodes.append(point(f"TURRET_{turret.number:02}_POINT", turret.yaw_pivot))
            nodes += [point(f"GUN_{mounted.number:02}_POINT", turret.gun_pivot) for mounted in turret.guns]
        return nodes

    def status_markers(self, suffix=""):
        roof = self.hull.deck + max(turret.height for turret in self.vehicle.turrets)
        return [marker("HP_gui" + suffix, (0, 0, roof + 1.6)),
                marker("HP_Fire_01" + suffix, (0, self.hull.deck_rear + 0.5, self.hull.deck))]

    def live_nodes(self):
        def part(name, build, occluder=self.occluder):
            return Node(name, {level: occluder.shade(build(level)) for level in LEVELS}, extras=LOD)

        gear = self.gear
        nodes = self.points() + [point("CHASSIS_POINT", (0, 0, 0)), part("hull", self.hull.mesh)]
        for turret in self.vehicle.turrets:
            occluder = self.occluders[turret.number]
            if not turret.is_casemate:
                nodes.append(part(turret.node, lambda level: self.turret(turret, level), occluder))
            for mounted in turret.guns:
                nodes.append(part(mounted.node, lambda level: gun_mesh(turret, mounted.gun, self.livery, level), occluder))
                nodes.append(marker(f"HP_gunFire_{mounted.number:02}", np.add(turret.gun_pivot, Y * mounted.gun.length)))

        for side, put in SIDES.items():
            nodes += [part(f"chassis_chassis_{side}", lambda level: put(gear.suspension(level))),
                      part(f"chassis_track_{side}", lambda level: put(gear.track(level))),
                      part(f"chassis_track_crash_{side}", lambda level: put(gear.broken_track()))]
            nodes += [part(f"chassis_wheel_{side}_{number:02}", lambda level: put(gear.wheel(wheel, level)))
                      for number, wheel in enumerate(gear.wheels, 1)]
            x = (gear.inner + gear.outer) / 2 * (-1 if side == "L" else 1)
            nodes += [marker(f"HP_Track_{side}Front", (x, gear.road_wheels[0].y, 0.05)),
                      marker(f"HP_Track_{side}Rear", (x, gear.road_wheels[-1].y, 0.05))]

        nodes += [marker(f"HP_Track_Exhaus_{number}", place) for number, place in enumerate(self.hull.exhaust_points, 1)]
        return nodes + self.status_markers()

    def wreck_nodes(self):
        """Burnt out, with one track thrown, the turret knocked askew and the gun drooping."""
        def part(name, build):
            return Node(name + "_crash", {level: burnt(self.occluder.shade(build(level))) for level in LEVELS}, extras=LOD)

        def hull(level):
            return self.hull.mesh(level) + self.side(level) + (self.side(level, track=False) + self.gear.broken_track()).mirrored()

        nodes = self.points() + [part("hull", hull)]
        for turret in self.vehicle.turrets:
            def askew(mesh):
                return mesh if turret.is_casemate else mesh.turned(Z, 38, turret.pivot).turned(Y, -4, turret.pivot).moved(z=0.03)

            if not turret.is_casemate:
                nodes.append(part(turret.node, lambda level: askew(self.turret(turret, level))))
            for mounted in turret.guns:
                nodes.append(part(mounted.node, lambda level: askew(
                    gun_mesh(turret, mounted.gun, self.livery, level).turned(X, -9, turret.gun_pivot))))
        return nodes + self.status_markers("_crash")

    def armour_nodes(self):
        """The bare shapes, each about its own pivot, with the plate's thickness in millimetres as v."""
        def plates(name, mesh, pivot, armour, extras=None):
            [batch] = batches(mesh.refinished(lambda _: Finish()).moved(*np.negative(pivot)))
            x, y, z = batch.normals.T
            front, side, rear = armour
            thickness = np.select([np.abs(z) > 0.97, np.abs(x) > np.abs(y), y > 0], [min(armour) * 0.6, side, front], rear)
            batch.uvs = np.column_stack([np.zeros(len(x)), thickness])
            return Node(name, {None: [batch]}, extras=extras)

        nodes = [plates("hull", self.hull.mesh(2), self.vehicle.hull_pivot, self.vehicle.hull.armour)]
        for turret in self.vehicle.turrets:
            if not turret.is_casemate:
                nodes.append(plates(turret.node, self.turret(turret, 2), turret.yaw_pivot, turret.armour))
            behind_mantlet = {"properties": {turret.node: {"float": float(turret.armour.front)}}}
            nodes += [plates(mounted.node, gun_mesh(turret, mounted.gun, self.livery, 2), turret.gun_pivot,
                             [mounted.gun.calibre * 0.3] * 3, behind_mantlet) for mounted in turret.guns]
        return nodes
