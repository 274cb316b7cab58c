"""Writes every vehicle's live, wrecked and armour model, and its icons."""
import multiprocessing
import os
import pathlib
import sys

os.environ["OPENBLAS_NUM_THREADS"] = "1"  # the vehicles are spread over the cores already

import numpy as np

from Models import raster, studio
from Models.gltf import write_scene
from Models.vehicle import VehicleModel
from Roster import roster

INPUTS = ["Art/Models/baking.py", "Art/Models/fittings.py", "Art/Models/gltf.py", "Art/Models/hull.py",
          "Art/Models/mesh.py", "Art/Models/raster.py", "Art/Models/running_gear.py", "Art/Models/studio.py",
          "Art/Models/styles.py", "Art/Models/textures.py", "Art/Models/turret.py", "Art/Models/vehicle.py",
          "Art/Roster/*.toml", "Art/Roster/roster.py"]

BIG_ICON, SMALL_ICON = (256, 160), (144, 90)
SUPERSAMPLING = 4


def icon(model):
    """Seen as in the garage, but from lower down. A small vehicle is drawn smaller, though not to scale."""
    shape = raster.placed(model.assembled(), studio.VEHICLE_YAW)
    shadow = raster.placed(model.shadow(), studio.VEHICLE_YAW)
    width, height = (side * SUPERSAMPLING for side in BIG_ICON)
    camera = raster.Camera(np.array([17.5, -14.5, 6.4]), np.array([0, 0, 1.1]), 20)

    points = camera.project(np.concatenate([batch.points for batch in shape]), width, height)
    across = points[:, 0] / points[:, 2] / width
    metres_across = 2 * np.linalg.norm(camera.position) * np.tan(np.radians(camera.field_of_view / 2))
    right = np.array([14.5, 17.5, 0]) / np.hypot(14.5, 17.5)
    camera.target = camera.target + right * metres_across * ((across.min() + across.max()) / 2 - 0.5)
    camera.field_of_view *= np.ptp(across) / (0.6 + 0.055 * model.vehicle.level)

    canvas = raster.Canvas(width, height, camera, studio.HANGAR_LIGHT)
    canvas.draw(shape + shadow)
    # The shadow fades out before it meets the sprite's edge.
    rows, columns = (np.clip(np.minimum(np.arange(n), np.arange(n)[::-1]) / 70, 0, 1) for n in (height, width))
    canvas.colour *= np.where(canvas.nearness > 0, 1, np.outer(rows, columns) * 0.8)[..., None]
    return canvas.image()


def write_vehicle(vehicle, output):
    model = VehicleModel(vehicle)
    write_scene(output / "3d" / vehicle.model_path, model.live_nodes())
    write_scene(output / "3d" / vehicle.wreck_path, model.wreck_nodes())
    write_scene(output / "3d" / vehicle.armour_path, model.armour_nodes())
    picture = icon(model)
    raster.save_sprite(picture, output, vehicle.big_icon, BIG_ICON)
    raster.save_sprite(picture, output, vehicle.small_icon, SMALL_ICON)


if __name__ == "__main__":
    with multiprocessing.Pool() as pool:
        pool.starmap(write_vehicle, [(vehicle, pathlib.Path(sys.argv[1])) for vehicle in roster.load().vehicles], 1)
