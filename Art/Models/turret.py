"""Turrets and guns, in vehicle space."""
import math

from Models import fittings
from Models.mesh import X, Y, Z, block, lathe, loft, outline
from Models.styles import DARK, STEEL

# The right half of each plan from the rear to the front, and the sections as (height, width, front, rear):
# all as shares of the turret's box. Every plan has one straight flank, from its third point to its fourth.
PLANS = {
    "dome": [(0.3, -1), (0.78, -0.72), (1, -0.22), (1, 0.22), (0.8, 0.7), (0.36, 1)],
    "plates": [(0.62, -1), (0.86, -0.82), (1, -0.3), (1, 0.3), (0.86, 0.7), (0.66, 1)],
    "cast": [(0.5, -1), (0.74, -0.86), (1, -0.2), (1, 0.36), (0.84, 0.8), (0.48, 1)],
}
SECTIONS = {
    "dome": [(0.06, 0.9, 0.88, 0.86), (0.2, 1, 1, 1), (0.72, 0.86, 0.8, 0.9), (0.93, 0.72, 0.64, 0.76), (1, 0.54, 0.48, 0.6)],
    "plates": [(0.06, 0.98, 0.96, 0.9), (0.14, 1, 0.96, 1), (0.9, 0.85, 0.84, 0.95), (0.96, 0.835, 0.8, 0.94), (1, 0.79, 0.74, 0.9)],
    "cast": [(0.06, 0.86, 0.84, 0.62), (0.26, 1, 0.96, 1), (0.76, 0.94, 0.86, 1), (0.93, 0.85, 0.72, 0.94), (1, 0.72, 0.58, 0.84)],
}


# How much of its box a class's turret fills, as (plan, height), and how far its upper sections are drawn out towards the
# box's edges: a light tank's is small and low, a heavy tank's a big block.
CLASS_FILL = {"lightTank": (0.74, 0.8, 0.0), "mediumTank": (1.0, 1.0, 0.0), "heavyTank": (1.0, 1.0, 0.8)}


def class_sections(vehicle, shape):
    _, _, fullness = CLASS_FILL[vehicle.tank_class]
    return [(height, *(share + (1 - share) * fullness for share in shares)) for height, *shares in SECTIONS[shape]]


def turret_mesh(vehicle, turret, livery, level):
    shape, paint = livery.style.turret_shape, livery.paint
    plan, rise, _ = CLASS_FILL[vehicle.tank_class]
    half_width, half_length = turret.width / 2 * plan, turret.length / 2 * plan

    def ring(height, width, front, rear):
        right = [(x * width * half_width, y * (front if y > 0 else rear) * half_length, height * turret.height * rise)
                 for x, y in PLANS[shape]]
        return right + [(-x, y, z) for x, y, z in reversed(right)]

    sections = class_sections(vehicle, shape)
    if level == 0:
        mesh = loft([ring(*section) for section in sections], [paint.shade(0.8), paint, paint.shade(1.04), paint.shade(1.14), paint])
        mesh += turret_fittings(vehicle, turret, livery, sections)
    else:
        mesh = loft([ring(*sections[i]) for i in (0, 1, 2, 4)], paint)
    if level < 2:
        race = min(half_width, half_length) * 0.8
        mesh += lathe([(race, 0), (race, turret.height * 0.08)], DARK.shade(1.5), 12, caps=(False, False))
    return mesh.moved(*turret.pivot)


def turret_fittings(vehicle, turret, livery, sections):
    plan, rise, _ = CLASS_FILL[vehicle.tank_class]
    half_width, half_length, height = turret.width / 2 * plan, turret.length / 2 * plan, turret.height * rise
    _, roof_width, roof_front, roof_rear = sections[-1]
    roof, rear = half_width * roof_width, -half_length * roof_rear
    radius = min(roof * 0.5, 0.3)
    improved = turret.number > 1 or len(vehicle.turrets) == 1

    commander = fittings.cupola(radius, livery) if improved else fittings.hatch(radius, livery)
    mesh = commander.moved(roof * 0.42, rear * 0.25, height)
    if roof > 0.5:
        mesh += fittings.hatch(radius * 0.8, livery).moved(-roof * 0.5, rear * 0.1, height)
    mesh += fittings.periscope(livery).moved(-roof * 0.35, half_length * roof_front * 0.65, height)
    mesh += fittings.aerial(1.3 if vehicle.tank_class == "lightTank" else 0.9).moved(-roof * 0.4, rear * 0.8, height)

    if improved and livery.style.turret_shape == "cast":
        mesh += fittings.machine_gun().turned(Z, -14).moved(roof * 0.42, rear * 0.25 + radius * 0.7, height + 0.1)
    if improved and livery.style.turret_shape == "plates":
        mesh += block(half_width * 1.1, 0.3, height * 0.55, livery.trim, 0.04, True).moved(0, -half_length - 0.08, height * 0.3)
    elif improved:
        mesh += fittings.bedroll(half_width * 1.05).moved(0, -half_length - 0.04, height * 0.38)

    (low, low_width, *_), (high, high_width, *_) = sections[1:3]
    lean = math.degrees(math.atan2((low_width - high_width) * half_width, (high - low) * height))
    mark = fittings.emblem(min((high - low) * height * 0.42, half_length * 0.19), livery).turned(Y, -lean)
    return mesh + mark.moved((low_width + high_width) / 2 * half_width + 0.012, 0.02, (low + high) / 2 * height).both_sides()


def mantlet(gun, livery, level, in_casemate):
    half = gun.box.high.z
    shape, trim = livery.style.turret_shape, livery.trim
    if in_casemate:
        return lathe([(half, -0.2), (half, 0.16), (half * 0.55, 0.5)], [trim, trim.shade(1.1), trim], 10 if level < 2 else 6, Y)
    if shape == "dome":
        return lathe([(half * 0.7, -half * 1.5), (half, -half * 1.2), (half, half * 1.2), (half * 0.7, half * 1.5)],
                     trim, 10 if level < 2 else 6, X).moved(y=half - 0.2)

    def ring(y, scale):
        cut = half * (0.45 if shape == "cast" else 0.1) * scale
        return [(x, y, z) for x, z, _ in outline(half * 1.5 * scale, -half * scale, half * scale, 0, cut)]

    return loft([ring(-0.2, 1), ring(half * 0.75, 1), ring(half * 1.05, 0.78)], [trim, trim.shade(1.15), trim])


def gun_mesh(turret, gun, livery, level):
    trim, length = livery.trim, gun.length
    radius = 0.022 + gun.calibre * 0.00068
    sleeve = min(0.35 + length * 0.14, length * 0.55)
    stations = [(radius * 1.75, 0, trim), (radius * 1.65, sleeve, trim.shade(1.15)), (radius * 1.15, sleeve + 0.04, trim)]
    if level == 0 and gun.muzzle_brake:
        start, dark = length - radius * 5, STEEL.shade(1.15)
        stations += [(radius, start, dark), (radius * 1.6, start + radius * 0.6, dark), (radius * 1.6, start + radius * 1.8, DARK),
                     (radius * 1.55, start + radius * 3.4, dark), (radius * 1.6, length - radius * 0.4, dark), (radius * 1.2, length, DARK)]
    elif level == 0:
        stations += [(radius * 0.95, length - 0.14, STEEL), (radius * 1.2, length - 0.12, STEEL), (radius * 1.2, length - 0.005, STEEL),
                     (radius * 0.7, length, DARK)]
    else:
        stations += [(radius, length, DARK)]

    mesh = lathe([station[:2] for station in stations], [station[2] for station in stations], (10, 6, 4)[level], Y)
    return (mesh + mantlet(gun, livery, level, turret.is_casemate)).moved(*turret.gun_pivot)
