"""Writes the picture behind the log-in screens: three vehicles at dusk, with the right and the top left calm for forms."""
import pathlib
import sys

import numpy as np

from Models import raster, textures
from Models.mesh import Z, Finish, Mesh, batches, lathe, polygon, rgb, rotation, unit
from Models.studio import Light
from Models.textures import blend, noise, smoothstep
from Models.vehicle import VehicleModel
from Roster import roster

INPUTS = ["Art/Models/baking.py", "Art/Models/fittings.py", "Art/Models/gltf.py", "Art/Models/hull.py",
          "Art/Models/mesh.py", "Art/Models/raster.py", "Art/Models/running_gear.py", "Art/Models/studio.py",
          "Art/Models/styles.py", "Art/Models/textures.py", "Art/Models/turret.py", "Art/Models/vehicle.py",
          "Art/Roster/*.toml", "Art/Roster/roster.py"]

SIZE = (1024, 768)
WIDTH, HEIGHT = 3072, 2304
CAMERA = raster.Camera(np.array([0, -15.0, 2.1]), np.array([0, 0, 3.75]), 50)
HORIZON = 0.655  # of the picture's height
HAZE = rgb("#8F6B5C")
DUSK = Light(key_direction=(-0.62, -0.66, 0.42), key=(1.05, 0.66, 0.33), sky=(0.34, 0.43, 0.6), ground=(0.15, 0.14, 0.16))
# Nation, place, heading, turret's turn.
COLUMN = [(1, (-3.3, -0.3), 219, 10), (0, (3.6, 15.0), 230, 8), (2, (15.5, 30.0), 238, 6)]


def sky():
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32) / HEIGHT
    up = HORIZON - y
    colour = blend(blend(rgb("#B9774E"), rgb("#3D4A5E"), smoothstep(0, 0.3, up)), rgb("#101A26"), smoothstep(0.15, 0.7, up))
    from_sun = np.hypot((x - 0.1) * 0.5, up - 0.06)
    colour = blend(colour, rgb("#FFC46B"), 0.95 * np.exp(-from_sun / 0.15))
    streaks = np.asarray(textures.picture(noise((768, 96), 4, 3) * 0.2 + 0.5).resize((WIDTH, HEIGHT), 3)) / 255
    clouds = smoothstep(0.52, 0.85, streaks) * smoothstep(0.5, 0.1, up)
    colour = blend(colour, blend(rgb("#2A3343"), rgb("#F5A862"), np.exp(-from_sun / 0.35)), clouds * 0.5)
    for seed, (level, swell, grain, tone) in enumerate([(0.085, 0.02, 130, "#6A5C66"), (0.04, 0.013, 80, "#75595A")]):
        ridge = level + swell * noise((1, WIDTH), grain, seed + 4) + 0.002 * noise((1, WIDTH), 14, seed)
        glow = blend(rgb(tone), rgb("#E8A15C"), 0.8 * np.exp(-from_sun / 0.14))
        colour = blend(colour, blend(glow, HAZE, smoothstep(0.07, 0, up)), smoothstep(0.0006, -0.0006, up - ridge))
    return colour


def ground_height(x, y):
    swell = np.sin(x * 0.07 + 1) * np.cos(y * 0.05) + 0.5 * np.sin(x * 0.17 + y * 0.11)
    return swell * 1.6 * smoothstep(30, 70, y)


def country():
    random = np.random.default_rng(2)
    distances = 4 * 1.085 ** np.arange(52)
    grid = np.array([[(across * distance, distance - 15, 0) for across in np.linspace(-0.75, 0.75, 26)] for distance in distances])
    grid[..., :2] += random.uniform(-0.02, 0.02, grid[..., :2].shape) * distances[:, None, None]
    grid[..., 2] = ground_height(grid[..., 0], grid[..., 1]) - random.uniform(0, 0.07, grid.shape[:2])

    mesh = Mesh()
    for near, far in zip(grid, grid[1:]):
        for a, b, c, d in zip(near, near[1:], far[1:], far):
            for corners in ((a, b, c), (a, c, d)):
                mesh += polygon(corners, Finish(rgb("#6F6C48") * random.uniform(0.95, 1.05)), facing=Z)

    for _ in range(170):
        y = random.uniform(48, 150)
        x, size = random.uniform(-0.55, 0.55) * (y + 15), random.uniform(0.7, 1.25)
        if np.sin(x * 0.09 + 2.2) > -0.2:
            profile = np.array([(1.5, 0.3), (0.7, 2.3), (1.15, 2.2), (0.4, 4.0), (0.7, 3.9), (0.02, 6.0)]) * size
            mesh += lathe(profile, Finish(rgb("#33452F")), 6, caps=(False, False)).moved(x, y, ground_height(x, y) - 0.3)
    for _ in range(900):
        y = random.uniform(-8, 18)
        root = np.array([random.uniform(-0.5, 0.5) * (y + 15), y, -0.05])
        for lean in random.normal(0, 0.07, 4):
            blade = [root + (lean - 0.015, 0, 0), root + (lean + 0.015, 0, 0), root + (lean * 2.4, 0.03, random.uniform(0.12, 0.3))]
            mesh += polygon(blade, Finish(rgb("#A39A5C")), facing=(0, -1, 0))
    return batches(mesh)


def column():
    vehicles = roster.load().vehicles
    result = []
    for nation, (x, y), heading, turret_yaw in COLUMN:
        turreted = [v for v in vehicles if v.nation.id == nation and not v.turrets[-1].is_casemate and not v.is_premium]
        model = VehicleModel(max(turreted, key=lambda vehicle: vehicle.level))
        shadow = model.shadow(unit(np.add(DUSK.key_direction, (0, 0, 0.5))) @ rotation(Z, -heading))
        result += raster.placed(model.assembled(turret_yaw, 5) + shadow, heading, (x, y, 0))
    return result


def picture():
    canvas = raster.Canvas(WIDTH, HEIGHT, CAMERA, DUSK, (HAZE, 0.0085))
    canvas.colour[:] = np.dstack([sky(), np.ones((HEIGHT, WIDTH))])
    canvas.draw(country() + column())
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)
    vignette = 0.6 * smoothstep(0.4, 1.05, x / WIDTH) + 0.5 * smoothstep(0.8, 1.05, y / HEIGHT)
    return textures.picture(blend(canvas.colour[..., :3], rgb("#0E1419"), np.minimum(vignette, 0.85)))


if __name__ == "__main__":
    raster.save_sprite(picture(), pathlib.Path(sys.argv[1]), "UI/KeyArt/Background", SIZE)
