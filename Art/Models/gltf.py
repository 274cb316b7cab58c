"""Writes scene files: binary glTF 2.0 with the engine's additions in `extras`."""
import io
import json
import struct
from dataclasses import dataclass, field

import numpy as np

UNSIGNED_BYTE, UNSIGNED_SHORT, FLOAT = 5121, 5123, 5126
COMPONENT_TYPES = {np.dtype("u1"): UNSIGNED_BYTE, np.dtype("u2"): UNSIGNED_SHORT, np.dtype("f4"): FLOAT}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
CLAMP = 33071
UNLIT = "KHR_materials_unlit"


@dataclass
class Node:
    name: str
    levels: dict = field(default_factory=dict)  # LOD index, or None for every level -> batches
    translation: tuple = None
    yaw: float = 0.0  # degrees, counter-clockwise from above
    scale: float = 1.0
    extras: dict = None
    children: list = field(default_factory=list)


class Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}}
        self.binary = bytearray()
        self.materials = {}

    def add(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def add_bytes(self, data, **more):
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data), **more})
        self.binary += data + bytes(-len(data) % 4)
        return view

    def add_array(self, values, kind, **more):
        values = values.astype(kind)
        scalar = values.ndim == 1
        view = self.add_bytes(values.tobytes(), target=INDEX_BUFFER if scalar else VERTEX_BUFFER)
        return self.add("accessors", {"bufferView": view, "componentType": COMPONENT_TYPES[values.dtype],
                                      "count": len(values), "type": "SCALAR" if scalar else f"VEC{values.shape[1]}",
                                      **more})

    def add_material(self, material):
        if material not in self.materials:
            entry = {"name": material.name, "pbrMetallicRoughness": {"metallicFactor": 0}}
            if material.texture:
                png = io.BytesIO()
                material.texture.save(png, "PNG", compress_level=3)
                image = self.add("images", {"bufferView": self.add_bytes(png.getvalue()), "mimeType": "image/png"})
                texture = {"source": image}
                if material.unlit:  # baked for one place
                    texture["sampler"] = self.add("samplers", {"wrapS": CLAMP, "wrapT": CLAMP})
                entry["pbrMetallicRoughness"]["baseColorTexture"] = {"index": self.add("textures", texture)}
            if material.unlit:
                entry["extensions"] = {UNLIT: {}}
                self.document["extensionsUsed"] = [UNLIT]
            else:
                entry["extras"] = {"qualityGroup": "Tank"}  # only vehicles are lit as they are drawn
            if material.blended:
                entry["alphaMode"] = "BLEND"
            self.materials[material] = self.add("materials", entry)
        return self.materials[material]

    def add_primitive(self, batch, level):
        if len(batch.points) > 0xFFFF:
            raise ValueError(f"a batch of {batch.material.name} is too large for 16-bit indices")
        points = batch.points.astype("f4")
        colours = np.column_stack([np.clip(batch.colours, 0, 1), np.ones(len(points))]) * 255 + 0.5
        primitive = {
            "attributes": {
                "POSITION": self.add_array(points, "f4", min=points.min(0).tolist(), max=points.max(0).tolist()),
                "NORMAL": self.add_array(batch.normals, "f4"),
                "COLOR_0": self.add_array(colours, "u1", normalized=True),
                "TEXCOORD_0": self.add_array(batch.uvs, "f4"),
            },
            "indices": self.add_array(batch.triangles.ravel(), "u2"),
            "material": self.add_material(batch.material),
        }
        return primitive if level is None else primitive | {"extras": {"lod": level}}

    def add_node(self, node):
        entry = {"name": node.name}
        primitives = [self.add_primitive(batch, level) for level, batches in node.levels.items() for batch in batches]
        if primitives:
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": primitives})
        if node.translation is not None:
            entry["translation"] = [float(value) for value in node.translation]
        if node.yaw:
            half = np.radians(node.yaw) / 2
            entry["rotation"] = [0, 0, np.sin(half), np.cos(half)]
        if node.scale != 1:
            entry["scale"] = [node.scale] * 3
        if node.extras:
            entry["extras"] = node.extras
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return self.add("nodes", entry)


def write_scene(path, nodes):
    writer = Writer()
    writer.document["scene"] = writer.add("scenes", {"nodes": [writer.add_node(node) for node in nodes]})
    if writer.binary:
        writer.add("buffers", {"byteLength": len(writer.binary)})
    text = json.dumps(writer.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    if writer.binary:
        chunks += struct.pack("<I4s", len(writer.binary), b"BIN") + writer.binary
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
