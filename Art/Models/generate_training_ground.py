"""Writes the pictures for the choice of a tutorial vehicle: an empty field, and each nation's first vehicle to set on it."""
import pathlib
import sys

import numpy as np

from Models import generate_key_art as dusk
from Models import raster, textures
from Models.mesh import Z, rotation, unit
from Models.vehicle import VehicleModel
from Roster import roster

INPUTS = ["Art/Models/baking.py", "Art/Models/fittings.py", "Art/Models/generate_key_art.py", "Art/Models/gltf.py",
          "Art/Models/hull.py", "Art/Models/mesh.py", "Art/Models/raster.py", "Art/Models/running_gear.py",
          "Art/Models/studio.py", "Art/Models/styles.py", "Art/Models/textures.py", "Art/Models/turret.py",
          "Art/Models/vehicle.py", "Art/Roster/*.toml", "Art/Roster/roster.py"]

FOLDER = "UI/Login/Training"
FIELD_SIZE = (1024, 660)  # the lower part of the key art's view, which lifts the horizon
VEHICLE_SIZE = (720, 400)
SUPERSAMPLING = 3
HEADING = 222
CAMERA = raster.Camera(np.array([0, -14.0, 2.6]), np.array([0, 0, 0.85]), 27)


def field():
    canvas = raster.Canvas(dusk.WIDTH, dusk.HEIGHT, dusk.CAMERA, dusk.DUSK, (dusk.HAZE, 0.0085))
    canvas.colour[:] = np.dstack([dusk.sky(), np.ones((dusk.HEIGHT, dusk.WIDTH))])
    canvas.draw(dusk.country())
    height = dusk.WIDTH * FIELD_SIZE[1] // FIELD_SIZE[0]
    return textures.picture(canvas.colour[-height:, :, :3])


def portrait(vehicle):
    model = VehicleModel(vehicle)
    shadow = model.shadow(unit(np.add(dusk.DUSK.key_direction, (0, 0, 0.9))) @ rotation(Z, -HEADING))
    canvas = raster.Canvas(*(side * SUPERSAMPLING for side in VEHICLE_SIZE), CAMERA, dusk.DUSK)
    canvas.draw(raster.placed(model.assembled(8, 4) + shadow, HEADING))
    return canvas.image()


if __name__ == "__main__":
    output = pathlib.Path(sys.argv[1])
    raster.save_sprite(field(), output, f"{FOLDER}/Field", FIELD_SIZE)
    for vehicle in roster.load().vehicles:
        if vehicle.level == 1:
            raster.save_sprite(portrait(vehicle), output, f"{FOLDER}/{vehicle.nation.name}", VEHICLE_SIZE)
