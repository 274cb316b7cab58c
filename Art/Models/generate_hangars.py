"""Writes the plain and the premium hangar."""
import pathlib
import sys

from Models import hangar
from Models.gltf import write_scene

INPUTS = ["Art/Models/baking.py", "Art/Models/gltf.py", "Art/Models/hangar.py", "Art/Models/mesh.py",
          "Art/Models/props.py", "Art/Models/raster.py", "Art/Models/studio.py", "Art/Models/textures.py"]

HANGARS = {"3d/Maps/hangarlow/hv01.sc2": hangar.PLAIN, "3d/Maps/hangar/hv1.sc2": hangar.PREMIUM}

if __name__ == "__main__":
    for path, theme in HANGARS.items():
        write_scene(pathlib.Path(sys.argv[1]) / path, hangar.Hangar(theme).nodes())
