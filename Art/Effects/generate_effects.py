"""Wraps each particle effect in a scene file."""
import pathlib
import sys

import yaml

from Models.gltf import Node, write_scene

INPUTS = ["Art/Effects/effects.yaml", "Art/Models/gltf.py"]

if __name__ == "__main__":
    for path, effect in yaml.safe_load(pathlib.Path(__file__).with_name("effects.yaml").read_text()).items():
        for layer in effect["layers"]:
            layer["sprite"] = "~res:/Gfx/FX/" + layer["sprite"]
        write_scene(pathlib.Path(sys.argv[1], "3d/FX", path), [Node("effect", extras={"particles": effect})])
