"""What stands in a hangar. Every prop stands on the origin, with its front towards -y."""
import numpy as np

from Models.mesh import X, Y, Z, Finish, Mesh, block, lathe, loft, outline, rgb, rod, slab

STEEL, DARK_STEEL, BRASS = Finish(rgb("#8A949B")), Finish(rgb("#3B444C")), Finish(rgb("#D9AE55"))
WOOD, RUBBER, CANVAS = Finish(rgb("#A98556")), Finish(rgb("#26282B")), Finish(rgb("#77775A"))
OLIVE, RED, BLUE = Finish(rgb("#63704A")), Finish(rgb("#B5493A")), Finish(rgb("#42688A"))
AMBER, CHALK = Finish(rgb("#EBA63C")), Finish(rgb("#DDE2E2"))


def box(width, length, height, finish, x=0.0, y=0.0, z=0.0, bevel=0.0):
    return block(width, length, height, finish, bevel, underside=z > 1.5).moved(x, y, z)


def legs(width, length, height, thickness, finish):
    return Mesh(face for x in (-width / 2, width / 2) for y in (-length / 2, length / 2)
                for face in box(thickness, thickness, height, finish, x, y))


def crate(size, finish=WOOD):
    batten = finish.shade(0.78)
    mesh = box(size, size, size, finish) + legs(size - 0.08, size - 0.08, size + 0.015, 0.13, batten)
    for z in (0, size - 0.1):
        mesh += loft([outline(size / 2 + 0.015, -size / 2 - 0.015, size / 2 + 0.015, height) for height in (z, z + 0.11)],
                     batten, (False, False))
    return mesh + box(size * 0.36, size + 0.02, size * 0.14, DARK_STEEL, z=size * 0.45)


def crate_stack():
    return (crate(1.35) + crate(1.1, OLIVE).turned(Z, 12).moved(1.45, -0.2)
            + crate(0.95).turned(Z, -17).moved(0.05, 0, 1.35))


def ammunition_boxes():
    one = box(1.3, 0.5, 0.34, OLIVE, bevel=0.04) + box(0.3, 0.52, 0.1, AMBER, z=0.1)
    mesh = box(1.5, 1.25, 0.14, WOOD.shade(0.8))
    for y, layers in ((0.3, 3), (-0.3, 2)):
        for layer in range(layers):
            mesh += one.turned(Z, 3 * (-1) ** layer).moved(0, y, 0.14 + 0.34 * layer)
    return mesh


def drum(finish):
    profile = [(0.33, 0), (0.33, 0.36), (0.345, 0.38), (0.345, 0.6), (0.33, 0.62), (0.33, 0.98)]
    return lathe(profile, [finish, finish, CHALK.shade(0.85), finish, finish, finish.shade(0.85)], 10, caps=(False, True))


def drums(*finishes):
    places = [(0, 0), (0.74, 0.1), (0.32, -0.64), (-0.7, -0.25)]
    return Mesh(face for finish, place in zip(finishes, places) for face in drum(finish).moved(*place))


def wheel_stack(count):
    wheel = lathe([(0.48, 0), (0.48, 0.2), (0.39, 0.22), (0.34, 0.15), (0.1, 0.2)], [RUBBER, RUBBER, OLIVE, OLIVE, STEEL],
                  12, caps=(False, True))
    return Mesh(face for i in range(count) for face in wheel.moved(0.05 * np.sin(i * 2.4), 0.05 * np.cos(i * 1.7), 0.23 * i))


def shelves(seed):
    random = np.random.default_rng(seed)
    mesh = legs(3.0, 0.8, 2.9, 0.09, BLUE)
    for z in (0.2, 1.1, 2.0):
        mesh += box(3.0, 0.86, 0.09, AMBER.shade(0.85), z=z)
        for x in (-1.08, -0.36, 0.36, 1.08):
            if random.random() < 0.8:
                finish = (WOOD, OLIVE, STEEL, CANVAS)[random.integers(4)]
                mesh += box(random.uniform(0.42, 0.66), 0.6, random.uniform(0.3, 0.68), finish, x, 0, z + 0.09)
    return mesh


def workbench():
    mesh = legs(2.6, 0.75, 0.9, 0.09, DARK_STEEL) + box(2.9, 0.95, 0.1, WOOD, z=0.9)
    mesh += box(0.8, 0.8, 0.7, RED, 0.85, z=0.18) + box(2.9, 0.06, 1.2, DARK_STEEL.shade(1.3), y=0.45, z=1.0)
    mesh += box(0.22, 0.4, 0.24, BLUE, -1.1, -0.25, 1.0, 0.05) + box(0.55, 0.26, 0.22, RED, 0.3, 0, 1.0, 0.04)
    for i, x in enumerate(np.linspace(-1.2, 1.2, 9)):
        length = 0.3 + 0.09 * (i * 3 % 5)
        mesh += box(0.07, 0.04, length, CHALK.shade(0.8), x, 0.4, 2.05 - length)
    return mesh


def tool_trolley():
    mesh = legs(0.8, 0.4, 0.14, 0.1, RUBBER) + box(1.0, 0.58, 0.9, RED, z=0.14) + box(1.06, 0.64, 0.04, RUBBER, z=1.04)
    return mesh + Mesh(face for z in (0.32, 0.54, 0.72, 0.88) for face in box(0.8, 0.03, 0.035, CHALK, y=-0.3, z=z))


def lockers():
    one = box(0.6, 0.55, 2.0, BLUE) + box(0.36, 0.02, 0.2, BLUE.shade(0.55), y=-0.28, z=1.55) + box(0.04, 0.03, 0.2, CHALK, 0.2, -0.28, 0.95)
    return Mesh(face for i in range(4) for face in one.moved((i - 1.5) * 0.63))


def shell_rack():
    shell = lathe([(0.085, 0), (0.08, 0.72), (0.065, 0.76), (0.06, 0.98), (0.005, 1.2)], [BRASS, BRASS, DARK_STEEL, RED, RED],
                  6, caps=(False, False))
    mesh = box(1.9, 0.6, 0.14, DARK_STEEL) + legs(1.8, 0.5, 0.62, 0.06, DARK_STEEL) + box(1.86, 0.05, 0.06, DARK_STEEL, y=-0.25, z=0.56)
    return mesh + Mesh(face for x in np.linspace(-0.72, 0.72, 7) for face in shell.moved(x, 0, 0.14))


def engine():
    mesh = box(1.5, 0.7, 0.55, STEEL.shade(0.85), bevel=0.08) + lathe([(0.36, 0.75), (0.36, 0.9)], DARK_STEEL, 10, X).moved(z=0.32)
    for side in (-1, 1):
        bank = box(1.35, 0.3, 0.42, STEEL) + box(1.3, 0.26, 0.1, RED, z=0.42, bevel=0.04)
        mesh += bank.turned(X, 30 * side).moved(0, -0.14 * side, 0.45)
    return mesh


def gantry():
    """A hoist that holds an engine over its trestle."""
    span, height = 1.9, 3.3
    frame = box(0.2, 1.9, 0.16, AMBER, span, z=0.12) + rod((span, 0, 0.2), (span, 0, height), 0.12, AMBER)
    for y in (-0.85, 0.85):
        frame += rod((span, y, 0.25), (span, 0, 1.7), 0.05, AMBER) + box(0.14, 0.2, 0.13, RUBBER, span, y)
    frame += rod((span, 0, height - 0.7), (span - 0.7, 0, height), 0.05, AMBER)
    mesh = frame.both_sides() + box(2 * span + 0.4, 0.22, 0.3, AMBER, z=height) + box(0.4, 0.34, 0.36, DARK_STEEL, z=height - 0.36)
    mesh += rod((0, 0, height - 0.3), (0, 0, 2.35), 0.025, DARK_STEEL) + rod((0, 0, 2.35), (0.6, 0, 1.7), 0.02, DARK_STEEL).both_sides()
    return mesh + engine().moved(z=0.85) + legs(1.3, 0.7, 0.7, 0.08, BLUE) + box(1.5, 0.85, 0.08, BLUE, z=0.7)


def barrel_rack():
    mesh = Mesh(face for x in (-1.3, 1.3) for face in slab([(-0.55, 0), (0.55, 0), (0.42, 0.6), (-0.42, 0.6)], x - 0.08, x + 0.08, WOOD))
    for y, length in ((-0.22, 4.4), (0.2, 3.8)):
        profile = [(0.15, 0), (0.15, 1.0), (0.1, 1.1), (0.08, length - 0.4), (0.13, length - 0.36), (0.13, length)]
        mesh += lathe(profile, OLIVE, 8, X).moved(-2.0, y, 0.72)
    return mesh


def covered_vehicle():
    """Something new, under a tarpaulin."""
    rings = [outline(1.5, -2.7, 2.7, 0.25, 0.35), outline(1.42, -2.6, 2.6, 1.25, 0.3), outline(0.95, -1.6, 0.9, 1.55, 0.4),
             outline(0.72, -1.2, 0.55, 2.15, 0.3), outline(0.4, -0.8, 0.2, 2.28, 0.2)]
    mesh = loft(rings, [CANVAS.shade(0.9), CANVAS, CANVAS.shade(1.08), CANVAS, CANVAS], (False, True))
    mesh += box(0.5, 4.4, 0.3, RUBBER, 1.1).both_sides()
    return (mesh + lathe([(0.12, 0.4), (0.07, 1.4), (0.06, 3.3)], OLIVE, 8, Y).moved(z=1.85)).turned(Z, 90)


def cone():
    return box(0.4, 0.4, 0.04, RUBBER) + lathe([(0.16, 0.04), (0.11, 0.3), (0.08, 0.45), (0.03, 0.7)], [AMBER, CHALK, AMBER, AMBER], 8)


def gas_bottles():
    def bottle(finish):
        return lathe([(0.14, 0), (0.14, 1.25), (0.05, 1.42), (0.05, 1.55)], [finish, CHALK, BRASS, BRASS], 8, caps=(False, True))

    return bottle(BLUE) + bottle(RED).moved(0.32) + bottle(BLUE).moved(0.14, -0.28)


def trophy():
    """A gilded shell on a plinth."""
    shell = lathe([(0.2, 0.9), (0.19, 1.75), (0.15, 1.82), (0.14, 2.15), (0.01, 2.6)], BRASS, 10, caps=(False, False))
    return box(0.95, 0.95, 0.14, BRASS.shade(0.8)) + box(0.8, 0.8, 0.76, DARK_STEEL, z=0.14, bevel=0.05) + shell


def catwalk(length, height, finish):
    """A gallery along a wall at y = 0, with stairs down from its left end."""
    depth, steps = 1.3, 12
    mesh = box(length, depth, 0.16, DARK_STEEL, y=-depth / 2, z=height - 0.16)
    for x in np.linspace(-length / 2, length / 2, round(length / 1.5) + 1):
        mesh += rod((x, -depth, height), (x, -depth, height + 1), 0.035, finish)
        mesh += rod((x, 0, height - 1), (x, -depth + 0.1, height - 0.16), 0.04, DARK_STEEL)
    top, foot = np.array([-length / 2, -depth, height]), np.array([-length / 2 - height * 1.15, -depth, 0])
    for rise in (0.5, 1.0):
        mesh += rod(top + Z * rise, top + X * length + Z * rise, 0.035, finish) + rod(foot + Z * rise, top + Z * rise, 0.035, finish)
    for share in (0, 0.5):
        mesh += rod(foot + (top - foot) * share, foot + (top - foot) * share + Z, 0.035, finish)
    for step in range(1, steps):
        x, _, z = foot + (top - foot) * step / steps
        mesh += box(0.34, depth, 0.05, STEEL.shade(0.75), x, -depth / 2, z)
    return mesh + rod(foot, top - Z * 0.1, 0.08, DARK_STEEL)
