"""What stands on a map: houses and halls with their walls, roofs and windows; pines, birches, bushes and grass."""
import math

import numpy as np
from PIL import Image, ImageDraw

from Maps.land import fractal
from Models.mesh import Batch, Finish, Material, Mesh, lathe, polygon, rgb, rod

TILE = 128  # texels of one bay of a facade, and of a repeat of a roof


def picture(array):
    return Image.fromarray((np.clip(array, 0, 1) * 255 + 0.5).astype("u1"), "RGB")


def rough(colour, size, seed, amount):
    """A flat colour with a little seamless grain."""
    grain = fractal(size, seed, 0.9, 4)
    return np.asarray(colour, float) * (1 + amount * np.clip(grain, -2, 2))[..., None]


def window(draw, box, frame, glass, panes=(2, 2)):
    """A window in a facade tile: its frame, its panes, and the sky's reflection across the glass."""
    left, top, right, bottom = box
    draw.rectangle(box, fill=frame)
    inset = 3
    columns, rows = panes
    width, height = (right - left - inset * (columns + 1)) / columns, (bottom - top - inset * (rows + 1)) / rows
    for column in range(columns):
        for row in range(rows):
            x0 = left + inset + column * (width + inset)
            y0 = top + inset + row * (height + inset)
            draw.rectangle((x0, y0, x0 + width, y0 + height), fill=glass)
            draw.polygon([(x0, y0 + height * 0.55), (x0 + width * 0.55, y0), (x0 + width * 0.8, y0),
                          (x0, y0 + height * 0.85)], fill=tuple(min(255, c + 38) for c in glass))


def house_facade():
    """Two tiles side by side, each a bay of one storey: plaster with a window, and plaster with the door."""
    wall = rough((0.86, 0.80, 0.68), TILE, 11, 0.04)
    image = picture(np.concatenate([wall, wall], 1))
    draw = ImageDraw.Draw(image)
    for left in (0, TILE):
        draw.rectangle((left, 0, left + TILE, 7), fill=(196, 186, 166))  # the cornice of the storey
    window(draw, (34, 34, 94, 92), (232, 228, 218), (58, 74, 92))
    draw.rectangle((30, 92, 98, 98), fill=(150, 142, 128))  # the sill
    for side in (22, 95):  # shutters
        draw.rectangle((side, 34, side + 11, 92), fill=(88, 104, 78))
    door = (TILE + 40, 30, TILE + 88, TILE)
    draw.rectangle(door, fill=(226, 220, 206))
    draw.rectangle((door[0] + 4, door[1] + 4, door[2] - 4, door[3]), fill=(104, 70, 44))
    for x in range(door[0] + 12, door[2] - 4, 8):
        draw.line((x, door[1] + 4, x, door[3]), fill=(84, 56, 36))
    draw.rectangle((door[2] - 14, 82, door[2] - 10, 88), fill=(210, 190, 120))  # the handle
    return image


def hall_facade():
    """Two tiles of a works hall, each a bay of the whole wall: brick under a band of tall windows, and a gate."""
    size = TILE
    rows = np.arange(size)[:, None] * np.ones((1, 2 * size))
    columns = np.ones((size, 1)) * np.arange(2 * size)[None, :]
    course = (rows // 6).astype(int)
    mortar = (rows % 6 == 0) | (((columns + 6 * (course % 2)) % 12) == 0)
    brick = rough((0.62, 0.36, 0.27), size, 21, 0.07)
    brick = np.concatenate([brick, brick[:, ::-1]], 1)
    image = picture(np.where(mortar[..., None], np.array((0.70, 0.66, 0.60)), brick))
    draw = ImageDraw.Draw(image)
    for left in (0, size):
        draw.rectangle((left, 0, left + size, 5), fill=(96, 92, 88))  # the eaves' board
    window(draw, (18, 18, size - 18, 70), (70, 78, 82), (52, 66, 80), panes=(4, 3))
    draw.rectangle((14, 70, size - 14, 75), fill=(120, 112, 104))
    gate = (size + 14, 26, 2 * size - 14, size)
    draw.rectangle(gate, fill=(74, 84, 80))
    for x in range(gate[0] + 6, gate[2], 10):
        draw.line((x, gate[1], x, gate[3]), fill=(58, 66, 64), width=2)
    draw.line((gate[0], gate[1] + 50, gate[2], gate[1] + 50), fill=(58, 66, 64), width=3)
    return image


def tiles_roof():
    """Courses of clay tiles, staggered, each a little different."""
    size = TILE
    random = np.random.default_rng(31)
    image = Image.new("RGB", (size, size))
    draw = ImageDraw.Draw(image)
    course, width = size // 8, size // 8
    for row in range(8):
        for column in range(-1, 9):
            x = column * width + (width // 2 if row % 2 else 0)
            shade = random.uniform(0.85, 1.1)
            fill = tuple(int(c * shade) for c in (150, 74, 52))
            draw.rectangle((x, row * course, x + width - 1, (row + 1) * course - 1), fill=fill)
            draw.line((x, (row + 1) * course - 2, x + width - 1, (row + 1) * course - 2), fill=(90, 44, 32))
    return image


def metal_roof():
    """Corrugated sheets, the ribs across the slope."""
    size = TILE
    columns = np.arange(size)[None, :] * np.ones((size, 1))
    ribs = 0.5 + 0.5 * np.cos(columns / size * 2 * math.pi * 10)
    colour = rough((0.46, 0.50, 0.52), size, 41, 0.05) * (0.86 + 0.2 * ribs)[..., None]
    seams = (np.arange(size) % 64 < 2)[:, None]
    return picture(np.where(seams[..., None], colour * 0.8, colour))


def masonry():
    """Rough-cut stones in courses, mortar between them."""
    size = TILE
    random = np.random.default_rng(51)
    image = Image.new("RGB", (size, size), (118, 112, 100))
    draw = ImageDraw.Draw(image)
    height = size // 6
    for row in range(6):
        x = -random.integers(0, 20)
        while x < size:
            width = int(random.integers(18, 34))
            shade = random.uniform(0.82, 1.12)
            fill = tuple(int(c * shade) for c in (164, 158, 144))
            box = (x + 1, row * height + 1, x + width - 2, (row + 1) * height - 2)
            draw.rectangle(box, fill=fill)
            if x + width > size:  # seamless: what leaves on the right comes in on the left
                draw.rectangle((box[0] - size, box[1], box[2] - size, box[3]), fill=fill)
            x += width
    grain = rough((1.0, 1.0, 1.0), size, 52, 0.06)
    return picture(np.asarray(image, float) / 255 * grain)


def concrete():
    """Cast concrete: the marks of the boards it was poured against, stains running down."""
    size = TILE
    colour = rough((0.66, 0.65, 0.62), size, 61, 0.05)
    rows = np.arange(size)[:, None]
    colour = np.where((rows % 32 < 1)[..., None], colour * 0.82, colour)
    stains = np.clip(fractal(size, 62, 1.2, 6)[0:1, :], 0, None) * 0.05
    return picture(colour * (1 - stains * (rows / size))[..., None])


def material(name, **more):
    return Material(name, **more)


MASONRY = Finish(WHITE := (1.0, 1.0, 1.0), material("stone", texture=masonry(), metres=2.0))
CONCRETE = Finish((0.72, 0.71, 0.68), material("concrete", texture=concrete(), metres=2.5))
SLIT = Finish(rgb("#1d2226"), material("bunker_slit"))


# Each style: its facade and roof, the bay it repeats, how steep its roof rises over the half span, and how it opens.
HOUSE_STYLE = {"facade": material("house_facade", texture=house_facade()),
               "roof": material("roof_tiles", texture=tiles_roof(), metres=2.0),
               "bay": 3.0, "storey": 3.0, "pitch": 0.75, "overhang": 0.45, "chimney": True}
HALL_STYLE = {"facade": material("hall_facade", texture=hall_facade()),
              "roof": material("roof_metal", texture=metal_roof(), metres=4.0),
              "bay": 5.0, "storey": None, "pitch": 0.22, "overhang": 0.3, "chimney": False}
CHIMNEY = Finish(rgb("#8a5a48"), material("chimney"))


def solid(corners, finish, uvs=None):
    """A closed six-sided solid from its bottom four corners and its top four, in the same order round; each face is
    turned to look outwards. `uvs` are those of the top face."""
    corners = np.asarray(corners, float)
    centre = corners.mean(0)
    sides = [(0, 3, 2, 1), (4, 5, 6, 7)] + [(i, (i + 1) % 4, (i + 1) % 4 + 4, i + 4) for i in range(4)]
    mesh = Mesh()
    for number, face in enumerate(sides):
        points = corners[list(face)]
        mesh += polygon(points, finish, None if uvs is None or number != 1 else uvs, facing=points.mean(0) - centre)
    return mesh


def walls(width, length, eaves, style, door_side):
    """The body up to the eaves, closed: each wall cut into bays and storeys, each with its tile of the facade."""
    finish = Finish(WHITE, style["facade"])
    storeys = 1 if style["storey"] is None else max(1, round(eaves / style["storey"]))
    mesh = Mesh()
    hx, hy = width / 2, length / 2
    sides = [((-hx, -hy), (1, 0), width), ((hx, -hy), (0, 1), length), ((hx, hy), (-1, 0), width),
             ((-hx, hy), (0, -1), length)]
    for number, ((x0, y0), (ax, ay), span) in enumerate(sides):
        bays = max(1, round(span / style["bay"]))
        for bay in range(bays):
            a, b = span * bay / bays, span * (bay + 1) / bays
            for storey in range(storeys):
                low, high = eaves * storey / storeys, eaves * (storey + 1) / storeys
                door = number == door_side and storey == 0 and bay == bays // 2
                u = 0.5 if door else 0.0
                quad = [(x0 + ax * a, y0 + ay * a, low), (x0 + ax * b, y0 + ay * b, low),
                        (x0 + ax * b, y0 + ay * b, high), (x0 + ax * a, y0 + ay * a, high)]
                mesh += polygon(quad, finish, [(u, 1), (u + 0.5, 1), (u + 0.5, 0), (u, 0)])
    top = [(-hx, -hy, eaves), (hx, -hy, eaves), (hx, hy, eaves), (-hx, hy, eaves)]
    mesh += polygon(top, finish, [(0.01, 0.3)] * 4) + polygon(
        [(x, y, 0) for x, y, _ in reversed(top)], finish, [(0.01, 0.3)] * 4)
    return mesh


def gables_and_roof(width, length, eaves, style):
    """The gable ends in the facade's plaster, and two slabs of roof over them that reach past the walls."""
    along_x = width >= length  # the ridge runs along the longer side
    span, reach = (length, width) if along_x else (width, length)
    half = span / 2
    rise = style["pitch"] * half
    wall_finish, roof_finish = Finish(WHITE, style["facade"]), Finish(WHITE, style["roof"])

    def place(a, s, z):
        """From (along the ridge, across it, up) to the house's axes."""
        return (a, s, z) if along_x else (s, a, z)

    plaster = [(0.02, 0.5)] * 3
    mesh = Mesh()
    # The gable prism, flush with the walls; its slopes lie under the roof.
    prism_low = [place(-reach / 2, -half, eaves), place(reach / 2, -half, eaves), place(reach / 2, half, eaves),
                 place(-reach / 2, half, eaves)]
    ridge = [place(-reach / 2, 0, eaves + rise), place(reach / 2, 0, eaves + rise)]
    for end, sign in ((0, -1), (1, 1)):
        triangle = [prism_low[0 if end == 0 else 1], prism_low[3 if end == 0 else 2], ridge[end]]
        mesh += polygon(triangle, wall_finish, plaster, facing=place(sign, 0, 0))
    for slope, sign in (([prism_low[0], prism_low[1], ridge[1], ridge[0]], -1),
                        ([prism_low[2], prism_low[3], ridge[0], ridge[1]], 1)):
        mesh += polygon(slope, wall_finish, [(0.02, 0.5)] * 4, facing=place(0, sign, 1))
    mesh += polygon(prism_low, wall_finish, [(0.02, 0.5)] * 4, facing=(0, 0, -1))

    overhang, thickness = style["overhang"], 0.22
    drop = overhang * rise / half
    a0, a1 = -reach / 2 - overhang, reach / 2 + overhang
    slope_length = math.hypot(half + overhang, rise + drop) / style["roof"].metres
    for sign in (-1, 1):
        eave_edge, ridge_edge = (sign * (half + overhang), eaves - drop), (0.0, eaves + rise + 0.05)
        top = [place(a0, eave_edge[0], eave_edge[1] + thickness), place(a1, eave_edge[0], eave_edge[1] + thickness),
               place(a1, ridge_edge[0], ridge_edge[1] + thickness), place(a0, ridge_edge[0], ridge_edge[1] + thickness)]
        bottom = [place(a0, eave_edge[0], eave_edge[1]), place(a1, eave_edge[0], eave_edge[1]),
                  place(a1, ridge_edge[0], ridge_edge[1]), place(a0, ridge_edge[0], ridge_edge[1])]
        width_uv = (a1 - a0) / style["roof"].metres
        mesh += solid(bottom + top, roof_finish, [(0, slope_length), (width_uv, slope_length), (width_uv, 0), (0, 0)])
    return mesh, rise


def building(width, length, height, hall):
    """A house (plaster, tiles, shutters and a chimney) or a works hall (brick, metal, a band of windows and a gate),
    standing on its origin; `height` is that of the ridge. Closed solids all, for the collision world."""
    style = HALL_STYLE if hall else HOUSE_STYLE
    half = min(width, length) / 2
    rise = style["pitch"] * half
    eaves = max(2.6, height - rise)
    door_side = 0 if width >= length else 1
    body = walls(width, length, eaves, style, door_side)
    roof, rise = gables_and_roof(width, length, eaves, style)
    mesh = body + roof
    if style["chimney"]:
        along_x = width >= length
        x, y = (width * 0.22, half * 0.4) if along_x else (half * 0.4, length * 0.22)
        low, high = eaves + rise * 0.4, eaves + rise + 1.0
        corners = [(x - 0.35, y - 0.35, low), (x + 0.35, y - 0.35, low), (x + 0.35, y + 0.35, low),
                   (x - 0.35, y + 0.35, low)]
        mesh += solid(corners + [(cx, cy, high) for cx, cy, _ in corners], CHIMNEY)
    return mesh, eaves + rise


def is_hall(width, length, height):
    return max(width, length) >= 16 or height >= 9


def leaves():
    """Small leaves overlapping every way, in several greens, dark between them: the skin of a leafy clump."""
    size = 64
    random = np.random.default_rng(71)
    image = Image.new("RGB", (size, size), (40, 58, 32))
    draw = ImageDraw.Draw(image)
    for _ in range(140):
        x, y = random.uniform(0, size, 2)
        length, width, angle = random.uniform(5, 9), random.uniform(2.2, 3.6), random.uniform(0, math.pi)
        shade = random.uniform(0.75, 1.25)
        fill = tuple(int(min(255, c * shade)) for c in (78, 112, 58))
        along = np.array([math.cos(angle), math.sin(angle)])
        across = np.array([-along[1], along[0]])
        for dx in (-size, 0, size):  # seamless: each leaf also where it wraps round
            for dy in (-size, 0, size):
                centre = np.array([x + dx, y + dy])
                corners = [centre + along * length / 2, centre + across * width / 2, centre - along * length / 2,
                           centre - across * width / 2]
                draw.polygon([tuple(corner) for corner in corners], fill=fill)
    return image


# Plants. Colours are display values; each tier or blob a little different, as light falls through a crown.
TRUNK = Finish(rgb("#5a4330"), material("pine_trunk"))
LEAF = Finish(rgb("#2e5a2f"), material("pine_leaf"))
BIRCH_TRUNK = Finish(rgb("#e2ddd2"), material("birch_trunk"))
BIRCH_LEAF = Finish(rgb("#5e8a36"), material("birch_leaf"))
BUSH_TRUNK = Finish(rgb("#4d3b28"), material("bush_trunk"))
BUSH_LEAF = Finish(rgb("#c2d0b4"), material("bush_leaf", texture=leaves(), metres=0.45))
GRASS = material("grass")


def pine(scale, sides):
    """A trunk under three tiers of boughs, darker below."""
    trunk = lathe([(0.28, 0), (0.2, 4.0)], TRUNK, sides)
    tiers = [(2.4, 2.4, 5.6, 0.82), (1.9, 4.6, 7.8, 0.94), (1.3, 6.8, 10.8, 1.06)]
    crown = Mesh()
    for radius, low, high, shade in tiers:
        crown += lathe([(0.5, low - 0.2), (radius, low + 0.3), (radius * 0.55, (low + high) / 2 + 0.6),
                        (0.05, high)], LEAF.shade(shade), sides)
    return list(trunk + crown)


def birch(scale, sides):
    """A pale trunk and a loose crown of three lobes hanging low about it, lighter on top."""
    trunk = lathe([(0.24, 0), (0.15, 7.5)], BIRCH_TRUNK, sides)
    crown = lathe([(0.4, 2.6), (2.2, 3.6), (2.5, 5.4), (1.7, 7.6), (0.1, 9.2)], BIRCH_LEAF, sides)
    lobes = Mesh()
    for (x, y, z, size), shade in zip([(2.0, -0.8, 4.4, 1.4), (-1.9, 1.1, 5.0, 1.2), (0.5, 1.8, 6.8, 1.1)],
                                      (0.85, 1.0, 1.15)):
        lobes += lathe([(0.2, 0), (1.2 * size, 0.6 * size), (1.0 * size, 1.5 * size), (0.1, 2.0 * size)],
                       BIRCH_LEAF.shade(shade), max(4, sides - 2)).moved(x, y, z - size)
    return list(trunk + crown + lobes)


# A bush's leafy clumps: (x, y, z of the clump's foot, size, shade). A loose dome of them over its stems, the lower
# and inner darker, as the crown shades them, the upper ones lit.
BUSH_CLUMPS = [(0.0, 0.0, 0.7, 0.6, 1.1), (0.55, 0.25, 0.42, 0.52, 1.0), (-0.5, 0.4, 0.38, 0.5, 0.95),
               (0.1, -0.6, 0.32, 0.5, 0.92), (-0.35, -0.35, 0.55, 0.46, 1.04), (0.75, -0.35, 0.12, 0.42, 0.8),
               (-0.8, -0.1, 0.1, 0.44, 0.76), (0.25, 0.75, 0.1, 0.4, 0.82)]
BUSH_STEMS = [(0.5, 0.2), (-0.45, 0.35), (0.05, -0.55), (-0.3, -0.3)]  # where the stems reach the crown


def bush():
    """Stems fanning out of the ground under a loose crown of leafy clumps, each a little different in size, tilt
    and green: a shrub, not a lump."""
    random = np.random.default_rng(61)
    stems = Mesh()
    for x, y in BUSH_STEMS:
        stems += rod((x * 0.15, y * 0.15, 0.0), (x, y, 0.5), 0.045, BUSH_TRUNK, 3)
    clumps = Mesh()
    for x, y, z, size, shade in BUSH_CLUMPS:
        wide, tall = size * random.uniform(0.9, 1.15), size * random.uniform(0.85, 1.1)
        profile = [(0.3 * wide, 0.0), (1.0 * wide, 0.45 * tall), (0.8 * wide, 1.05 * tall), (0.2 * wide, 1.4 * tall)]
        colour = np.asarray(BUSH_LEAF.colour) * shade * (1 + random.uniform(-0.06, 0.06, 3))
        clump = lathe(profile, Finish(colour, BUSH_LEAF.material), 6)
        clump = clump.turned((1, 0, 0), random.uniform(-18, 18)).turned((0, 0, 1), random.uniform(0, 60))
        clumps += clump.moved(x, y, z)
    return list(stems + clumps)


BLADES = 8  # a tuft's blades, each one triangle seen from both sides
# Base colours of tufts, before the light of the sky and the sun, which about doubles them at the tips.
GRASS_GREENS = [(0.25, 0.33, 0.12), (0.30, 0.36, 0.13), (0.36, 0.37, 0.17), (0.27, 0.30, 0.13)]
SCRUB_SHARE = 0.08  # of the tufts, low shrubs instead


def grass_batches(places, seed):
    """Tufts at (x, y, z) places: blades fanned out from a dark base to a pale tip, and here and there a low shrub of
    leafy lumps. The normals point up, so that grass takes the light as the ground beneath does."""
    random = np.random.default_rng(seed)
    points, colours, triangles = [], [], []
    for x, y, z in places:
        base_colour = np.array(GRASS_GREENS[random.integers(len(GRASS_GREENS))]) * random.uniform(0.9, 1.1)
        if random.uniform() < SCRUB_SHARE:
            size = random.uniform(0.5, 0.9)
            for angle in np.linspace(0, 2 * math.pi, 5, endpoint=False) + random.uniform(0, 1):
                cx, cy = x + 0.4 * size * math.cos(angle), y + 0.4 * size * math.sin(angle)
                top = (cx, cy, z + size * random.uniform(0.7, 1.1))
                ring = [(cx + 0.45 * size * math.cos(angle + k * 2.1), cy + 0.45 * size * math.sin(angle + k * 2.1),
                         z + 0.05) for k in range(3)]
                start = len(points)
                points += ring + [top]
                colours += [base_colour * 0.55] * 3 + [base_colour * 1.1]
                triangles += [(start, start + 1, start + 3), (start + 1, start + 2, start + 3),
                              (start + 2, start, start + 3)]
            continue
        for blade in range(BLADES):
            angle = random.uniform(0, 2 * math.pi)
            lean = random.uniform(0.2, 0.5)
            tall = random.uniform(0.5, 0.95)
            side = (-math.sin(angle) * 0.07, math.cos(angle) * 0.07)
            root = (x + math.cos(angle) * 0.1, y + math.sin(angle) * 0.1, z)
            tip = (root[0] + math.cos(angle) * lean, root[1] + math.sin(angle) * lean, z + tall)
            start = len(points)
            points += [(root[0] - side[0], root[1] - side[1], z), (root[0] + side[0], root[1] + side[1], z), tip]
            colours += [base_colour * 0.6, base_colour * 0.6, np.minimum(base_colour * 1.3, 1)]
            triangles += [(start, start + 1, start + 2), (start, start + 2, start + 1)]
    points = np.array(points, float)
    normals = np.tile((0.0, 0.0, 1.0), (len(points), 1))
    return [Batch(GRASS, points, normals, np.array(colours), np.zeros((len(points), 2)), np.array(triangles), points)]
