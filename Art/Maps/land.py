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
FAR_METRES = 90.0  # one repeat of the land beyond the edge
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
    soft drifts, seamless. Kept gentle, since it repeats."""
    size = FAR_TEXTURE
    base, second, _ = (np.array(shade) for shade in SHADES[kind])
    drift = 0.3 * smoothstep(-1.0, 2.0, fractal(size, 81, 2.0, 1))
    picture = base + (second - base) * drift[..., None]
    picture = picture * (1 + 0.06 * np.clip(fractal(size, 83, 0.6, 30), -2, 2))[..., None]
    return Image.fromarray((np.clip(picture / LIT_BRIGHTNESS, 0, 1) * 255 + 0.5).astype("u1"), "RGB")


# The land beyond: rings outwards from the landscape's edge, each (distance from the edge in metres, the share of
# the edge's 768 drawn vertices that it keeps). The first matches the landscape's outermost drawn row vertex for vertex.
SKIRT_RINGS = [(0, 1), (8, 1), (20, 2), (40, 4), (70, 4), (110, 8), (150, 8), (200, 8), (250, 8), (310, 8), (370, 8),
               (430, 8)]
HILLS_FROM, HILLS_UP = 50.0, 220.0  # metres beyond the edge where the hills begin to rise, and where they stand at
# their height: near enough that from the far corner of the map they still stand within the camera's sight, 1,100 m
RIM_CLIMB = 30.0  # metres that the land climbs further behind them
RIM_LOWEST = 100.0  # metres: above any camera over the highest ground, so that the land hides all below the horizon
RIM_SPREAD = 50.0  # how much higher the hills of the rim rise in places


def edge_loop(samples, step):
    """The drawn vertices of the landscape's edge, counter-clockwise from the south-west corner: (column, row)."""
    last = samples - 1
    south = [(i, 0) for i in range(0, last, step)]
    east = [(last, i) for i in range(0, last, step)]
    north = [(last - i, last) for i in range(0, last, step)]
    west = [(0, last - i) for i in range(0, last, step)]
    return south + east + north + west


RIM_SWELLS = (3, 5, 7, 11, 17, 23, 31)  # waves round the compass, the finer ones weaker


def rim_height(angle, seed):
    """The hills' height at the far rim, round the compass: overlapping swells, never below the lowest."""
    rise = sum(math.sin(angle * k + seed * 1.7 * k) * 3 / k for k in RIM_SWELLS)  # within about -2.2 to 2.2
    return RIM_LOWEST + RIM_SPREAD * float(np.clip(0.5 + 0.23 * rise, 0, 1))


def skirt(description, heights, quantum, half, far_land, draw_step, height_at):
    """Four batches, one for each side, that carry the ground on beyond the edge: level with the landscape at the
    edge, then the map's own swells, rising to hills that stand above every camera. `quantum` turns the stored
    samples back into metres exactly as the game does."""
    samples = heights.shape[0]
    cell = 2 * half / (samples - 1)
    loop = edge_loop(samples, draw_step)
    count = len(loop)
    seed = description["ground"]
    inner = np.array([(-half + c * cell, -half + r * cell) for c, r in loop])
    edge_heights = np.array([quantum(heights[r, c]) for c, r in loop])
    outward = inner / np.linalg.norm(inner, axis=1, keepdims=True)

    rings = []
    for distance, keep in SKIRT_RINGS:
        picks = np.arange(0, count + 1, keep) % count
        places = inner[picks] + outward[picks] * distance
        ground = np.array([height_at(px, py) for px, py in places])
        angle = np.arctan2(places[:, 1], places[:, 0])
        ridge = np.array([rim_height(a, seed) for a in angle]) - ground
        rise = smoothstep(HILLS_FROM, HILLS_UP, distance)
        behind = RIM_CLIMB * smoothstep(HILLS_UP, SKIRT_RINGS[-1][0], distance)
        z = ground + (edge_heights[picks] - ground) * (1 - smoothstep(0, 30, distance)) + ridge * rise + behind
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

    # Smooth normals from the faces around each point; the colour darkens the hills' woods and pales with height.
    corners = points[triangles]
    faces = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    normals = np.zeros_like(points)
    for corner in range(3):
        np.add.at(normals, triangles[:, corner], faces)
    normals /= np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-9)
    distance_out = np.zeros(len(points))
    for (distance, _), start, (picks, _, _) in zip(SKIRT_RINGS, first, rings):
        distance_out[start:start + len(picks)] = distance
    # The hills are wooded, darker in belts; the low land before them is open fields of greener and drier grass,
    # broad enough that the texture's repeats do not show.
    belts = smoothstep(-0.4, 0.8, np.sin(points[:, 0] * 0.011 + 1.1) * np.cos(points[:, 1] * 0.013) + 0.2)
    woods = smoothstep(40, 160, distance_out) * (0.55 + 0.45 * belts)
    fields = 0.5 + 0.5 * np.sin(points[:, 0] * 0.021 + np.cos(points[:, 1] * 0.017) * 2) * np.cos(points[:, 1] * 0.019)
    open_land = np.array([1.06, 1.0, 0.86]) + np.array([-0.1, 0.02, 0.12]) * fields[:, None]
    forest = np.array([0.5, 0.62, 0.5])
    colours = open_land + (forest - open_land) * woods[:, None]
    uvs = points[:, :2] / FAR_METRES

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


FAR_LAND = "far_land"


def far_material(kind):
    return Material(FAR_LAND, texture=far_texture(kind), metres=FAR_METRES)
