"""The look of a map's ground: its painted texture, the grain laid over it up close, and the land that goes on beyond
the battlefield's edge up to a ring of hills against the sky."""
import math

import numpy as np
from PIL import Image

from Models.mesh import Batch, Material

GROUND_TEXTURE = 512  # a side of the painted ground: 1.17 m a texel over 600 m; the grain gives the finer detail
DETAIL_TEXTURE = 256
DETAIL_REPEATS = 120  # over the map's side: one repeat of the grain every 5 m
FAR_TEXTURE = 256
FAR_METRES = 90.0  # one repeat of the land beyond the edge, outwards
FAR_REPEATS_AROUND = 40  # repeats of it round the map: 60 m apart at the edge, 70 to 95 m over the hills
LIT_BRIGHTNESS = 1.45  # what the sky and the sun add to flat ground at noon; the paint is darkened by it

# The ground kinds as they are painted, each a few shades that noise mixes: (base, second, third).
SHADES = {
    "ground": ((0.40, 0.45, 0.24), (0.55, 0.51, 0.33), (0.50, 0.43, 0.30)),  # grass, dry grass, bare earth
    "sand": ((0.75, 0.68, 0.51), (0.68, 0.60, 0.44), (0.82, 0.76, 0.61)),
    "stone": ((0.50, 0.47, 0.41), (0.40, 0.38, 0.34), (0.58, 0.55, 0.49)),  # rocky ground, grass between
    "snow": ((0.90, 0.92, 0.96), (0.78, 0.82, 0.90), (0.95, 0.96, 0.98)),
}


def fractal(size, seed, roughness=1.8, lowest=1):
    """Noise that repeats seamlessly, of mean 0 and spread 1: coarse swells with finer ones over them."""
    random = np.random.default_rng(seed)
    spectrum = np.fft.fft2(random.standard_normal((size, size)))
    frequencies = np.fft.fftfreq(size) * size
    radius = np.hypot(*np.meshgrid(frequencies, frequencies))
    spectrum *= np.where(radius >= lowest, np.maximum(radius, 1) ** -roughness, 0)
    field = np.real(np.fft.ifft2(spectrum))
    return (field - field.mean()) / max(field.std(), 1e-9)


def smoothstep(low, high, values):
    t = np.clip((np.asarray(values, float) - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def paint(kind, variety, patches):
    """A kind's colour at each texel, from two noise fields in -1..1-ish."""
    base, second, third = (np.array(shade) for shade in SHADES[kind])
    colour = base + (second - base) * smoothstep(-0.2, 1.2, variety)[..., None]
    return colour + (third - colour) * (0.8 * smoothstep(0.8, 1.9, patches))[..., None]


def ground_texture(description, heights, layers, half):
    """The painted ground, row 0 in the north: each kind in its shades, blended over a few metres where kinds meet,
    darker in hollows and along the shore."""
    size = GROUND_TEXTURE
    axis = (np.arange(size) + 0.5) / size * 2 * half - half
    x, y = np.meshgrid(axis, axis[::-1])
    samples = heights.shape[0]
    gx = np.clip((x + half) / (2 * half) * (samples - 1), 0, samples - 1.001)
    gy = np.clip((y + half) / (2 * half) * (samples - 1), 0, samples - 1.001)
    ix, iy = gx.astype(int), gy.astype(int)
    fx, fy = gx - ix, gy - iy
    height = ((heights[iy, ix] * (1 - fx) + heights[iy, ix + 1] * fx) * (1 - fy) +
              (heights[iy + 1, ix] * (1 - fx) + heights[iy + 1, ix + 1] * fx) * fy)
    step = 2 * half / (samples - 1)
    slope_y, slope_x = np.gradient(heights, step)
    slope = np.hypot(slope_x, slope_y)[iy, ix]

    seed = sum(map(ord, str(description["ground"]) + str(description["hills"])))
    wobble = fractal(size, seed + 1, 1.6, 3) * 6.0  # metres by which the borders of kinds wander
    variety, patches, speckle = fractal(size, seed + 2, 1.7, 2), fractal(size, seed + 3, 1.3, 6), fractal(size, seed + 4, 0.6, 40)

    weights = {kind: np.zeros((size, size)) for kind in layers}
    weights[layers[0]] += 1.0
    if "stone" in layers:
        weights["stone"] = 0.8 * smoothstep(0.26, 0.44, slope + wobble * 0.02)
    if "sand" in layers:
        sand = np.zeros((size, size))
        for cx, cy, radius in description["sand"]:
            sand = np.maximum(sand, smoothstep(radius + 8, radius - 8, np.hypot(x - cx, y - cy) + wobble))
        sand = np.maximum(sand, smoothstep(description["water"] + 1.6, description["water"] + 0.6, height + wobble * 0.05))
        weights["sand"] = np.maximum(weights["sand"], sand)
    if "snow" in layers and layers[1] == "snow":  # a snowy layer lies on the higher ground
        weights["snow"] = smoothstep(description["ground"] + 10, description["ground"] + 18, height + wobble)

    # Where grass grows, the ground beneath is greener and the bare patches give way.
    lush = np.zeros((size, size))
    for cx, cy, radius, _ in description["grass"]:
        lush = np.maximum(lush, smoothstep(radius + 10, radius - 6, np.hypot(x - cx, y - cy) + wobble))
    picture = paint(layers[0], variety - 1.2 * lush, patches - 2 * lush)
    for kind in layers[1:]:
        if kind in weights and kind != layers[0]:
            picture += (paint(kind, variety, patches) - picture) * weights[kind][..., None]
    # Hollows and the wet shore darker, the grain of small stones and tufts over all.
    hollow = np.clip(description["water"] + 2.5 - height, 0, 2.5) / 2.5
    picture *= (1 - 0.25 * hollow)[..., None]
    picture *= (1 + 0.06 * np.clip(speckle, -2, 2))[..., None]
    picture = np.clip(picture / LIT_BRIGHTNESS, 0, 1)
    return Image.fromarray((picture * 255 + 0.5).astype("u1"), "RGB")


def detail_texture():
    """Mid-grey grain that doubles as a multiplier: pebbles, blades and clods, seamless."""
    size = DETAIL_TEXTURE
    grain = 0.55 * fractal(size, 71, 0.9, 8) + 0.45 * fractal(size, 72, 1.5, 2)
    blades = np.clip(fractal(size, 73, 0.4, 60), 0, None)  # bright specks of dry blades and small stones
    value = 0.5 + 0.09 * np.clip(grain, -2.5, 2.5) + 0.06 * np.clip(blades - 1.2, 0, 2)
    value += 0.5 - value.mean()
    tint = np.stack([value * 1.01, value, value * 0.98], -1)
    return Image.fromarray((np.clip(tint, 0, 1) * 255 + 0.5).astype("u1"), "RGB")


def far_texture(kind):
    """The land beyond the edge, seen from afar: the first kind's main shade with a little of its second in broad,
    soft drifts, and a mottle of crowns and shrubs a few metres across, seamless. Kept gentle, since it repeats."""
    size = FAR_TEXTURE
    base, second, _ = (np.array(shade) for shade in SHADES[kind])
    drift = 0.3 * smoothstep(-1.0, 2.0, fractal(size, 81, 2.0, 1))
    picture = base + (second - base) * drift[..., None]
    crowns = smoothstep(-0.2, 1.4, fractal(size, 82, 1.1, 12))
    picture = picture * (0.9 + 0.2 * crowns)[..., None]
    picture = picture * (1 + 0.05 * np.clip(fractal(size, 83, 0.6, 30), -2, 2))[..., None]
    return Image.fromarray((np.clip(picture / LIT_BRIGHTNESS, 0, 1) * 255 + 0.5).astype("u1"), "RGB")


# The land beyond: rings outwards from the landscape's edge, each (distance from the edge in metres, the share of
# the edge's 768 drawn vertices that it keeps). The first matches the landscape's outermost drawn row vertex for vertex;
# the hills, from 30 m out, keep a vertex every 17 m or so round the map and a ring every 25 m outwards, enough for
# their summits and saddles.
SKIRT_RINGS = [(0, 1), (12, 2), (30, 4), (55, 4), (80, 4), (105, 4), (130, 4), (155, 4), (180, 4), (205, 4), (230, 4),
               (255, 4), (285, 4), (320, 4), (360, 8), (420, 8)]
ROUNDNESS = 4.0  # the outer rings are rounded squares, |x|^4 + |y|^4 = r^4, so that no crease runs out from a corner
ROUNDING_MARGIN = 5.0  # metres by which a ring still clears the landscape's corners
CORNER_SPACING = 0.6  # the least distance beyond the corners of a ring, for each metre that it lies beyond the sides
FOOTHILLS = (60.0, 210.0)  # metres beyond the edge between which single hills stand before the range
FOOTHILL_SPACING = 110.0  # metres round the map between two of them, on average
RANGE_FROM, RANGE_UP = 100.0, 235.0  # where the range behind them begins to rise, and where it stands at its height:
# near enough that from the far corner of the map it still stands within the camera's sight, 1,100 m
RANGE_LOWEST = 104.0  # metres: its saddles, above any camera over the highest ground, so that the land hides all below
# the horizon
RANGE_SUMMITS = (15.0, 65.0)  # how far its summits rise above the saddles
RANGE_CLIMB = 20.0  # metres that the land climbs further behind the summits, up to the last ring
HAZE_LIFT = 0.6  # how far the normals of the land beyond lean towards the sky, which softens its light and shade
TREE_LINE = 88.0  # metres up to which the hills beyond are wooded


def edge_loop(samples, step):
    """The drawn vertices of the landscape's edge, counter-clockwise from the south-west corner: (column, row)."""
    last = samples - 1
    south = [(i, 0) for i in range(0, last, step)]
    east = [(last, i) for i in range(0, last, step)]
    north = [(last - i, last) for i in range(0, last, step)]
    west = [(0, last - i) for i in range(0, last, step)]
    return south + east + north + west


def ring_places(inner, half, distance):
    """The places of a ring `distance` beyond the edge, one along the bearing of each of the edge's vertices: on the
    square itself at the edge, then on ever rounder squares, each as round as it may be and still clear the
    landscape's corners."""
    if distance == 0:
        return inner.copy()
    size = half + distance
    # The corner of a rounded square of power p lies at size * 2^(1/2 - 1/p) from the middle along the diagonal; the
    # rings keep apart there as they do along the sides.
    corner = half * math.sqrt(2) + max(ROUNDING_MARGIN, CORNER_SPACING * distance)
    clearance = math.log2(corner / size)
    power = ROUNDNESS if clearance <= 0.5 - 1 / ROUNDNESS else 1 / max(0.5 - clearance, 1e-3)
    power = min(power, 64.0)
    bearing = inner / np.linalg.norm(inner, axis=1, keepdims=True)
    reach = size / (np.abs(bearing[:, 0]) ** power + np.abs(bearing[:, 1]) ** power) ** (1 / power)
    return bearing * reach[:, None]


def summits(seed, count, half, band, heights, radii):
    """Single rises at random bearings, each (x, y, height, radius), between `band` metres beyond the edge."""
    random = np.random.default_rng(seed)
    bearings = (np.arange(count) + random.uniform(-0.35, 0.35, count)) * 2 * math.pi / count + random.uniform(0, 6.3)
    out = random.uniform(*band, count)
    rises = []
    for bearing, beyond, height, radius in zip(bearings, out, random.uniform(*heights, count),
                                               random.uniform(*radii, count)):
        # Beyond the square's edge along the bearing: the edge lies at `half` over the larger of |cos| and |sin|.
        reach = half / max(abs(math.cos(bearing)), abs(math.sin(bearing))) + beyond
        rises.append((reach * math.cos(bearing), reach * math.sin(bearing), height, radius))
    return np.array(rises)


def smooth_max(a, b, softness):
    """The larger of the two, rounded off over `softness` metres where they meet, so that no crease runs there."""
    h = np.clip(0.5 + 0.5 * (a - b) / softness, 0, 1)
    return b + (a - b) * h + softness * h * (1 - h)


def rises_at(rises, x, y, softness=16.0):
    """Rounded rises, each a bell with a broad foot; where two overlap, the higher with a smooth fold between."""
    dx = x[:, None] - rises[None, :, 0]
    dy = y[:, None] - rises[None, :, 1]
    bells = rises[None, :, 2] * np.exp(-(dx * dx + dy * dy) / (2 * (rises[None, :, 3] / 2.2) ** 2))
    # A soft maximum: the bells' sum weighted towards the higher, as smooth as each of them.
    weights = np.exp((bells - bells.max(axis=1, keepdims=True)) / softness)
    return (bells * weights).sum(axis=1) / weights.sum(axis=1) + 0.15 * bells.sum(axis=1)


def skirt(description, heights, quantum, half, far_land, draw_step, height_at):
    """Four batches, one for each side, that carry the ground on beyond the edge: level with the landscape at the
    edge, then the map's own swells, single wooded hills, and behind them a range of summits that stands above every
    camera. `quantum` turns the stored samples back into metres exactly as the game does."""
    samples = heights.shape[0]
    cell = 2 * half / (samples - 1)
    loop = edge_loop(samples, draw_step)
    count = len(loop)
    seed = int(description["ground"] * 7 + len(description["hills"]) * 13 + description["roughness"] * 100)
    inner = np.array([(-half + c * cell, -half + r * cell) for c, r in loop])
    edge_heights = np.array([quantum(heights[r, c]) for c, r in loop])
    perimeter = 2 * math.pi * (half + np.mean(FOOTHILLS))
    foothills = summits(seed, int(perimeter / FOOTHILL_SPACING), half, FOOTHILLS, (14.0, 50.0), (80.0, 150.0))
    peaks = summits(seed + 1, 26, half, (RANGE_UP - 10, RANGE_UP + 60), RANGE_SUMMITS, (110.0, 220.0))

    rings = []
    for distance, keep in SKIRT_RINGS:
        picks = np.arange(0, count + 1, keep) % count
        places = ring_places(inner[picks], half, distance)
        ground = np.array([height_at(px, py) for px, py in places])
        x, y = places[:, 0], places[:, 1]
        near = ground + (edge_heights[picks] - ground) * (1 - smoothstep(0, 30, distance))
        lowland = near + rises_at(foothills, x, y) * smoothstep(FOOTHILLS[0] - 30, FOOTHILLS[0] + 20, distance)
        climb = RANGE_CLIMB * smoothstep(RANGE_UP, SKIRT_RINGS[-1][0], distance)
        # The range's flank rises the same all round, and its summits are whole hills on it, whose feet spread
        # down it, so that it is neither a wall nor striped from top to bottom by their outlines.
        flank = (RANGE_LOWEST + climb) * smoothstep(RANGE_FROM, RANGE_UP, distance)
        mountains = flank + rises_at(peaks, x, y) * smoothstep(RANGE_FROM - 60, RANGE_FROM + 40, distance)
        z = smooth_max(lowland, mountains + 0.3 * np.minimum(lowland, mountains), 12.0)
        if distance == 0:
            z = edge_heights[picks]  # exactly the landscape's, so that no seam opens
        rings.append((picks, places, z))

    points, triangles, sides, first = [], [], [], []
    for picks, places, z in rings:
        first.append(len(points))
        for (px, py), pz in zip(places, z):
            points.append((px, py, pz))
    points = np.array(points, float)
    for (low, high), start_low, start_high in zip(zip(rings, rings[1:]), first, first[1:]):
        ratio = (len(low[0]) - 1) // (len(high[0]) - 1)
        for j in range(len(high[0]) - 1):
            b0, b1 = start_high + j, start_high + j + 1
            a = [start_low + j * ratio + k for k in range(ratio + 1)]
            side = int(low[0][j * ratio]) * 4 // count
            # A fan from the outer pair to the inner run, counter-clockwise seen from above.
            for k in range(ratio):
                triangles.append((a[k], b0 if k < (ratio + 1) // 2 else b1, a[k + 1]))
                sides.append(side)
            middle = a[(ratio + 1) // 2]
            triangles.append((middle, b0, b1))
            sides.append(side)
    triangles = np.array(triangles)

    # Smooth normals from the faces around each point.
    corners = points[triangles]
    faces = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    normals = np.zeros_like(points)
    for corner in range(3):
        np.add.at(normals, triangles[:, corner], faces)
    # A ring closes where it began, on a point of its own: both take the light of the faces on either side.
    for start, (picks, _, _) in zip(first, rings):
        closing = start + len(picks) - 1
        normals[start] = normals[closing] = normals[start] + normals[closing]
    normals /= np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-9)
    distance_out = np.zeros(len(points))
    for (distance, _), start, (picks, _, _) in zip(SKIRT_RINGS, first, rings):
        distance_out[start:start + len(picks)] = distance
    colours = far_colours(points, normals, distance_out, seed)
    # Far off, the air softens light and shade: the hills' normals lean towards the sky, the further the more.
    normals[:, 2] += HAZE_LIFT * smoothstep(40, RANGE_UP, distance_out)
    normals /= np.linalg.norm(normals, axis=1, keepdims=True)
    # The texture is laid round the rings and up the slopes, as the land runs, so that a steep face is not striped
    # by one row of it drawn out from foot to top; round the map it repeats a whole number of times.
    around = np.concatenate([np.linspace(0, 1, len(picks)) for picks, _, _ in rings])
    up = np.hypot(points[:, 0], points[:, 1]) + points[:, 2]
    uvs = np.stack([around * FAR_REPEATS_AROUND, up / FAR_METRES], 1)

    batches = []
    sides = np.array(sides)
    for side in range(4):
        chosen = triangles[sides == side]
        used = np.unique(chosen)
        remap = np.full(len(points), -1)
        remap[used] = np.arange(len(used))
        batches.append(Batch(far_land, points[used], normals[used], colours[used], uvs[used], remap[chosen],
                             points[used]))
    return batches


def far_colours(points, normals, distance_out, seed):
    """What grows beyond the edge, as a tint of the far texture: open fields of greener and drier grass near the
    edge, with copses here and there; woods over the hills up to a tree line that rises and falls along them; above
    it the summits' thin grass and stone."""
    x, y, z = points[:, 0], points[:, 1], points[:, 2]
    random = np.random.default_rng(seed + 2)
    phases = random.uniform(0, 2 * math.pi, 8)

    def waves(scale, turn=0):
        return (np.sin(x * 0.9 / scale + phases[turn] + np.cos(y * 0.7 / scale + phases[turn + 1])) *
                np.cos(y * 1.1 / scale + phases[turn + 2] + 0.8 * np.sin(x * 0.6 / scale + phases[turn + 3])))

    fields = 0.5 + 0.5 * waves(45.0)
    open_land = np.array([1.06, 1.0, 0.84]) + np.array([-0.12, 0.02, 0.14]) * fields[:, None]
    copses = smoothstep(0.45, 0.75, waves(38.0, 2) + 0.3 * waves(15.0, 4)) * smoothstep(25, 50, distance_out) * \
        smoothstep(45, 30, z)
    # A tree line that wavers a little along the slopes, so that a steep face shows wood below and open slopes above.
    tree_line = TREE_LINE + 10 * waves(60.0, 1) + 6 * waves(21.0, 3)
    woods = smoothstep(tree_line + 6, tree_line - 6, z) * smoothstep(40, 90, distance_out) * \
        (0.75 + 0.25 * smoothstep(-0.6, 0.2, waves(33.0, 2)))
    wooded = np.maximum(copses, woods)
    forest = np.array([0.36, 0.5, 0.38]) * (0.88 + 0.12 * (0.5 + 0.5 * waves(23.0, 4)))[:, None]
    colours = open_land + (forest - open_land) * wooded[:, None]
    bare = smoothstep(tree_line + 15, tree_line + 55, z) * (0.55 + 0.45 * (0.5 + 0.5 * waves(31.0)))
    fell = np.array([1.0, 0.98, 0.88])
    return colours + (fell - colours) * bare[:, None]


FAR_LAND = "far_land"


def far_material(kind):
    return Material(FAR_LAND, texture=far_texture(kind), metres=FAR_METRES)
