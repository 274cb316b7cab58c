"""Builds every battle map from its description in maps.yaml: the scene, the files the game keeps beside it in its
"tarvo/" folder (ground materials, terrain layers, destructible keys) and the copy that the development server reads.
Also the destructibles' descriptors, "XML/destructibles.xml"."""
import io
import json
import math
import pathlib
import struct
import sys

import numpy as np
import yaml
from PIL import Image

from Maps import land, scenery
from Models import gltf
from Models.gltf import Node
from Models.mesh import Finish, Material, Mesh, batches, block, lathe, polygon, rgb

INPUTS = ["Art/Maps/generate_maps.py", "Art/Maps/land.py", "Art/Maps/scenery.py", "Art/Maps/maps.yaml",
          "Art/Models/gltf.py", "Art/Models/mesh.py", "Data/maps.yaml"]

SAMPLES = 385  # a side of the height map: 384 cells of 1.5625 m over 600 m
HALF = 300.0
TOP = 200.0  # the landscape's box reaches from 0 to this height
HIGHEST_GROUND = 58.0
CELLS = SAMPLES - 1
DRAW_STEP = 2  # the landscape is drawn at every second sample
# A map's frame may cost 100,000 triangles, a vehicle of them up to 5,000, and the landscape is drawn whole: what stands
# on it and the land beyond may take the rest.
FRAME_TRIANGLES, VEHICLE_TRIANGLES = 100_000, 5_000
OBJECT_TRIANGLES = 20_000
LANDSCAPE_TRIANGLES = 2 * (CELLS // DRAW_STEP) ** 2
KINDS = ["ground", "snow", "sand", "stone", "water", "default"]
PALETTE = {kind: shades[0] for kind, shades in land.SHADES.items()}  # each kind's main colour

# The light and the air of every map: a warm sun, a cool sky, haze that the land fades into at the horizon.
ENVIRONMENT = {"keyDirection": [0.45, -0.35, 0.82], "keyColor": [1.0, 0.93, 0.8], "skyColor": [0.55, 0.62, 0.72],
               "groundColor": [0.32, 0.3, 0.26], "fogColor": [0.74, 0.8, 0.86], "fogDensity": 0.0016,
               "zenithColor": [0.33, 0.52, 0.78], "sunGlowColor": [0.22, 0.18, 0.1]}

# Collision types of map nodes.
TREE, TREE_TOO, SOLID, SOLID_TOO, HIDDEN, BUSH, WATER = 1, 2, 3, 6, 7, 8, 9

# What the destructibles are, for their descriptors: mass per cubed scale, height per scale, contact angle offset,
# ground stiffness, ground damping and rotation damping per squared scale, base shift per scale.
PINE_PHYSICS = (900.0, 11.0, 0.05, 42000.0, 9000.0, 2500.0, 0.0)
BIRCH_PHYSICS = (500.0, 9.0, 0.05, 30000.0, 7000.0, 2000.0, 0.0)
COLUMN_PHYSICS = (4200.0, 7.0, 0.08, 160000.0, 30000.0, 8000.0, 0.3)


def material(name, **more):
    return Material(name, **more)


STONE = scenery.MASONRY
TIMBER = Finish(rgb("#7b5b3c"), material("timber"))
WATER_FINISH = Finish(rgb("#2c5462"), material("water", blended=True))
MARKER = Finish(rgb("#ff00ff"), material("marker"))
# The training's guides: amber rings and arrows that the lessons show, and the props that they point at.
GUIDE = Finish(rgb("#f2a33a"), material("tutorial_guide"))
GUIDE_DOT = Finish(rgb("#ffd36a"), material("tutorial_dot"))
TRUCK = Finish(rgb("#5d6b4a"), material("truck"))
TYRE = Finish(rgb("#2b2b29"), material("tyre"))
GLASS = Finish(rgb("#2e3c46"), material("glass"))
EARTH = Finish(rgb("#6b5d40"), material("earth"))
CONCRETE = scenery.CONCRETE
# An eye: a slow column of light over what the player should look at.
EYE_EFFECT = {"duration": 2, "loops": True, "layers": [
    {"sprite": "~res:/Gfx/FX/Glow", "rate": 3, "life": 2.2, "position": [0, 0, 1], "speed": [1.5, 2.5],
     "direction": [0, 0, 1], "sizes": [3, 5], "colors": [[1, 0.75, 0.3, 0], [1, 0.7, 0.25, 0.55], [1, 0.6, 0.2, 0]]}]}


def shadow_colour():
    """What a vehicle's shadow multiplies the ground by: the share of its light that flat ground in the open still gets
    from the sky when the sun's is taken away, so that a shadow is as deep as the light makes it, and no deeper."""
    key = np.asarray(ENVIRONMENT["keyDirection"], float)
    sky, sun = np.asarray(ENVIRONMENT["skyColor"]), np.asarray(ENVIRONMENT["keyColor"]) * (key[2] / np.linalg.norm(key))
    return tuple(float(round(value, 3)) for value in sky / (sky + sun)) + (1.0,)


def height_at(description, x, y):
    """The ground's height at places given in metres, also beyond the landscape's edge."""
    heights = np.full(np.shape(x), float(description["ground"]))
    for cx, cy, rise, radius in description["hills"]:
        heights += rise * np.exp(-((x - cx) ** 2 + (y - cy) ** 2) / (2 * (radius / 2) ** 2))
    rough = description["roughness"]
    heights += rough * (np.sin(x * 0.043 + 1.3) * np.cos(y * 0.037) + 0.5 * np.sin((x + y) * 0.091))
    return np.clip(heights, 0.5, HIGHEST_GROUND)


def height_field(description):
    """The ground's heights at every sample, rows along y from -300, each row along x."""
    axis = np.linspace(-HALF, HALF, SAMPLES)
    x, y = np.meshgrid(axis, axis)
    return height_at(description, x, y)


def stored(height):
    """A height as the landscape stores it, and as the game reads it back."""
    return np.float32(np.float32(round(height / TOP * 65535)) / np.float32(65535.0) * np.float32(TOP))


def ground_at(heights, x, y):
    """Bilinear, as near as an object's foot needs."""
    gx = np.clip((x + HALF) / (2 * HALF) * CELLS, 0, CELLS - 1e-3)
    gy = np.clip((y + HALF) / (2 * HALF) * CELLS, 0, CELLS - 1e-3)
    ix, iy = int(gx), int(gy)
    fx, fy = gx - ix, gy - iy
    h = heights
    return float((h[iy, ix] * (1 - fx) + h[iy, ix + 1] * fx) * (1 - fy) + (h[iy + 1, ix] * (1 - fx)
                                                                          + h[iy + 1, ix + 1] * fx) * fy)


def layer_cells(description, heights):
    """The terrain layer of each of the 384 x 384 cells: sand where painted, stone on slopes, else the first."""
    layers = description["layers"]
    centres = (np.arange(CELLS) + 0.5) / CELLS * 2 * HALF - HALF
    x, y = np.meshgrid(centres, centres)
    cell = np.zeros(x.shape, int)
    slope = np.hypot(*np.gradient(heights, 2 * HALF / CELLS))[:-1, :-1]
    if "stone" in layers:
        cell[slope > 0.35] = layers.index("stone")
    if "sand" in layers:
        for cx, cy, radius in description["sand"]:
            cell[(x - cx) ** 2 + (y - cy) ** 2 < radius ** 2] = layers.index("sand")
        cell[heights[:-1, :-1] < description["water"] + 1.0] = layers.index("sand")
    return cell


def mkm(cells):
    """The dominant-material grid: a header, then rows of four 2-bit cells a byte."""
    width = cells.shape[1]
    packed = bytearray()
    for row in cells:
        for start in range(0, width, 4):
            byte = 0
            for offset, layer in enumerate(row[start:start + 4]):
                byte |= int(layer) << (2 * offset)
            packed.append(byte)
    return struct.pack("<4sIiI8x", b"kkm\0", 1, width, len(packed)) + bytes(packed)


def archive(entries):
    """A binary keyed archive of string and uint32 values, in the order of their keys."""
    out = bytearray(b"PKA1") + struct.pack("<I", len(entries))
    for key in sorted(entries):
        value = entries[key]
        out += struct.pack("<I", len(key)) + key.encode()
        if isinstance(value, int):
            out += struct.pack("<BI", 7, value)
        elif isinstance(value, float):
            out += struct.pack("<Bf", 3, value)
        elif isinstance(value, (bytes, bytearray)):
            out += struct.pack("<BI", 6, len(value)) + bytes(value)
        else:
            text = str(value).encode()
            out += struct.pack("<BI", 4, len(text)) + text
    return bytes(out)


def chunk_id(x, y):
    """Of a place on the map, as the server counts its chunks of 100 m (its x and z are our x and y)."""
    return ((math.floor(x / 100) + 127) << 8) | (math.floor(y / 100) + 127)


def properties(**values):
    typed = {}
    for key, value in values.items():
        if isinstance(value, bool):
            typed[key] = {"bool": value}
        elif isinstance(value, int):
            typed[key] = {"int32": value}
        elif isinstance(value, float):
            typed[key] = {"float": value}
        elif isinstance(value, tuple):
            typed[key] = {"color": list(value)}
        else:
            typed[key] = {"string": value}
    return {"properties": typed}


def column():
    return list(lathe([(0.7, 0), (0.6, 0.4), (0.5, 6.6), (0.7, 7.0)], STONE, 8))


def fence(broken):
    """Posts and two rails, 6 m of them; broken, the stumps of the posts and a rail on the ground."""
    posts = [-2.9, -1.45, 0.0, 1.45, 2.9]
    if not broken:
        uprights = Mesh()
        for x in posts:
            uprights += block(0.16, 0.16, 1.6, TIMBER, underside=True).moved(x=x)
        rails = (block(6.0, 0.08, 0.14, TIMBER.shade(1.1), underside=True).moved(y=0.12, z=0.55) +
                 block(6.0, 0.08, 0.14, TIMBER.shade(1.1), underside=True).moved(y=0.12, z=1.25))
        return uprights + rails
    stumps = Mesh()
    for x, height in zip(posts, (0.5, 0.3, 0.45, 0.25, 0.55)):
        stumps += block(0.16, 0.16, height, TIMBER, underside=True).moved(x=x)
    fallen = block(3.4, 0.08, 0.14, TIMBER.shade(1.1), underside=True).turned((0, 0, 1), 12).moved(x=-0.8, y=0.7)
    return stumps + fallen


def grass_patch(heights, cx, cy, radius, tufts, seed):
    """Tufts in clumps over a round patch, each standing a little into the ground."""
    random = np.random.default_rng(seed)
    places = []
    clumps = max(1, tufts // 6)
    for _ in range(clumps):
        angle, distance = random.uniform(0, 2 * math.pi), radius * math.sqrt(random.uniform())
        x0, y0 = cx + distance * math.cos(angle), cy + distance * math.sin(angle)
        for _ in range(tufts // clumps):
            x, y = x0 + random.normal(0, 1.1), y0 + random.normal(0, 1.1)
            places.append((x, y, ground_at(heights, x, y) - 0.05))
    return scenery.grass_batches(places, seed)


def water_plane(heights, level):
    """One sheet over every part of the map where the ground lies below the water."""
    wet = heights < level
    rows, columns = np.nonzero(wet)
    if len(rows) == 0:
        return None
    step = 2 * HALF / CELLS
    low = np.array([columns.min() * step - HALF - 4, rows.min() * step - HALF - 4])
    high = np.array([columns.max() * step - HALF + 4, rows.max() * step - HALF + 4])
    sheet = np.array([[low[0], low[1], level], [high[0], low[1], level], [high[0], high[1], level],
                      [low[0], high[1], level]])
    return Mesh(polygon(sheet, WATER_FINISH))


class MapWriter(gltf.Writer):
    """Adds what a map needs beyond models: the landscape, and batches of a state of a destructible."""

    # The quality setting that each material obeys, by what its name contains; the rest are static objects.
    QUALITY_GROUPS = [("landscape", "Landscape"), (land.FAR_LAND, "Landscape"), ("leaf", "Vegetation"),
                      ("trunk", "Vegetation"), ("grass", "Vegetation"), ("water", "Water")]

    def add_material(self, material):
        known = material in self.materials
        index = super().add_material(material)
        entry = self.document["materials"][index]
        if not known and "extras" in entry:
            group = next((group for part, group in self.QUALITY_GROUPS if part in material.name), "Static object")
            entry["extras"] = {"qualityGroup": group}
        return index

    def add_primitive(self, batch, level):
        self.triangles = getattr(self, "triangles", 0) + len(batch.triangles)
        return super().add_primitive(batch, level)

    def add_texture(self, image):
        png = io.BytesIO()
        image.save(png, "PNG", compress_level=3)
        picture = self.add("images", {"bufferView": self.add_bytes(png.getvalue()), "mimeType": "image/png"})
        return self.add("textures", {"source": picture})

    def add_landscape(self, heights, texture, detail):
        samples = np.round(heights / TOP * 65535).astype("u2").ravel()
        accessor = self.add_array(samples, "u2")
        index = self.add_material(material("landscape", texture=texture))
        self.document["materials"][index]["extras"] = {"qualityGroup": "Landscape", "detail": self.add_texture(detail),
                                                       "detailScale": float(land.DETAIL_REPEATS)}
        return {"landscape": {"box": [-HALF, -HALF, 0.0, HALF, HALF, TOP], "size": SAMPLES, "heights": accessor,
                              "material": index}}

    def add_node(self, node):
        states = getattr(node, "states", None)
        if states is None:
            return super().add_node(node)
        entry = {"name": node.name, "mesh": self.add("meshes", {"name": node.name, "primitives": [
            self.add_primitive(batch, None) | {"extras": {"switch": state}}
            for state, mesh in enumerate(states) for batch in batches(mesh)]})}
        entry["translation"] = [float(value) for value in node.translation]
        half = math.radians(node.yaw) / 2
        entry["rotation"] = [0, 0, math.sin(half), math.cos(half)]
        entry["extras"] = node.extras
        return self.add("nodes", entry)


class StatesNode(Node):
    pass


def guide_ring(radius):
    """A flat ring on the ground, its inner edge a metre in."""
    return lathe([(radius, 0.12), (radius - 1.0, 0.12)], GUIDE, 40, caps=(False, False))


def guide_arrow():
    """An arrow that points down at the ground from above a ring: broad enough to read from the circle before, 40 m
    off, and high enough that the gun's sight, which rests on the ground beyond, does not hide it."""
    return lathe([(0.0, 2.5), (2.4, 5.5), (1.0, 5.5), (1.0, 10.0), (0.0, 10.0)], GUIDE, 12)


def path_dot():
    return lathe([(0.7, 0.0), (0.7, 0.18)], GUIDE_DOT, 12)


def truck():
    """An old lorry, its nose to +y: a bonnet before the cab, glass in the cab, a bed behind with its tailboard."""
    cab = block(2.4, 2.2, 2.4, TRUCK, bevel=0.2, underside=True).moved(y=2.6)
    bonnet = block(1.9, 1.5, 1.1, TRUCK.shade(1.05), bevel=0.15, underside=True).moved(y=4.4, z=0.6)
    windscreen = block(2.0, 0.06, 0.7, GLASS, underside=True).moved(y=3.7, z=1.45)
    side_windows = block(2.44, 1.0, 0.6, GLASS, underside=True).moved(y=2.9, z=1.5)
    bed = block(2.5, 4.2, 1.4, TRUCK.shade(0.8), underside=True).moved(y=-0.8)
    tailboard = block(2.5, 0.12, 0.5, TIMBER, underside=True).moved(y=-2.92, z=1.2)
    wheels = [part for x in (-1.3, 1.3) for y in (-2.0, 2.4)
              for part in lathe([(0.55, -0.2), (0.55, 0.2)], TYRE, 10, axis=(1, 0, 0)).moved(x, y, 0.55)]
    body = cab + bonnet + windscreen + side_windows + bed.moved(z=0.6) + tailboard + Mesh(wheels)
    return body.moved(y=-1.1)  # centred on its origin, from the tailboard to the bonnet's end


def bunker():
    """Cast concrete, its firing slit facing forward, earth heaped against its sides."""
    body = block(7, 5, 2.6, CONCRETE, bevel=0.4, underside=True)
    slit = block(4, 0.3, 0.45, scenery.SLIT, underside=True).moved(y=2.4, z=1.45)
    roof = block(7.6, 5.6, 0.35, CONCRETE.shade(0.9), underside=True).moved(z=2.6)
    berm = lathe([(5.4, -0.3), (4.2, 0.8), (3.3, 1.05)], EARTH, 14)
    return body + slit + roof + berm


def add_tutorial_objects(tutorial, place, nodes, server):
    """The guides and props of the training, by the names that its lessons use."""
    for name, x, y, radius in tutorial.get("circles", []):
        nodes.append(Node(name, {None: batches(Mesh(guide_ring(radius)))}, translation=place(x, y, -0.05)))
    for name, x, y in tutorial.get("arrows", []):
        nodes.append(Node(name, {None: batches(Mesh(guide_arrow()))}, translation=place(x, y, 0)))
    for path, points in tutorial.get("paths", {}).items():
        for number, (x, y) in enumerate(points, 1):
            nodes.append(Node(f"{path}-{number}.sc2", {None: batches(Mesh(path_dot()))}, translation=place(x, y, 0)))
    for name, kind, x, y, yaw in tutorial.get("props", []):
        shape, half = (truck(), (1.3, 4.1, 1.5)) if kind == "truck" else (bunker(), (3.5, 2.5, 1.6))
        nodes.append(Node(name, {None: batches(Mesh(shape))}, translation=place(x, y, 0.1), yaw=yaw,
                          extras=properties(CollisionType=SOLID)))
        server["obstacles"].append((x, y, place(x, y)[2], half[0], half[1], 2 * half[2], yaw))
    for name, x, y in tutorial.get("eyes", []):
        nodes.append(Node(name, translation=place(x, y, 0), extras={"particles": EYE_EFFECT}))


def edge_posts(heights, spacing):
    """Posts a metre beyond the field's edge, where it stops a vehicle, this far apart along each side: low and thin
    enough that a camera behind a vehicle at the edge sees it between and over them. Their feet go into the ground."""
    out = HALF + 1.0
    posts = []
    for along in np.arange(-HALF, HALF + 0.01, spacing):
        for x, y in ((along, -out), (along, out), (-out, along), (out, along)):
            foot = ground_at(heights, x, y) - 0.3
            posts.extend(block(0.25, 0.25, 1.5, TIMBER).moved(float(x), float(y), foot))
    return Mesh(posts)


def levels(make, scale):
    """A detailed and a plain level of detail of a tree."""
    return {0: batches(Mesh(make(scale, 8))), 1: batches(Mesh(make(scale, 4)))}


def build(name, description, output):
    heights = height_field(description)
    cells = layer_cells(description, heights)
    layers = description["layers"]
    writer = MapWriter()
    nodes = []
    keys = {}
    server = {"obstacles": [], "destructibles": []}
    next_index = {}

    def place(x, y, sink=0.1):
        return (float(x), float(y), ground_at(heights, x, y) - sink)

    def add(node):
        nodes.append(node)
        return str(len(nodes) - 1)

    def destructible(node, kind, x, y, radius, height):
        path = add(node)
        chunk = chunk_id(x, y)
        index = next_index.get(chunk, 0)
        next_index[chunk] = index + 1
        key = (chunk << 16) | index
        keys[path] = key
        server["destructibles"].append((key, kind, x, y, ground_at(heights, x, y), radius, height))

    nodes.append(Node("environment", extras={"environment": ENVIRONMENT}))
    ground = land.ground_texture(description, heights, layers, HALF)
    landscape = Node("Landscape", extras=writer.add_landscape(heights, ground, land.detail_texture()) |
                     properties(ShadowColor=shadow_colour()))
    nodes.append(landscape)
    beyond = land.skirt(description, heights, stored, HALF, land.far_material(layers[0]), DRAW_STEP,
                        lambda x, y: float(height_at(description, x, y)))
    nodes.append(Node("land_beyond", {None: beyond}))

    level = float(description["water"])
    sheet = water_plane(heights, level)
    if sheet is not None:
        nodes.append(Node("lake", {None: batches(sheet)}, extras=properties(CollisionType=WATER)))

    for number, (x, y, radius) in enumerate(description["bases"], 1):
        nodes.append(Node(f"controlpoint_{number}", translation=place(x, y, 0), extras={"user": {}} | properties(
            type="controlpoint", radius=float(radius))))
    # The vehicles of a team start in one area, which its points share: the minimap marks it once.
    for team, spawns in description["spawns"].items():
        for number, (x, y, yaw) in enumerate(spawns, 1):
            nodes.append(Node(f"spawn_{team}_{number}", translation=place(x, y, 0), yaw=-yaw,
                              extras={"user": {}} | properties(type="spawnpoint", team=int(team), pointNumber=1)))

    for number, (x, y, width, length, height, yaw) in enumerate(description["houses"], 1):
        shape, top = scenery.building(width, length, height, scenery.is_hall(width, length, height))
        nodes.append(Node(f"house_{number}.sc2", {None: batches(shape)}, translation=place(x, y, 0.3), yaw=yaw,
                          extras=properties(CollisionType=SOLID)))
        server["obstacles"].append((x, y, ground_at(heights, x, y), width / 2, length / 2, top - 0.3, yaw))
    for number, (x, y, length, yaw) in enumerate(description["walls"], 1):
        nodes.append(Node(f"wall_{number}.sc2", {None: batches(block(length, 0.8, 2.5, STONE, underside=True))},
                          translation=place(x, y, 0.4), yaw=yaw, extras=properties(CollisionType=SOLID_TOO)))
        server["obstacles"].append((x, y, ground_at(heights, x, y), length / 2, 0.4, 2.5, yaw))

    falling = {"start": 0, "touch": 0}
    for kind, make, collision in (("pine", scenery.pine, TREE), ("birch", scenery.birch, TREE_TOO)):
        for x, y, scale in description[f"{kind}es" if kind == "birch" else "trees"]:
            node = Node(f"{kind}.sc2", levels(make, scale), translation=place(x, y, 0.2), scale=float(scale),
                        extras={"lod": {"distances": [0, 90]}, "speedTree": {}, "actions": list(falling)} |
                        properties(CollisionType=collision))
            destructible(node, 1, x, y, 0.3 * scale, 10 * scale)
    for x, y in description["bushes"]:
        nodes.append(Node("bush.sc2", {0: batches(Mesh(scenery.bush()))}, translation=place(x, y, 0.1),
                          extras={"lod": {"distances": [0]}} | properties(CollisionType=BUSH)))
    for x, y in description["columns"]:
        node = Node("column.sc2", {None: batches(Mesh(column()))}, translation=place(x, y, 0.2),
                    extras={"actions": list(falling)} | properties(CollisionType=SOLID_TOO))
        destructible(node, 0, x, y, 0.7, 7.0)
    for x, y, yaw in description["fences"]:
        node = StatesNode("fence.sc2", translation=place(x, y, 0.1), yaw=yaw,
                          extras={"switch": 0} | properties(CollisionType=SOLID))
        node.states = [fence(False), fence(True)]
        destructible(node, 2, x, y, 3.0, 1.6)
    for number, (x, y, radius, tufts) in enumerate(description["grass"]):
        nodes.append(Node(f"grass_{number}", {None: grass_patch(heights, x, y, radius, tufts, number)},
                          extras={"vegetation": True}))
    for x, y in description["markers"]:
        nodes.append(Node("editor_marker", {None: batches(block(1, 1, 1, MARKER))}, translation=place(x, y, 0),
                          extras=properties(CollisionType=HIDDEN)))

    if "edge_posts" in description:
        nodes.append(Node("field_edge", {None: batches(edge_posts(heights, description["edge_posts"]))}))
    if "tutorial" in description:
        add_tutorial_objects(description["tutorial"], place, nodes, server)

    folder = output / "3d/Maps" / name
    write_scene_with(writer, folder / f"{name}.sc2", nodes)
    if writer.triangles > min(OBJECT_TRIANGLES, FRAME_TRIANGLES - VEHICLE_TRIANGLES - LANDSCAPE_TRIANGLES):
        sys.exit(f"{name}: {writer.triangles} triangles stand on the ground, more than a frame leaves for them")
    tarvo = folder / "tarvo"
    tarvo.mkdir(parents=True, exist_ok=True)
    (tarvo / f"{name}.mkm").write_bytes(mkm(cells))
    (tarvo / "map_effects.yaml").write_text(
        "".join(f"layer{index}: {{string: {kind}}}\n" for index, kind in enumerate(layers)))
    (tarvo / f"{name}.lka").write_bytes(archive(keys))
    (tarvo / f"{name}.arena").write_bytes(server_copy(name, description, heights, cells, server))


def server_copy(name, description, heights, cells, found):
    """What the development server fights on: y up, so our (x, y, z) is its (x, z, y); angles in radians."""
    layers = description["layers"]
    kinds = np.array([KINDS.index(kind) for kind in layers], "u1")[cells]
    obstacles = [(x, z + height / 2, y, hx, height / 2, hy, -math.radians(yaw))
                 for x, y, z, hx, hy, height, yaw in found["obstacles"]]
    bases, teams = description["bases"], description["spawns"]
    entries = {"name": name, "minX": -HALF, "minZ": -HALF, "size": 2 * HALF, "samplesPerSide": SAMPLES,
               "heights": heights.astype("<f4").tobytes(), "materials": kinds.tobytes(),
               "waterLevel": float(description["water"]),
               "obstacles": np.array(obstacles, "<f4").tobytes(),
               "destructibleKeys": np.array([entry[0] for entry in found["destructibles"]], "<u4").tobytes(),
               "destructibles": np.array([(kind, x, z, y, radius, height)
                                          for _, kind, x, y, z, radius, height in found["destructibles"]],
                                         "<f4").tobytes()}
    for team in (1, 2):
        spawns = teams.get(team, teams.get(str(team), []))
        entries[f"spawns{team}"] = np.array([(x, ground_at(heights, x, y), y, math.radians(yaw))
                                             for x, y, yaw in spawns], "<f4").tobytes()
        x, y, radius = bases[min(team, len(bases)) - 1]
        entries[f"base{team}"] = np.array([x, ground_at(heights, x, y), y, radius], "<f4").tobytes()
    return archive(entries)


def write_scene_with(writer, path, nodes):
    writer.document["scene"] = writer.add("scenes", {"nodes": [writer.add_node(node) for node in nodes]})
    writer.add("buffers", {"byteLength": len(writer.binary)})
    text = json.dumps(writer.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.binary), b"BIN") + \
        writer.binary
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def destructibles_xml(names):
    """The descriptors of every map's trees and columns, and of its fragiles."""
    def entries(kind, rows):
        return f"  <{kind}>\n" + "".join(f"    <entry>{row}</entry>\n" for row in rows) + f"  </{kind}>\n"

    def physics(values):
        return " ".join(f"{value:g}" for value in values)

    trees, atoms, fragiles = [], [], []
    for name in names:
        for tree, values in (("pine", PINE_PHYSICS), ("birch", BIRCH_PHYSICS)):
            trees.append(f"<filename>content/convert/{name}/speedTree/{tree}.spt</filename><health>120</health>"
                         f"<density>600</density><physicParams>{physics(values)}</physicParams>"
                         "<lifetimeEffect></lifetimeEffect><lifetimeEffectChance>0</lifetimeEffectChance>"
                         "<fractureEffect>treeFracture</fractureEffect><touchdownEffect>treeFall</touchdownEffect>")
        atoms.append(f"<filename>content/convert/{name}/column.model</filename><health>300</health>"
                     f"<physicParams>{physics(COLUMN_PHYSICS)}</physicParams><lifetimeEffect></lifetimeEffect>"
                     "<fractureEffect>stoneFracture</fractureEffect><touchdownEffect>stoneFall</touchdownEffect>"
                     "<effectScale>1</effectScale>")
        fragiles.append(f"<filename>content/convert/{name}/fence.model</filename><health>40</health>"
                        "<decayEffect>woodDecay</decayEffect><effect>woodBreak</effect><effectHP>woodHit</effectHP>"
                        "<effectScale>1</effectScale><matName>wood</matName>")
    return ("<destructibles>\n" + entries("trees", trees) + entries("fallingAtoms", atoms) +
            entries("fragiles", fragiles) + "  <structures>\n  </structures>\n</destructibles>\n")


if __name__ == "__main__":
    output = pathlib.Path(sys.argv[1])
    descriptions = yaml.safe_load(pathlib.Path(__file__).with_name("maps.yaml").read_text())
    shipped = yaml.safe_load(pathlib.Path(__file__).parents[2].joinpath("Data/maps.yaml").read_text())
    names = []
    for key, path in shipped.items():
        if key == "default":
            continue
        name = pathlib.PurePosixPath(path).stem
        build(name, descriptions[name], output)
        names.append(name)
    (output / "XML").mkdir(parents=True, exist_ok=True)
    (output / "XML/destructibles.xml").write_text(destructibles_xml(names))
