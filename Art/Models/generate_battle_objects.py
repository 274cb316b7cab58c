"""Writes the objects that the battle places on a map of its own accord: the flag of each base."""
import pathlib
import sys

from Models.gltf import Node, write_scene
from Models.mesh import Finish, batches, block, rgb, rod

INPUTS = ["Art/Models/generate_battle_objects.py", "Art/Models/gltf.py", "Art/Models/mesh.py"]

POLE = Finish(rgb("#b9b4aa"))
CLOTH = Finish(rgb("#e8e2d0"))
FOOT = Finish(rgb("#5b5750"))


def base_flag():
    """A white flag on a tall pole, seen across the map; its foot stands at the origin."""
    mesh = block(0.9, 0.9, 0.25, FOOT) + rod((0, 0, 0.25), (0, 0, 9.0), 0.09, POLE, sides=8)
    mesh += block(0.06, 2.4, 1.5, CLOTH).moved(0, 1.25, 7.3)
    return Node("base_flag", {None: batches(mesh)})


if __name__ == "__main__":
    write_scene(pathlib.Path(sys.argv[1], "3d/Objects/base_flag/base_flag.sc2"), [base_flag()])
