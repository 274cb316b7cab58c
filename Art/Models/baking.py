"""Light that is worked out ahead of time: ambient occlusion and contact shadows."""
import numpy as np
from PIL import Image, ImageDraw

from Models import textures
from Models.mesh import Z, Batch, Finish, Material, batches, polygon, unit


def sky_directions(count):
    """Evenly spread from the zenith to a little below the horizon."""
    z = np.linspace(0.98, -0.15, count)
    angles = np.arange(count) * np.pi * (3 - 5 ** 0.5)
    return np.column_stack([np.cos(angles) * np.sqrt(1 - z * z), np.sin(angles) * np.sqrt(1 - z * z), z])


class Occluder:
    """Knows how much sky a point sees past a mesh, from a height map of the mesh for each direction."""

    CELL = 0.06
    HALF_GRID = 128
    DARKEST = 0.42

    def __init__(self, mesh):
        corners = np.concatenate([batch.points[batch.triangles] for batch in batches(mesh)])
        areas = np.linalg.norm(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]), axis=1) / 2
        corners = np.repeat(corners, (areas * 2.5 / self.CELL ** 2 + 0.5).astype(int), 0)
        weights = np.random.default_rng(1).dirichlet((1, 1, 1), len(corners))
        samples = np.einsum("ij,ijk->ik", weights, corners)

        self.directions = sky_directions(28)
        self.heights = np.full((len(self.directions), 4 * self.HALF_GRID ** 2), -np.inf, np.float32)
        for direction, heights in zip(self.directions, self.heights):
            ascending = samples[np.argsort(samples @ direction)]
            heights[self.cells(ascending, direction)] = ascending @ direction  # the highest is written last

    def cells(self, points, direction):
        across = unit(np.cross(direction, Z))
        u, v = (np.floor(points @ axis / self.CELL).astype(int) + self.HALF_GRID for axis in (across, np.cross(direction, across)))
        return u * 2 * self.HALF_GRID + v

    def shade(self, mesh):
        """The mesh's batches, darkened where they see little sky and dusted near the ground."""
        result = batches(mesh)
        for batch in result:
            probes = batch.probes + batch.normals * self.CELL * 1.2
            weights = np.maximum(self.directions @ batch.normals.T, 0) + 0.02
            open_sky = [probes @ direction > heights[self.cells(probes, direction)] - self.CELL
                        for direction, heights in zip(self.directions, self.heights)]
            seen = (weights * open_sky).sum(0) / weights.sum(0)
            batch.colours *= (self.DARKEST + (1 - self.DARKEST) * seen)[:, None]
            batch.colours = textures.blend(batch.colours * (0.88, 0.83, 0.75), batch.colours, batch.points[:, 2] / 1.3)
        return result


def ground_shadow(mesh, towards_light, reach, size):
    """From 0 to 1, where the mesh's shadow falls on z = 0, over x and y within `reach`. Rows run along y."""
    mask = Image.new("L", (size, size))
    draw = ImageDraw.Draw(mask)
    slant = np.asarray(towards_light[:2]) / towards_light[2]
    for face in mesh:
        flat = (face.points[:, :2] - face.points[:, 2:] * slant + reach) * size / (2 * reach)
        draw.polygon([tuple(point) for point in flat], fill=255)
    return np.asarray(mask) / 255


def contact_shadow(mesh, towards_light):
    """A soft dark patch on the ground below the mesh."""
    size, reach = 128, np.abs(mesh.points[:, :2]).max() + 2.2
    pixels_a_metre = size / (2 * reach)
    below = ground_shadow(mesh, Z, reach, size)
    layers = [(0.55, below, 0.1), (0.6, below, 0.45), (0.42, ground_shadow(mesh, towards_light, reach, size), 0.16)]
    lit = np.prod([1 - strength * textures.blur(mask, softness * pixels_a_metre) for strength, mask, softness in layers], 0)
    texture = textures.picture(np.dstack([np.full((size, size, 3), (0.01, 0.015, 0.03)), 1 - lit]))

    # Blended pixels are dear without a GPU, so the patch is cut to what is dark.
    rows, columns = np.nonzero(lit < 0.99)
    u0, u1, v0, v1 = columns.min() / size, (columns.max() + 1) / size, rows.min() / size, (rows.max() + 1) / size
    uvs = np.array([(u0, v0), (u1, v0), (u1, v1), (u0, v1)])
    finish = Finish(material=Material("shadow", texture, unlit=True, blended=True))
    return polygon(np.column_stack([uvs * 2 * reach - reach, np.full(4, 0.012)]), finish, uvs)


def merged(parts, material):
    """One batch, and so one draw call, from many."""
    starts = np.cumsum([0] + [len(part.points) for part in parts])
    arrays = {name: np.concatenate([getattr(part, name) for part in parts]) for name in ("points", "normals", "colours", "uvs", "probes")}
    return Batch(material, triangles=np.concatenate([part.triangles + start for part, start in zip(parts, starts)]), **arrays)
