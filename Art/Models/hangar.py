"""The hall that a vehicle is shown in. It is built with its floor at z = 0 and the bow pointing to -y, and all its light
is baked: into textures on the floor and the walls, into vertex colours on the rest."""
from dataclasses import dataclass

import numpy as np

from Models import baking, props, raster, studio, textures
from Models.gltf import Node
from Models.mesh import X, Y, Z, Finish, Material, Mesh, batches, polygon, rgb, rod, rotation, unit
from Models.textures import blend, noise, smoothstep

HALF = 13.0  # the camera orbits at 10 metres, and props stay outside that
HEIGHT = 13.0  # above what the lowest camera sees, so the hall needs no roof
DOOR_LEFT, DOOR_RIGHT, DOOR_TOP = -6.5, 0.0, 6.2  # in the wall behind the vehicle
COLUMNS = (-13.0, -6.5, 0.0, 6.5)  # along each wall; the fifth belongs to the next wall
LAMPS, LAMP_HEIGHT = (-9.75, -3.25, 3.25, 9.75), 4.1
WALL_YAWS = (0, 90, 180, 270)  # the wall with the door comes first
SUN = unit((-0.42, 1.0, 0.72))
PLATFORM_RADIUS = 4.7


@dataclass(frozen=True)
class Theme:
    floor: str
    platform: str
    wall: str
    dado: str
    trim: str
    steel: str
    ambient: tuple
    lamp: tuple
    sunlight: tuple
    sky: tuple  # at the top and at the horizon
    land: str
    fog: tuple
    ceremonial: bool = False


PLAIN = Theme(floor="#858A8C", platform="#69727A", wall="#7D8C97", dado="#3F5F6B", trim="#E0A238", steel="#3E4C58",
              ambient=(0.40, 0.46, 0.55), lamp=(1.0, 0.8, 0.52), sunlight=(0.72, 0.66, 0.5), sky=("#8FBCE0", "#F4F1DF"),
              land="#7F9A5C", fog=(0.1, 0.14, 0.19))
PREMIUM = Theme(floor="#5B5654", platform="#3C3B40", wall="#8C6F5A", dado="#33302F", trim="#FFCB5C", steel="#2E2C30",
                ambient=(0.5, 0.45, 0.46), lamp=(1.2, 0.88, 0.5), sunlight=(1.25, 0.72, 0.3), sky=("#D9776A", "#FFDF9A"),
                land="#6E5A48", fog=(0.16, 0.11, 0.09), ceremonial=True)


def on_wall(mesh, yaw, along, out=0.0):
    """Puts a mesh with its back to one of the walls."""
    return mesh.moved(along, HALF - out).turned(Z, yaw)


def lamp_places():
    return [(yaw, x) for yaw in WALL_YAWS for x in LAMPS if yaw or not DOOR_LEFT < x < DOOR_RIGHT]


def band(distance, half_width, edge=0.012):
    """1 within `half_width` of where the distance is 0."""
    return smoothstep(half_width + edge, half_width - edge, np.abs(distance))


def repeat(values, period):
    """The signed distance to the nearest multiple of the period."""
    return (values + period / 2) % period - period / 2


def furnishings(theme):
    """(prop, wall, position along it, distance from it, turn)"""
    common = [
        (props.gantry(), 90, 3.0, 2.3, 0), (props.workbench(), 90, -2.2, 0.75, 0), (props.tool_trolley(), 90, -0.2, 1.9, 20),
        (props.gas_bottles(), 90, 5.6, 0.8, 0), (props.shelves(1), 90, 9.0, 0.7, 0), (props.wheel_stack(4), 90, 7.2, 2.6, 0),
        (props.wheel_stack(2), 90, 8.2, 3.0, 0), (props.lockers(), 90, -9.6, 0.5, 0), (props.crate_stack(), 0, -10.6, 2.2, 14),
        (props.ammunition_boxes(), 0, 2.0, 1.5, -8), (props.shell_rack(), 0, 4.4, 0.9, 0),
        (props.covered_vehicle(), 0, 9.2, 2.6, -12), (props.shelves(2), 270, -3.2, 0.7, 0),
        (props.barrel_rack(), 270, 3.2, 1.3, 0), (props.crate_stack(), 270, 9.0, 1.6, -20),
        (props.drums(props.OLIVE, props.OLIVE, props.RED), 270, -7.8, 1.2, 0), (props.workbench(), 180, -3.2, 0.75, 0),
        (props.shelves(3), 180, 3.2, 0.7, 0), (props.ammunition_boxes(), 180, 8.4, 1.6, 25),
        (props.wheel_stack(3), 180, -8.0, 1.3, 0), (props.tool_trolley(), 180, -0.9, 1.2, -10),
    ]
    if theme.ceremonial:
        return common + [(props.trophy(), 0, x, 1.7, 0) for x in (DOOR_LEFT - 0.9, DOOR_RIGHT + 0.2)]
    return common + [(props.drums(props.BLUE, props.RED, props.BLUE, props.OLIVE), 0, -7.9, 1.5, 0),
                     (props.drums(props.RED, props.OLIVE), 90, -5.2, 1.2, 0), (props.cone(), 0, -0.7, 1.9, 0),
                     (props.cone(), 0, -5.9, 2.2, 20)]


class Hangar:
    def __init__(self, theme):
        self.theme = theme
        self.furnishings = furnishings(theme)
        self.standing = Mesh(face for prop, yaw, along, out, turn in self.furnishings
                             for face in on_wall(prop.turned(Z, turn), yaw, along, out))

    def light(self, points, normals):
        """What falls on a surface, before shadows."""
        theme = self.theme
        radius = np.hypot(points[..., 0], points[..., 1])[..., None]
        light = theme.ambient * (0.8 + 0.2 * normals[..., 2:]) * (1 - 0.5 * smoothstep(3, 10, points[..., 2:]))
        overhead = 0.25 + 0.75 * np.maximum(normals @ unit(studio.HANGAR_LIGHT.key_direction), 0)[..., None]
        light = light + np.multiply(studio.HANGAR_LIGHT.key, overhead * 0.8 * np.exp(-(radius / 7.2) ** 2))

        def shine(source, colour, strength, downwards):
            towards = (source - points).astype(np.float32)
            distance = np.linalg.norm(towards, axis=-1)
            facing = np.clip((towards * normals).sum(-1) / distance * 0.8 + 0.2, 0, 1)
            cone = smoothstep(0.15, 0.8, towards[..., 2] / distance) if downwards else 1
            return (strength * facing * cone / (2.5 + distance ** 2))[..., None] * np.float32(colour)

        for yaw, x in lamp_places():
            light += shine(np.array([x, HALF - 0.9, LAMP_HEIGHT]) @ rotation(Z, yaw), theme.lamp, 7.0, True)
        return light + shine(np.array([(DOOR_LEFT + DOOR_RIGHT) / 2, HALF - 0.4, 3.2]), rgb(theme.sky[1]), 7.0, False)

    def floor_paint(self, x, y):
        theme, shape = self.theme, x.shape
        slabs = np.random.default_rng(5).normal(0, 0.022, (9, 9))[((y + HALF) // 3.25).astype(int), ((x + HALF) // 3.25).astype(int)]
        seams = np.maximum(band(repeat(x, 3.25), 0.014), band(repeat(y, 3.25), 0.014))
        paint = rgb(theme.floor) * (1 + slabs - 0.3 * seams)[..., None]
        wear = 1 if theme.ceremonial else 0.92 - 0.55 * smoothstep(0.5, 2.2, noise(shape, 2, 7) * 0.6 + noise(shape, 25, 8) * 0.8)

        radius, angle = np.hypot(x, y), np.arctan2(y, x)
        lane = np.abs(x - (DOOR_LEFT + DOOR_RIGHT) / 2 * smoothstep(3, 12, y))
        walkway = np.maximum(np.abs(x), np.abs(y)) - (HALF - 3.9)
        paint = blend(paint, rgb(theme.trim), band(walkway, 0.06) * wear * ((y < 0) | (lane > 2.5)))
        paint = blend(paint, rgb("#D5D9D6"), band(lane - 2.5, 0.06) * band(repeat(y, 1.6), 0.5) * wear * 0.8)
        if not theme.ceremonial:
            treads = band(lane - 1.2, 0.24, 0.04) * (0.55 + 0.45 * band(repeat(y, 0.2), 0.05, 0.02)) * (y > 0)
            stains = smoothstep(1.9, 2.7, noise(shape, 30, 9) + 0.25 * noise(shape, 6, 10))
            paint *= (1 - 0.16 * treads * smoothstep(-1.5, 1, noise(shape, 20, 11)) - 0.2 * stains)[..., None]

        plates = np.maximum(band(repeat(angle, np.pi / 6) * radius, 0.012) * (radius > 1.6), band(radius - 1.6, 0.012))
        bolts = band(np.hypot(repeat(angle + np.pi / 36, np.pi / 18) * radius, radius - PLATFORM_RADIUS + 0.55), 0.035)
        paint = blend(paint, rgb(theme.platform) * (1 - 0.35 * plates + 0.35 * bolts)[..., None], band(radius, PLATFORM_RADIUS))
        rim = radius - PLATFORM_RADIUS + 0.17
        if theme.ceremonial:
            rays = band(repeat(angle, np.pi / 12) * radius, 0.05 * np.clip(6.6 - radius, 0, 2)) * band(radius - 5.85, 0.75)
            paint = blend(paint, rgb(theme.trim), band(rim, 0.07) + band(rim - 0.26, 0.02) + rays * 0.8)
        else:
            stripes = band(repeat(angle * PLATFORM_RADIUS + rim, np.pi * PLATFORM_RADIUS / 24), 0.15)
            paint = blend(paint, blend(rgb("#24282C"), rgb(theme.trim), stripes), band(rim, 0.15) * wear)
        paint *= (1 - 0.6 * band(radius - PLATFORM_RADIUS, 0.022))[..., None]
        return paint * (1 + 0.022 * noise(shape, 45, 1) + 0.012 * noise(shape, 7, 2) + 0.008 * noise(shape, 1, 3))[..., None]

    def floor(self, size=2048):
        y, x = (np.mgrid[0:size, 0:size].astype(np.float32) + 0.5) / size * 2 * HALF - HALF
        coarse = np.dstack([x, y, np.zeros_like(x)])[2::4, 2::4]
        light = self.light(coarse, np.broadcast_to(Z, coarse.shape)).repeat(4, 0).repeat(4, 1)

        def shadow(towards_light, softness):
            return textures.blur(baking.ground_shadow(self.standing, towards_light, HALF, size), softness * size / (2 * HALF))

        to_door = (HALF - y) / SUN[1]
        softness = 0.03 + 0.02 * to_door
        sunlit = (band(x + SUN[0] * to_door - (DOOR_LEFT + DOOR_RIGHT) / 2, (DOOR_RIGHT - DOOR_LEFT) / 2 - 0.3, softness)
                  * band(SUN[2] * to_door, DOOR_TOP, softness) * (1 - shadow(SUN, 0.04)) * np.exp(-to_door / 14))
        from_walls = HALF - np.maximum(np.abs(x), np.abs(y))
        open_sky = (1 - 0.45 * shadow(Z, 0.07)) * (1 - 0.5 * shadow(Z, 0.4)) * (1 - 0.4 * np.exp(-from_walls / 0.6))
        light = light * open_sky[..., None] + sunlit[..., None] * self.theme.sunlight

        corners = np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
        material = Material("floor", textures.picture(self.floor_paint(x, y) * light), unlit=True)
        return polygon(np.column_stack([corners * 2 * HALF - HALF, np.zeros(4)]), Finish(material=material), corners)

    def wall_paint(self, x, z, yaw):
        theme = self.theme
        if theme.ceremonial:
            course = np.floor(z / 0.4)
            joints = np.maximum(band(repeat(z, 0.4), 0.015, 0.02), band(repeat(x + course % 2 * 0.5, 1.0), 0.015, 0.02))
            relief = 0.06 * np.sin(course * 12.9 + np.floor(x + course % 2 * 0.5) * 7.3) - 0.25 * joints
        else:
            relief = 0.06 * np.sin(x * 2 * np.pi / 0.36) - 0.2 * band(repeat(z - 1.5, 2.4), 0.02, 0.02)
        paint = blend(rgb(theme.wall) * (1 + relief)[..., None], rgb(theme.dado), band(z, 1.5))
        paint = blend(paint, rgb(theme.trim), band(z - 1.5, 0.07))
        return paint * (1 + 0.025 * noise(x.shape, 14, yaw))[..., None]

    def wall(self, yaw, size=(640, 1280)):
        v, u = (np.mgrid[0:size[0], 0:size[1]] + 0.5) / np.reshape(size, (2, 1, 1))
        x, z = u * 2 * HALF - HALF, v * HEIGHT
        turn = rotation(Z, yaw)
        coarse = np.dstack([x, np.full_like(x, HALF), z])[::2, ::2] @ turn
        light = self.light(coarse, np.broadcast_to(-Y @ turn, coarse.shape)).repeat(2, 0).repeat(2, 1)
        open_sky = (1 - 0.45 * np.exp(-np.abs(repeat(x, 6.5)) / 0.55)) * (1 - 0.35 * np.exp(-z / 0.5))
        finish = Finish(material=Material(f"wall_{yaw}", textures.picture(self.wall_paint(x, z, yaw) * light * open_sky[..., None]), unlit=True))

        def panel(left, right, bottom):
            corners = np.array([(left, bottom), (right, bottom), (right, HEIGHT), (left, HEIGHT)])
            return polygon([(x, HALF, z) for x, z in corners], finish, (corners + (HALF, 0.01)) / (2 * HALF, HEIGHT + 0.02), -Y)

        panels = [(-HALF, HALF, 0)] if yaw else [(-HALF, DOOR_LEFT, 0), (DOOR_LEFT, DOOR_RIGHT, DOOR_TOP), (DOOR_RIGHT, HALF, 0)]
        return Mesh(face for extent in panels for face in panel(*extent)).turned(Z, yaw)

    def steelwork(self):
        steel, trim = Finish(rgb(self.theme.steel)), Finish(rgb(self.theme.trim))
        column = props.box(0.8, 0.8, 0.25, props.STEEL.shade(0.8), y=-0.3, bevel=0.05) + props.box(0.54, 0.6, 1.15, trim, y=-0.28, z=0.25)
        for bottom, top in ((1.4, 3.2), (3.2, 6.0), (6.0, HEIGHT)):
            column += props.box(0.5, 0.56, top - bottom, steel, y=-0.28, z=bottom)
        lamp = props.box(0.9, 0.42, 0.14, steel, y=-0.6, z=LAMP_HEIGHT, bevel=0.06) + rod((0, 0, LAMP_HEIGHT + 0.5), (0, -0.6, LAMP_HEIGHT + 0.1), 0.035, steel)

        mesh = on_wall(props.catwalk(9.0, 2.9, trim), 180, 8.0)
        for yaw in WALL_YAWS:
            bays = Mesh()
            for x in COLUMNS:
                bays += column.moved(x) + props.box(6.0, 0.3, 0.4, steel, x + 3.25, -0.15, DOOR_TOP)
                if yaw or x != DOOR_LEFT:
                    bays += rod((x, -0.12, 4.95), (x + 6.5, -0.12, 4.95), 0.07, props.RED.shade(0.8), 6)
                    bays += rod((x, -0.1, 5.2), (x + 6.5, -0.1, 5.2), 0.045, props.STEEL, 6)
            mesh += on_wall(bays, yaw, 0)
        return mesh + Mesh(face for yaw, x in lamp_places() for face in on_wall(lamp, yaw, x))

    def banners(self):
        cloth, gold = Finish(rgb("#8E2B26")), Finish(rgb(self.theme.trim))

        def flat(corners, finish, out):
            return polygon([(x, -out, z) for x, z in corners], finish, facing=-Y)

        banner = flat([(-0.55, 4.7), (-0.55, 2.4), (0, 2.0), (0.55, 2.4), (0.55, 4.7)], cloth, 0.6)
        banner += rod((-0.68, -0.6, 4.7), (0.68, -0.6, 4.7), 0.04, gold)
        for z in (2.9, 3.25, 3.6):
            banner += flat([(0, z), (0.36, z + 0.26), (0.36, z + 0.44), (0, z + 0.18)], gold, 0.64).both_sides()
        return Mesh(face for yaw in WALL_YAWS for x in COLUMNS[1:] for face in on_wall(banner, yaw, x))

    def glowing(self):
        """Lamps and windows, which give light and take none."""
        bulb = props.box(0.78, 0.34, 0.09, Finish(rgb("#FFF3D2")), y=-0.6, z=LAMP_HEIGHT - 0.09)
        mesh = Mesh(face for yaw, x in lamp_places() for face in on_wall(bulb, yaw, x))
        for yaw in WALL_YAWS:
            for x in np.add.outer(COLUMNS, 1.25 + np.arange(5)).ravel():
                for z, colour in ((7.0, self.theme.sky[1]), (8.0, self.theme.sky[0])):
                    pane = [(x - 0.45, -0.05, z), (x + 0.45, -0.05, z), (x + 0.45, -0.05, z + 0.9), (x - 0.45, -0.05, z + 0.9)]
                    mesh += on_wall(polygon(pane, Finish(rgb(colour) * 0.85), facing=-Y), yaw, 0)
        return mesh

    def outdoors(self, reach=15.0, height=12.0, segments=10):
        """A painted half circle of country behind the door, and the apron that leads out to it."""
        top, horizon = (rgb(colour) for colour in self.theme.sky)
        land, apron = rgb(self.theme.land), blend(rgb("#C4C0B4"), horizon, np.array(0.45))
        z = np.linspace(0, height, 384)[:, None] + np.zeros(1024)
        view = blend(horizon, top, smoothstep(2.5, 8, z))
        for seed, (level, swell, grain, haze) in enumerate([(3.3, 0.45, 30, 0.75), (2.4, 0.3, 18, 0.5), (1.45, 0.14, 2.5, 0.12), (0.7, 0.04, 20, 0.4)]):
            ridge = level + swell * noise((1, 1024), grain, seed) + 0.03 * noise((1, 1024), 2, seed + 9)
            view = blend(view, blend(land, horizon, np.array(haze)), smoothstep(0.03, -0.03, z - ridge))
        finish = Finish(material=Material("outdoors", textures.picture(view), unlit=True))

        middle = np.array([(DOOR_LEFT + DOOR_RIGHT) / 2, HALF, 0])
        shares = np.linspace(0, 1, segments + 1)
        rim = [middle + reach * X @ rotation(Z, 180 * share) for share in shares]
        mesh = polygon(rim, Finish(apron), facing=Z)
        for a, b, u0, u1 in zip(rim, rim[1:], shares, shares[1:]):
            mesh += polygon([a, b, b + Z * height, a + Z * height], finish, [(u0, 0.004), (u1, 0.004), (u1, 0.996), (u0, 0.996)], middle - a)
        return mesh

    def baked(self):
        """Everything without a texture, as batches with their light in the vertex colours."""
        result = batches(self.steelwork() + (self.banners() if self.theme.ceremonial else Mesh()))
        for prop, yaw, along, out, turn in self.furnishings:
            shaded = baking.Occluder(prop).shade(prop)
            result += raster.placed(raster.placed(shaded, turn, (along, HALF - out, 0)), yaw)
        for batch in result:
            shape = 0.78 + 0.3 * batch.normals @ unit((0.25, -0.55, 0.8))
            batch.colours = batch.colours * self.light(batch.points, batch.normals) * shape[:, None] * 1.55
        return result

    def batches(self):
        """In the scene's coordinates, near things first so that what they hide is not shaded."""
        shell = batches(self.glowing() + self.floor() + Mesh(face for yaw in WALL_YAWS for face in self.wall(yaw)) + self.outdoors())
        plain = self.baked() + [batch for batch in shell if not batch.material.texture]
        merged = [baking.merged(plain, Material("fittings", unlit=True))] + [batch for batch in shell if batch.material.texture]
        return raster.placed(merged, studio.VEHICLE_YAW - 180, (0, 0, studio.FLOOR))

    def nodes(self):
        light = studio.HANGAR_LIGHT
        environment = {"keyDirection": unit(light.key_direction).tolist(), "keyColor": light.key, "skyColor": light.sky,
                       "groundColor": light.ground, "fogColor": self.theme.fog, "fogDensity": studio.FOG_DENSITY}
        hall = Node("hall", {None: self.batches()}, extras={"environment": environment, "sounds": ["ambient/hangar/hall"]})
        spawn = Node("spawn", translation=(*studio.VEHICLE_PLACE, studio.FLOOR), yaw=studio.VEHICLE_YAW,
                     scale=studio.VEHICLE_SCALE, extras={"properties": {"type": {"string": "spawnpoint"}}})
        return [hall, spawn]
