"""Draws the picture of each battle map that the battle's minimap shows, from the same description as the map itself:
the ground's kinds shaded by its slopes, the lakes, the houses, walls and trees, and the grid of its squares. Also
"minimaps.yaml", which tells the minimap what part of the world each picture covers."""
import base64
import io
import math
import pathlib
import sys

import numpy as np
import yaml
from PIL import Image, ImageDraw

from Maps.generate_maps import CELLS, HALF, PALETTE, height_field, layer_cells

INPUTS = ["Art/Maps/generate_minimaps.py", "Art/Maps/generate_maps.py", "Art/Maps/land.py", "Art/Maps/scenery.py",
          "Art/Maps/maps.yaml", "Art/Models/gltf.py", "Art/Models/mesh.py", "Data/maps.yaml"]

UNITS = 200  # the minimap's side on screen
PIXELS = 2 * UNITS  # drawn for the sharper of the two resolutions
SQUARES = 6
WATER = np.array((0.24, 0.42, 0.53))
HOUSE = (58, 48, 40)
WALL = (92, 86, 76)
TREE = (38, 70, 36)
LIGHT = np.array((-0.6, 0.6, 0.55))  # from the north-west, above


def to_pixel(x, y):
    """World metres to the picture's pixels: x east to the right, y north to the top."""
    return (x + HALF) / (2 * HALF) * PIXELS, (HALF - y) / (2 * HALF) * PIXELS


def ground(description):
    heights = height_field(description)
    cells = layer_cells(description, heights)
    colours = np.array([PALETTE[kind] for kind in description["layers"]])[cells]
    cell_heights = heights[:-1, :-1]
    dy, dx = np.gradient(cell_heights, 2 * HALF / CELLS)
    normal = np.dstack((-dx, -dy, np.ones_like(dx)))
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    shade = np.clip(normal @ (LIGHT / np.linalg.norm(LIGHT)), 0, 1)
    picture = colours * (0.55 + 0.55 * shade[..., None])
    depth = np.clip((description["water"] - cell_heights) / 6.0, 0, 1)
    wet = cell_heights < description["water"]
    picture[wet] = WATER * (1.0 - 0.35 * depth[wet, None])
    image = Image.fromarray((np.clip(picture[::-1], 0, 1) * 255).astype("u1"), "RGB")  # north on top
    return image.resize((PIXELS, PIXELS), Image.BILINEAR)


def rotated_box(x, y, width, length, yaw):
    """The corners of a box of `width` across and `length` along its yaw, in degrees from north towards east."""
    turn = math.radians(yaw)
    along = (math.sin(turn), math.cos(turn))
    across = (math.cos(turn), -math.sin(turn))
    corners = []
    for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        corners.append(to_pixel(x + a * width / 2 * across[0] + b * length / 2 * along[0],
                                y + a * width / 2 * across[1] + b * length / 2 * along[1]))
    return corners


def picture(description):
    image = ground(description)
    draw = ImageDraw.Draw(image, "RGBA")
    for x, y, width, length, _, yaw in description.get("houses", []):
        draw.polygon(rotated_box(x, y, width, length, yaw), fill=HOUSE + (255,), outline=(20, 20, 20, 255))
    for x, y, length, yaw in description.get("walls", []):
        draw.polygon(rotated_box(x, y, 1.5, length, yaw), fill=WALL + (255,))
    for kind in ("trees", "birches"):
        for x, y, scale in description.get(kind, []):
            px, py = to_pixel(x, y)
            radius = 3.0 * scale
            draw.ellipse((px - radius, py - radius, px + radius, py + radius), fill=TREE + (235,))
    for x, y in description.get("bushes", []):
        px, py = to_pixel(x, y)
        draw.ellipse((px - 2, py - 2, px + 2, py + 2), fill=TREE + (200,))
    side = PIXELS / SQUARES
    for i in range(1, SQUARES):
        draw.line((i * side, 0, i * side, PIXELS), fill=(14, 20, 25, 70), width=1)
        draw.line((0, i * side, PIXELS, i * side), fill=(14, 20, 25, 70), width=1)
    draw.rectangle((0, 0, PIXELS - 1, PIXELS - 1), outline=(14, 20, 25, 220), width=3)
    return image


def svg(image):
    """A source without symbols is one sprite of its own size, with a texture to itself."""
    data = io.BytesIO()
    image.save(data, format="PNG", optimize=False, compress_level=9)
    encoded = base64.b64encode(data.getvalue()).decode("ascii")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{UNITS}" height="{UNITS}" viewBox="0 0 {UNITS} {UNITS}">\n'
            f'  <image width="{UNITS}" height="{UNITS}" href="data:image/png;base64,{encoded}"/>\n</svg>\n')


def main(output):
    art = pathlib.Path(__file__).parent
    descriptions = yaml.safe_load((art / "maps.yaml").read_text())
    shipped = yaml.safe_load(art.parents[1].joinpath("Data/maps.yaml").read_text())
    # Every picture covers the whole square of the world that the map's ground spans.
    mapping = {"default": {"size": [2 * HALF, 2 * HALF], "margins": [0, 0, 0, 0]}}
    for server_name, path in shipped.items():
        if server_name == "default":
            continue
        description = descriptions[pathlib.PurePosixPath(path).stem]
        target = output / "Sprites/UI/BattleScreenHUD/minimap" / server_name / "MiniMapSmall.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(svg(picture(description)))
        mapping[server_name] = {"size": [2 * HALF, 2 * HALF], "margins": [0, 0, 0, 0]}
    (output / "minimaps.yaml").write_text(
        "# What part of the world each map's minimap picture covers: its size and the margins outside the picture, in\n"
        "# per cent of the size.\n" + yaml.safe_dump(mapping, default_flow_style=None, sort_keys=True))


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
