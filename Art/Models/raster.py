"""A small renderer for pictures made from the models. It shades as the engine does."""
from dataclasses import dataclass, replace

import numpy as np
from PIL import Image

from Models import textures
from Models.mesh import Z, rotation, unit


def placed(batches, yaw=0.0, position=(0, 0, 0)):
    matrix = rotation(Z, yaw)
    return [replace(batch, points=batch.points @ matrix + position, normals=batch.normals @ matrix) for batch in batches]


@dataclass
class Camera:
    position: tuple
    target: tuple
    field_of_view: float  # horizontal, in degrees

    def project(self, points, width, height):
        """Homogeneous pixel coordinates: divide by the last, which is the depth."""
        forward = unit(np.subtract(self.target, self.position))
        right = unit(np.cross(forward, Z))
        focal = width / 2 / np.tan(np.radians(self.field_of_view) / 2)
        axes = [right * focal + forward * width / 2, np.cross(forward, right) * focal + forward * height / 2, forward]
        return (points - self.position) @ np.transpose(axes)


def sample(texture, uvs):
    """Bilinear, repeating."""
    texels = np.asarray(texture.convert("RGBA"), np.float32) / 255
    height, width = texels.shape[:2]
    x, y = uvs[:, 0] * width - 0.5, uvs[:, 1] * height - 0.5
    left, top = np.floor(x).astype(int), np.floor(y).astype(int)
    rows = [textures.blend(texels[row % height, left % width], texels[row % height, (left + 1) % width], x - left)
            for row in (top, top + 1)]
    return textures.blend(*rows, y - top)


class Canvas:
    """Colour with premultiplied alpha, and depth."""

    def __init__(self, width, height, camera, light, fog=None):
        self.width, self.height, self.camera, self.light, self.fog = width, height, camera, light, fog
        self.colour = np.zeros((height, width, 4), np.float32)
        self.nearness = np.zeros((height, width), np.float32)  # 1 / depth

    def draw(self, batches):
        for batch in sorted(batches, key=lambda batch: batch.material.blended):
            corners = self.camera.project(batch.points, self.width, self.height)[batch.triangles]
            facing = (np.linalg.det(corners) < -1e-6) & (corners[:, :, 2].max(1) > 0)
            corners, triangles = corners[facing], batch.triangles[facing]
            # A pixel times this matrix gives its weights in the triangle, each divided by its depth.
            to_weights = np.linalg.inv(corners)
            nearness = self.nearness.copy() if batch.material.blended else self.nearness
            owners = self.cover(corners, to_weights, nearness)
            self.shade(batch, triangles, to_weights, owners)

    def cover(self, corners, to_weights, nearness):
        """Returns for each pixel the triangle that is nearest there, or -1."""
        owners = np.full(nearness.shape, -1, np.int32)
        limits = (self.width, self.height)
        flat = corners[:, :, :2] / np.maximum(corners[:, :, 2:], 1e-6)
        behind = (corners[:, :, 2] <= 0).any(1, keepdims=True)
        lows = np.where(behind, 0, np.clip(np.floor(flat.min(1)), 0, limits)).astype(int)
        highs = np.where(behind, limits, np.clip(np.ceil(flat.max(1)), 0, limits)).astype(int)
        for index, (matrix, (x0, y0), (x1, y1)) in enumerate(zip(to_weights[..., None, None], lows, highs)):
            if x0 < x1 and y0 < y1:
                weights = matrix[0] * (np.arange(x0, x1) + 0.5) + (matrix[1] * (np.arange(y0, y1)[:, None] + 0.5) + matrix[2])
                near = weights.sum(0)
                wins = (weights.min(0) >= -1e-9) & (near > nearness[y0:y1, x0:x1])
                nearness[y0:y1, x0:x1][wins] = near[wins]
                owners[y0:y1, x0:x1][wins] = index
        return owners

    def shade(self, batch, triangles, to_weights, owners):
        y, x = np.nonzero(owners >= 0)
        owners = owners[y, x]
        weights = np.einsum("ij,ijk->ik", np.column_stack([x + 0.5, y + 0.5, np.ones(len(x))]), to_weights[owners])
        depth = 1 / weights.sum(1)

        def across(values):
            return sum(values[triangles[owners, corner]] * (weights[:, corner] * depth)[:, None] for corner in range(3))

        lit = np.clip(batch.colours, 0, 1) * (1 if batch.material.unlit else self.light.on(batch.normals))
        texels = sample(batch.material.texture, across(batch.uvs)) if batch.material.texture else np.ones((len(x), 4))
        colour = across(lit) * texels[:, :3]
        if self.fog:
            fog_colour, density = self.fog
            colour = textures.blend(colour, fog_colour, 1 - np.exp(-(density * depth) ** 2))
        self.colour[y, x] = textures.blend(self.colour[y, x], np.column_stack([colour, np.ones(len(x))]), texels[:, 3])

    def image(self):
        return Image.frombytes("RGBa", (self.width, self.height), textures.picture(self.colour).tobytes()).convert("RGBA")


def save_sprite(image, output, path, size):
    """Writes the sprite at both resolutions; `size` is in virtual units."""
    for folder, scale in (("Gfx", 1), ("Gfx2", 2)):
        file = output / folder / f"{path}.png"
        file.parent.mkdir(parents=True, exist_ok=True)
        image.resize((size[0] * scale, size[1] * scale), Image.LANCZOS).save(file)
