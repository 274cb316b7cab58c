"""Writes the pictures behind the marker preview of the settings: the previewed vehicle on open ground, whole or burnt
out, seen from a little above, with its marker's place free above it."""
import pathlib
import sys

import numpy as np

from Models import raster, textures
from Models.mesh import X, Z, Finish, Mesh, batches, polygon, rgb, rotation
from Models.studio import Light
from Models.textures import blend, noise, smoothstep
from Models.turret import gun_mesh
from Models.vehicle import VehicleModel, burnt
from Roster import roster

INPUTS = ["Art/Models/baking.py", "Art/Models/fittings.py", "Art/Models/gltf.py", "Art/Models/hull.py",
          "Art/Models/mesh.py", "Art/Models/raster.py", "Art/Models/running_gear.py", "Art/Models/studio.py",
          "Art/Models/styles.py", "Art/Models/textures.py", "Art/Models/turret.py", "Art/Models/vehicle.py",
          "Art/Roster/*.toml", "Art/Roster/roster.py"]

# The vehicle that the settings preview: nation 2, id 15.
NATION, VEHICLE = 2, 15
SIZE = (640, 480)
SUPERSAMPLING = 2
WIDTH, HEIGHT = SIZE[0] * SUPERSAMPLING, SIZE[1] * SUPERSAMPLING
HORIZON = 0.5  # of the picture's height
HEADING = 145  # the bow towards the viewer, a little to the left
# The vehicle stands in the lower half; the marker floats in the band above it.
CAMERA = raster.Camera(np.array([0, -17.0, 4.2]), np.array([0, 0, 2.4]), 42)
DAY = Light(key_direction=(0.45, -0.55, 0.7), key=(0.8, 0.72, 0.56), sky=(0.5, 0.58, 0.7), ground=(0.3, 0.29, 0.26))
OVERCAST = Light(key_direction=(0.3, -0.4, 0.86), key=(0.42, 0.4, 0.38), sky=(0.42, 0.44, 0.48), ground=(0.22, 0.2, 0.2))
LOOKS = {
    "markerPreviewAlive": (DAY, ("#2B3B4A", "#6F8496", "#A9B6B8"), "#6E7046", (rgb("#8A9AA3"), 0.012)),
    "markerPreviewDead": (OVERCAST, ("#1B2228", "#3C464E", "#5D6366"), "#4F4C3C", (rgb("#4A5258"), 0.016)),
}


def sky(tones):
    top, middle, low = (rgb(tone) for tone in tones)
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32) / HEIGHT
    up = HORIZON - y
    colour = blend(blend(low, middle, smoothstep(0, 0.2, up)), top, smoothstep(0.15, 0.5, up))
    streaks = np.asarray(textures.picture(noise((120, 160), 14, 7) * 0.15 + 0.5).resize((WIDTH, HEIGHT), 3)) / 255
    clouds = smoothstep(0.55, 0.8, streaks)
    colour = blend(colour, low, clouds * smoothstep(0.02, 0.2, up) * 0.35)
    ridge = 0.035 + 0.018 * noise((1, WIDTH), 90, 3)
    return blend(colour, (middle + low) / 2, smoothstep(0.001, -0.001, up - ridge))


def ground(tone):
    """A field with low swells, the vehicle's patch flat."""
    random = np.random.default_rng(5)
    distances = 3 * 1.09 ** np.arange(46)
    grid = np.array([[(across * distance, distance - 12, 0) for across in np.linspace(-0.8, 0.8, 24)]
                     for distance in distances])
    grid[..., :2] += random.uniform(-0.02, 0.02, grid[..., :2].shape) * distances[:, None, None]
    x, y = grid[..., 0], grid[..., 1]
    grid[..., 2] = (np.sin(x * 0.09 + 1) * np.cos(y * 0.06) + 0.4 * np.sin(x * 0.2 + y * 0.13)) * 1.3 * \
        smoothstep(14, 40, np.hypot(x, y))
    mesh = Mesh()
    for near, far in zip(grid, grid[1:]):
        for a, b, c, d in zip(near, near[1:], far[1:], far):
            for corners in ((a, b, c), (a, c, d)):
                mesh += polygon(corners, Finish(rgb(tone) * random.uniform(0.93, 1.07)), facing=Z)
    return batches(mesh)


def wreck(model):
    """As the wreck file has it: burnt, one track thrown, the turret askew and the gun drooping."""
    vehicle = model.vehicle
    turret = vehicle.turrets[-1]
    shape = model.hull.mesh(0) + model.side(0) + (model.side(0, track=False) + model.gear.broken_track()).mirrored()
    upper = model.turret(turret, 0) + gun_mesh(turret, turret.guns[-1].gun, model.livery, 0).turned(X, -9, turret.gun_pivot)
    shape += upper if turret.is_casemate else upper.turned(Z, 38, turret.pivot).moved(z=0.03)
    return burnt(model.occluders[turret.number].shade(shape))


def picture(model, name):
    light, tones, field, fog = LOOKS[name]
    shape = model.assembled(12, 3) if name == "markerPreviewAlive" else wreck(model)
    shadow = model.shadow(np.asarray(light.key_direction) @ rotation(Z, -HEADING))
    canvas = raster.Canvas(WIDTH, HEIGHT, CAMERA, light, fog)
    canvas.colour[:] = np.dstack([sky(tones), np.ones((HEIGHT, WIDTH))])
    canvas.draw(ground(field) + raster.placed(shape + shadow, HEADING))
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)
    vignette = 0.35 * smoothstep(0.55, 1.2, np.hypot(x / WIDTH - 0.5, y / HEIGHT - 0.55) * 2)
    return textures.picture(blend(canvas.colour[..., :3], rgb("#0E1419"), vignette))


if __name__ == "__main__":
    [vehicle] = [v for v in roster.load().vehicles if v.nation.id == NATION and v.id == VEHICLE]
    model = VehicleModel(vehicle)
    for name in LOOKS:
        raster.save_sprite(picture(model, name), pathlib.Path(sys.argv[1]), f"UI/EditorMarkersScreen/{name}", SIZE)
