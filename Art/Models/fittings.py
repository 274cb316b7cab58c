"""The small things bolted to hulls and turrets. Each stands on the origin."""
from Models.mesh import X, Y, Z, Finish, Mesh, block, lathe, polygon, rgb, rod
from Models.styles import CANVAS, DARK, GLASS, LAMP, RUST, STEEL, WOOD


def hatch(radius, livery):
    lid = lathe([(radius, 0), (radius * 0.88, 0.055)], [livery.trim.shade(0.7), livery.trim.shade(1.1)], 10, caps=(False, True))
    return lid + block(radius * 0.9, 0.07, 0.075, STEEL).moved(0, -radius * 0.85)


def cupola(radius, livery):
    trim = livery.trim
    profile = [(radius, 0), (radius, 0.09), (radius * 0.98, 0.14), (radius * 1.06, 0.15), (radius * 0.75, 0.22)]
    return lathe(profile, [trim, DARK.shade(1.6), trim, trim.shade(1.15), trim], 10, caps=(False, True))


def periscope(livery):
    window = polygon([(-0.06, 0.052, 0.035), (0.06, 0.052, 0.035), (0.06, 0.052, 0.08), (-0.06, 0.052, 0.08)], GLASS, facing=Y)
    return block(0.16, 0.09, 0.1, livery.trim.shade(0.85)) + window


def headlamp(livery):
    lamp = lathe([(0.04, -0.08), (0.09, -0.02), (0.09, 0.04)], [livery.trim, STEEL, LAMP], 8, Y)
    return lamp.moved(z=0.17) + block(0.04, 0.04, 0.1, STEEL)


def grille(width, length, livery):
    mesh = block(width, length, 0.025, DARK)
    slats = max(3, round(length / 0.13))
    for i in range(slats):
        y = (i + 0.5) * length / slats - length / 2
        mesh += polygon([(-width / 2, y - 0.035, 0.03), (width / 2, y - 0.035, 0.03), (width / 2, y + 0.035, 0.055),
                         (-width / 2, y + 0.035, 0.055)], livery.trim.shade(0.95), facing=Z)
    return mesh


def exhaust():
    return lathe([(0.075, 0), (0.075, 0.3)], [RUST, DARK], 6, -Y, (False, True))


def drum(length, radius, finish):
    strap, half = STEEL.shade(0.8), length / 2
    stations = [-half, -half * 0.62, -half * 0.5, half * 0.5, half * 0.62, half]
    return lathe([(radius, y) for y in stations], [finish, strap, finish, strap, finish, finish.shade(1.1)], 8, Y).moved(z=radius * 0.9)


def toolbox(width, length, livery):
    return block(width, length, 0.2, livery.trim.shade(0.92), 0.03) + block(width + 0.02, 0.06, 0.21, STEEL)


def cans(count, livery):
    colours = [livery.trim.shade(0.8), Finish(rgb("#9C4A38")), livery.trim.shade(1.1)]
    return Mesh(face for i in range(count) for face in block(0.3, 0.14, 0.34, colours[i % 3], 0.04).moved(y=i * 0.165))


def bedroll(length):
    return drum(length, 0.12, CANVAS).turned(Z, 90)


def shovel():
    return rod((0, -0.45, 0.03), (0, 0.25, 0.03), 0.022, WOOD) + block(0.15, 0.22, 0.03, STEEL.shade(1.4)).moved(y=0.35)


def aerial(height):
    return block(0.07, 0.07, 0.1, STEEL) + rod((0, 0, 0), (0, -0.1, height), 0.012, STEEL, 3)


def machine_gun():
    return (rod((0, 0, 0), (0, 0, 0.26), 0.03, STEEL) + block(0.08, 0.34, 0.1, DARK.shade(1.8), underside=True).moved(z=0.24)
            + rod((0, 0.1, 0.3), (0, 0.72, 0.35), 0.022, DARK.shade(1.8)))


def ball_mount(livery):
    """A bow machine gun, pointing forward."""
    return (lathe([(0.15, -0.25), (0.15, 0.03), (0.08, 0.12)], livery.trim, 8, Y, (False, True))
            + rod((0, 0.1, 0), (0, 0.38, 0), 0.024, DARK.shade(1.8)))


def emblem(size, livery):
    """The nation's mark in the plane x = 0, facing right."""
    finish = Finish(rgb(livery.style.emblem_colour))
    return Mesh(face for shape in livery.style.emblem
                for face in polygon([(0, y * size, z * size) for y, z in shape], finish, facing=X))
