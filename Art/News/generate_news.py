"""Writes the pictures of the development server's news, one for each of its stories and one for any other: each shows
what its story tells of, with the game's own vehicles in a landscape of the game's."""
import math
import pathlib
import sys

import numpy as np
from PIL import Image, ImageDraw

from Maps import scenery
from Models import raster, textures
from Models.mesh import Z, Finish, Mesh, batches, lathe, polygon, rgb, rotation, unit
from Models.studio import Light
from Models.textures import blend, noise, smoothstep
from Models.vehicle import VehicleModel
from Roster import roster

INPUTS = ["Art/Maps/land.py", "Art/Maps/scenery.py", "Art/Models/baking.py", "Art/Models/fittings.py",
          "Art/Models/gltf.py", "Art/Models/hull.py", "Art/Models/mesh.py", "Art/Models/raster.py",
          "Art/Models/running_gear.py", "Art/Models/studio.py", "Art/Models/styles.py", "Art/Models/textures.py",
          "Art/Models/turret.py", "Art/Models/vehicle.py", "Art/Roster/*.toml", "Art/Roster/roster.py"]

SIZE = (480, 300)  # twice the size at which the feed's pages show them
SUPERSAMPLING = 3
WIDTH, HEIGHT = SIZE[0] * SUPERSAMPLING, SIZE[1] * SUPERSAMPLING
DAY = Light(key_direction=(0.5, -0.55, 0.67), key=(1.0, 0.92, 0.78), sky=(0.52, 0.6, 0.72), ground=(0.3, 0.28, 0.24))
AUTUMN = Light(key_direction=(-0.55, -0.6, 0.58), key=(1.05, 0.78, 0.5), sky=(0.5, 0.52, 0.6), ground=(0.3, 0.24, 0.2))


def vehicle(kind, nation=None, level=None):
    """The roster's vehicle of a class, of the nation and level if given, else the highest that has a turret."""
    chosen = [v for v in roster.load().vehicles
              if v.tank_class == kind and not v.is_premium and not v.turrets[-1].is_casemate
              and (nation is None or v.nation.id == nation) and (level is None or v.level == level)]
    return VehicleModel(max(chosen, key=lambda v: v.level))


def standing(model, light, heading, place, turret=0.0, gun=0.0):
    shadow = model.shadow(unit(np.add(light.key_direction, (0, 0, 0.5))) @ rotation(Z, -heading))
    return raster.placed(model.assembled(turret, gun) + shadow, heading, place)


def sky(top, horizon, level, glow=None):
    """From `top` down to the horizon's haze at `level` (a share of the height), with a sun's glow if given."""
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32) / HEIGHT
    colour = blend(rgb(horizon), rgb(top), smoothstep(level + 0.02, level - 0.5, y))
    if glow is not None:
        (gx, gy), tone = glow
        colour = blend(colour, rgb(tone), 0.7 * np.exp(-np.hypot((x - gx) * 0.6, y - gy) / 0.18))
    # Thin clouds drawn out along the horizon.
    streaks = textures.picture(noise((HEIGHT // 6, WIDTH // 24), 2, 3) * 0.2 + 0.5).resize((WIDTH, HEIGHT), 3)
    streaks = np.asarray(streaks)
    clouds = smoothstep(0.56, 0.76, streaks / 255.0) * smoothstep(level - 0.03, level - 0.3, y)
    return blend(colour, rgb("#F4F1EA"), clouds * 0.35)


def ground(colour, far, seed, height=None):
    """A field from under the camera out to `far` metres, each facet a little different."""
    random = np.random.default_rng(seed)
    height = height or (lambda x, y: 0.6 * np.sin(x * 0.09 + 1) * np.cos(y * 0.06) * smoothstep(25, 60, y))
    distances = 3 * 1.09 ** np.arange(int(math.log(far / 3) / math.log(1.09)) + 1)
    grid = np.array([[(across * d, d - 12, 0) for across in np.linspace(-0.9, 0.9, 28)] for d in distances])
    grid[..., :2] += random.uniform(-0.02, 0.02, grid[..., :2].shape) * distances[:, None, None]
    grid[..., 2] = height(grid[..., 0], grid[..., 1])
    mesh = Mesh()
    for near, farther in zip(grid, grid[1:]):
        for a, b, c, d in zip(near, near[1:], farther[1:], farther):
            for corners in ((a, b, c), (a, c, d)):
                mesh += polygon(corners, Finish(rgb(colour) * random.uniform(0.93, 1.07)), facing=Z)
    return mesh


def tree(colour, size, kind="broad"):
    """A dark trunk under a crown: a pine's three tiers, or a broad tree's round top."""
    trunk = lathe(np.array([(0.16, 0), (0.12, 1.8)]) * size, Finish(rgb("#4A3A2A")), 5)
    if kind == "pine":
        profile = np.array([(1.5, 1.1), (0.7, 2.6), (1.15, 2.5), (0.4, 4.3), (0.7, 4.2), (0.02, 6.2)]) * size
    else:
        profile = np.array([(0.5, 1.5), (1.6, 2.1), (1.9, 3.2), (1.6, 4.5), (0.6, 5.4), (0.02, 5.7)]) * size
    return trunk + lathe(profile, Finish(rgb(colour)), 7)


def grove(random, count, near, far, spread, colours, kind="broad", clear=()):
    """Trees scattered over a band of the view, kept off the places in `clear` ((x, y, radius) each)."""
    mesh = Mesh()
    for _ in range(count):
        y = random.uniform(near, far)
        x = random.uniform(-spread, spread) * (y + 12) / 40
        if any(math.hypot(x - cx, y - cy) < radius for cx, cy, radius in clear):
            continue
        colour = colours[random.integers(len(colours))]
        mesh += tree(colour, random.uniform(0.8, 1.3), kind).moved(x, y, -0.1)
    return mesh


PINES = ["#33452F", "#3B4C32", "#2F4030"]


def pine_country(colour, far, seed, trees, near, spread, clear):
    """Open ground out to `far` metres with pines scattered from `near` to most of the way there."""
    random = np.random.default_rng(seed + 10)
    return batches(ground(colour, far, seed) + grove(random, trees, near, 0.8 * far, spread, PINES, "pine", clear))


def render(camera, light, backdrop, scene, haze):
    canvas = raster.Canvas(WIDTH, HEIGHT, camera, light, haze)
    canvas.colour[:] = np.dstack([backdrop, np.ones((HEIGHT, WIDTH))])
    canvas.draw(scene)
    return canvas.colour[..., :3]


def finish(colour, overlay=None):
    """Down to size, with a soft darkening at the corners; `overlay` draws on the full-size picture."""
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)
    corner = np.hypot(x / WIDTH - 0.5, (y / HEIGHT - 0.5) * 0.8)
    image = textures.picture(colour * (1 - 0.35 * smoothstep(0.35, 0.75, corner))[..., None])
    if overlay is not None:
        overlay(ImageDraw.Draw(image, "RGBA"))
    return image.resize(SIZE, Image.LANCZOS)


def autumn():
    """The autumn season: a medium tank in fresh paint among trees turning red and gold, leaves falling."""
    random = np.random.default_rng(11)
    camera = raster.Camera(np.array([-2.0, -11.5, 2.0]), np.array([0.6, 0, 1.1]), 52)
    leaves = ["#C8662B", "#D9912F", "#A8452A", "#B98A2E", "#7A6A2C"]
    scene = batches(ground("#6E5E3A", 160, 1) + grove(random, 90, 6, 120, 34, leaves, clear=[(0, 0, 8)]))
    scene += standing(vehicle("mediumTank"), AUTUMN, 205, (0, 0, 0), turret=-12, gun=3)
    picture = render(camera, AUTUMN, sky("#5B6E8C", "#E9B47C", 0.5, ((0.15, 0.42), "#FFD08A")), scene,
                     (rgb("#D9A878"), 0.012))

    def falling(draw):
        for _ in range(70):
            x, y = random.uniform(0, WIDTH), random.uniform(0, HEIGHT * 0.9)
            size = random.uniform(6, 14)
            tone = rgb(leaves[random.integers(3)]) * 255
            angle = random.uniform(0, math.pi)
            along = np.array([math.cos(angle), math.sin(angle)]) * size
            across = np.array([-along[1], along[0]]) * 0.45
            centre = np.array([x, y])
            draw.polygon([tuple(centre + along), tuple(centre + across), tuple(centre - along), tuple(centre - across)],
                         fill=tuple(int(c) for c in tone) + (230,))

    return finish(picture, falling)


def salt_flats():
    """The map back in rotation: a pale plain round a lake, a farmhouse and pines, low hills beyond, a tank crossing."""
    random = np.random.default_rng(12)
    camera = raster.Camera(np.array([0.0, -14.0, 5.0]), np.array([0, 20, 1.0]), 56)

    def height(x, y):
        return (1.8 * np.sin(x * 0.05 + 0.5) * np.cos(y * 0.03) + 4 * np.exp(-((x + 60) ** 2 + (y - 150) ** 2) / 2400)
                + 6 * np.exp(-((x - 80) ** 2 + (y - 190) ** 2) / 3600)) * smoothstep(20, 80, y)

    land = ground("#B9A57C", 260, 2, height)
    lake = polygon([(x * 14 + 18, y * 7 + 42, 1.2) for x, y in
                    [(math.cos(a), math.sin(a)) for a in np.linspace(0, 2 * math.pi, 20, endpoint=False)]],
                   Finish(rgb("#4E7E8C")), facing=Z)
    house, _ = scenery.building(11, 8, 6.5, False)
    farm = house.turned(Z, 20).moved(-7, 34, float(height(np.array(-7.0), np.array(34.0))) - 0.2)
    trees = grove(random, 30, 40, 150, 40, PINES, "pine", clear=[(18, 42, 18), (-5, 33, 9)])
    scene = batches(land + lake + farm + trees)
    scene += standing(vehicle("mediumTank", nation=0), DAY, 115, (6, 8, 0), turret=25)
    picture = render(camera, DAY, sky("#4F7FB8", "#DCE5EA", 0.36), scene, (rgb("#DCE2E4"), 0.005))
    return finish(picture)


def aiming():
    """Smoother aiming: an enemy seen through the sniper's sight, the reticle steady on it."""
    camera = raster.Camera(np.array([0.0, -30.0, 2.2]), np.array([0, 40, 1.3]), 16)
    scene = pine_country("#7A7A4A", 300, 3, 70, 50, 30, [(0, 40, 10)])
    scene += standing(vehicle("heavyTank"), DAY, 150, (0, 40, 0), turret=-20)
    picture = render(camera, DAY, sky("#6E93BF", "#D7DFE2", 0.42), scene, (rgb("#CFD8DC"), 0.006))
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)
    lens = np.hypot(x - WIDTH / 2, y - HEIGHT / 2) / (HEIGHT * 0.48)
    picture = picture * (1 - 0.85 * smoothstep(0.92, 1.02, lens))[..., None]

    def reticle(draw):
        cx, cy, r = WIDTH / 2, HEIGHT / 2 + 8, HEIGHT * 0.11
        amber = (242, 163, 58, 255)
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), outline=amber, width=6)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            draw.line((cx + dx * r * 0.45, cy + dy * r * 0.45, cx + dx * r * 2.6, cy + dy * r * 2.6), fill=amber,
                      width=5)
        draw.ellipse((cx - 7, cy - 7, cx + 7, cy + 7), fill=amber)

    return finish(picture, reticle)


def tournament():
    """The squads' tournament: two tanks side by side, and the gold cup between them."""
    camera = raster.Camera(np.array([0.0, -13.0, 2.4]), np.array([0, 0, 1.5]), 58)
    gold = Finish(rgb("#E8B23A"))
    cup = lathe([(0.5, 0), (0.5, 0.15), (0.14, 0.3), (0.12, 0.9), (0.55, 1.3), (0.75, 2.0), (0.8, 2.3)], gold, 16)
    plinth = lathe([(0.8, 0), (0.8, 0.6), (0.6, 0.6)], Finish(rgb("#3A4C59")), 8)
    scene = pine_country("#6F6C48", 200, 4, 80, 25, 36, [(0, 0, 12)]) + batches(plinth.moved(0, -3.5, 0) +
                                                                               cup.moved(0, -3.5, 0.6))
    scene += standing(vehicle("mediumTank", nation=1), DAY, 200, (-4.2, 1.5, 0), turret=-8)
    scene += standing(vehicle("mediumTank", nation=2), DAY, 160, (4.2, 1.5, 0), turret=8)
    picture = render(camera, DAY, sky("#35598C", "#E2C48E", 0.45, ((0.5, 0.4), "#FFE3A0")), scene,
                     (rgb("#D8CDB4"), 0.007))
    return finish(picture)


def news():
    """Any other story: a tank on the move at first light over open country."""
    camera = raster.Camera(np.array([3.0, -12.0, 1.6]), np.array([0, 2, 1.4]), 55)
    scene = pine_country("#76704A", 200, 5, 60, 20, 34, [(0, 0, 9)])
    scene += standing(vehicle("lightTank"), DAY, 230, (0, 0, 0), turret=-15, gun=2)
    picture = render(camera, DAY, sky("#2E4E7A", "#F0C080", 0.5, ((0.8, 0.46), "#FFD890")), scene,
                     (rgb("#DCC7A4"), 0.008))
    return finish(picture)


# Each story's picture by its slug; "news" stands for any other.
PICTURES = {"steel-autumn": autumn, "saltflats-returns": salt_flats, "patch-2-4": aiming,
            "tournament-weekend": tournament, "news": news}

if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1]) / "News"
    folder.mkdir(parents=True, exist_ok=True)
    for slug, draw in PICTURES.items():
        draw().convert("RGB").save(folder / f"{slug}.png")
