"""Wheels, suspension and track of a vehicle's right side. Level 0 is the finest."""
import math
from typing import NamedTuple

import numpy as np

from Models.mesh import X, Mesh, block, lathe, polygon, slab
from Models.styles import DARK, RUBBER, STEEL

LINK_LENGTH = 0.17


class Wheel(NamedTuple):
    y: float
    z: float
    radius: float
    toothed: bool = False
    inset: float = 0.0  # behind the outer row


class RunningGear:
    def __init__(self, vehicle, livery):
        self.livery = livery
        self.outer = vehicle.hull.width / 2
        self.inner = self.outer - vehicle.chassis.track_width
        self.top = vehicle.track_height
        self.thickness = 0.05 + vehicle.hull.length * 0.006

        room = self.top - 2 * self.thickness
        end_radius = room * 0.32
        end_y = vehicle.hull.length / 2 - self.thickness - end_radius
        end_z = self.top - self.thickness - end_radius
        driven_in_front = livery.style.suspension != "large"
        self.end_wheels = [Wheel(end_y, end_z, end_radius, driven_in_front),
                           Wheel(-end_y, end_z, end_radius, not driven_in_front)]
        self.road_wheels = self.place_road_wheels(vehicle.chassis.wheels, end_y - end_radius * 0.75, room)
        self.wheels = self.road_wheels + self.end_wheels

    def place_road_wheels(self, count, reach, room):
        kind = self.livery.style.suspension
        pitch = 2 * reach / count
        radius = {"large": min(room * 0.5, pitch * 0.47), "overlapped": min(room * 0.44, pitch * 0.62),
                  "bogies": min(room * 0.29, pitch * 0.42)}[kind]
        places = np.linspace(reach - max(radius, pitch * 0.4), max(radius, pitch * 0.4) - reach, count)
        if kind == "bogies":
            slack = (places[0] - places[1] - 2.15 * radius) / 2
            places[:count // 2 * 2] += np.resize([-slack, slack], count // 2 * 2)
        overlap = kind == "overlapped" and radius > pitch * 0.48
        return [Wheel(y, self.thickness + radius, radius, inset=0.09 * (i % 2) * overlap) for i, y in enumerate(places)]

    def wheel(self, wheel, level):
        trim, r = self.livery.trim, wheel.radius
        face = self.outer - 0.04 - wheel.inset
        back = self.inner + 0.04
        rim = STEEL if wheel.toothed else RUBBER
        if level > 0:
            mesh = lathe([(r, back), (r, face)], [rim, trim.shade(0.7)], 8 if level == 1 else 6, X, (False, True))
        else:
            profile = [(r, back), (r, face), (r * 0.82, face), (r * 0.62, face - 0.05), (r * 0.26, face - 0.04),
                       (r * 0.2, face + 0.025)]
            finishes = [rim, rim.shade(1.2), trim.shade(1.1), trim.shade(0.8), trim, STEEL.shade(1.5)]
            mesh = lathe(profile, finishes, 12 if r > 0.27 else 10, X, (False, True))
            if wheel.toothed:
                mesh += self.teeth(r, face)
        return mesh.moved(0, wheel.y, wheel.z)

    def teeth(self, radius, face):
        x, tip = face + 0.036, radius + self.thickness * 0.8
        tooth = polygon([(x, -0.06, radius * 0.84), (x, 0.06, radius * 0.84), (x, 0.02, tip), (x, -0.02, tip)],
                        STEEL.shade(1.7), facing=X)
        return Mesh(face for turn in range(0, 360, 36) for face in tooth.moved(0.008).turned(X, turn))

    def suspension(self, level):
        """What does not turn: the dark side of the hull behind the wheels, and the bogies or rollers."""
        first, last = self.road_wheels[0], self.road_wheels[-1]
        ceiling = self.top - self.thickness
        mesh = slab([(last.y, last.z), (first.y, first.z), (first.y + first.radius, ceiling), (last.y - last.radius, ceiling)],
                    self.inner - 0.03, self.inner + 0.04, DARK.shade(1.3))
        gap = ceiling - (first.z + first.radius)
        if level > 0 or gap < 0.14:
            return mesh

        face, roller = self.outer - 0.06, min(gap * 0.42, 0.1)
        for front, rear in zip(self.road_wheels[::2], self.road_wheels[1::2]):
            middle = (front.y + rear.y) / 2
            mesh += lathe([(roller, self.inner), (roller, face), (roller * 0.5, face + 0.01)],
                          [RUBBER, RUBBER.shade(1.2), self.livery.trim], 8, X, (False, True)).moved(0, middle, ceiling - roller)
            if self.livery.style.suspension == "bogies":
                peak = ceiling - 2 * roller
                mesh += slab([(rear.y + 0.06, front.z - 0.02), (front.y - 0.06, front.z - 0.02), (middle + 0.09, peak),
                              (middle - 0.09, peak)], face - 0.1, face + 0.035, self.livery.trim.shade(0.9))
        return mesh

    def path(self, step):
        """Points round the wheels as (y, z), each with its outward direction."""
        path = []
        for degrees in range(-90, 270, step):
            for nudge in (-0.01, 0.01):
                probe = np.array([math.cos(math.radians(degrees + nudge)), math.sin(math.radians(degrees + nudge))])
                outward = np.array([math.cos(math.radians(degrees)), math.sin(math.radians(degrees))])
                wheel = max(self.wheels, key=lambda w: probe @ (w.y, w.z) + w.radius)
                point = np.array([wheel.y, wheel.z]) + outward * wheel.radius
                if not path or np.linalg.norm(point - path[-1][0]) > 0.01:
                    path.append((point, outward))
        return path

    def band(self, path):
        """The track along a path, with its texture running along v."""
        mesh, travelled = Mesh(), 0.0
        for (a, out_a), (b, out_b) in zip(path, path[1:]):
            top_a, top_b = a + out_a * self.thickness, b + out_b * self.thickness
            v0, travelled = travelled / LINK_LENGTH, travelled + np.linalg.norm(top_b - top_a)
            v1, outward = travelled / LINK_LENGTH, (0, *(out_a + out_b))
            strips = [((self.inner, top_a, top_b), (self.outer, top_a, top_b), (0, 1), outward, 1.0),
                      ((self.inner, a, b), (self.outer, a, b), (0, 1), np.negative(outward), 0.7),
                      ((self.outer, a, b), (self.outer, top_a, top_b), (0.05, 0.2), X, 1.0),
                      ((self.inner, a, b), (self.inner, top_a, top_b), (0.05, 0.2), -X, 0.8)]
            for (x0, p0, q0), (x1, p1, q1), (u0, u1), facing, shade in strips:
                mesh += polygon([(x0, *p0), (x1, *p1), (x1, *q1), (x0, *q0)], self.livery.track.shade(shade),
                                [(u0, v0), (u1, v0), (u1, v1), (u0, v1)], facing)
        return mesh

    def track(self, level):
        path = self.path((15, 30, 45)[level])
        return self.band(path + path[:1])

    def broken_track(self):
        """The track run off its wheels: flat on the ground, with a loose end thrown ahead."""
        reach = self.end_wheels[0].y
        down = np.array([0.0, -1.0])
        heights = [(-reach, 0), (reach, 0), (reach + 0.4, 0.12), (reach + 0.8, 0), (reach + 1.3, 0)]
        mesh = self.band([(np.array([y, self.thickness + z]), down) for y, z in heights])
        loose = block(self.outer - self.inner, LINK_LENGTH * 2, self.thickness, self.livery.track)
        return mesh + loose.turned((0, 0, 1), 25).moved(self.outer + 0.1, -reach - 0.3)
