"""Polygons, and the solids that every model is made of. x is right, y forward and z up."""
from __future__ import annotations

import math
from dataclasses import dataclass, replace

import numpy as np

WHITE = (1.0, 1.0, 1.0)
X, Y, Z = np.eye(3)


def rgb(text):
    return np.array([int(text[i:i + 2], 16) / 255 for i in (1, 3, 5)])


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def rotation(axis, degrees):
    """The matrix that turns row vectors counter-clockwise about the axis."""
    angle, axis = math.radians(degrees), unit(axis)
    return (math.cos(angle) * np.eye(3) + math.sin(angle) * np.cross(axis, np.eye(3))
            + (1 - math.cos(angle)) * np.outer(axis, axis))


@dataclass(frozen=True, eq=False)
class Material:
    name: str
    texture: object = None  # a Pillow image
    metres: float = 1.0  # the size of one repeat of the texture, on faces without coordinates of their own
    unlit: bool = False
    blended: bool = False


PLAIN = Material("plain")


@dataclass(frozen=True)
class Finish:
    """What a surface is painted with."""

    colour: object = WHITE
    material: Material = PLAIN

    def shade(self, factor):
        return Finish(np.asarray(self.colour) * factor, self.material)


@dataclass(frozen=True)
class Face:
    """A convex polygon, counter-clockwise from outside."""

    points: np.ndarray
    normals: np.ndarray
    finish: Finish
    uvs: np.ndarray | None = None


def area_vector(points):
    a, b = points, np.concatenate([points[1:], points[:1]])
    return np.array([a[:, 1] @ b[:, 2] - a[:, 2] @ b[:, 1], a[:, 2] @ b[:, 0] - a[:, 0] @ b[:, 2],
                     a[:, 0] @ b[:, 1] - a[:, 1] @ b[:, 0]]) / 2


class Mesh(list):
    """A list of faces. The transforms return new meshes."""

    def __add__(self, other):
        return Mesh([*self, *other])

    def moved(self, x=0.0, y=0.0, z=0.0):
        return Mesh(replace(face, points=face.points + (x, y, z)) for face in self)

    def turned(self, axis, degrees, about=(0, 0, 0)):
        matrix, about = rotation(axis, degrees), np.asarray(about, float)
        return Mesh(replace(face, points=(face.points - about) @ matrix + about, normals=face.normals @ matrix)
                    for face in self)

    def mirrored(self):
        """Left for right."""
        flip = (-1, 1, 1)
        return Mesh(Face(face.points[::-1] * flip, face.normals[::-1] * flip, face.finish,
                         None if face.uvs is None else face.uvs[::-1]) for face in self)

    def both_sides(self):
        return self + self.mirrored()

    def refinished(self, change):
        return Mesh(replace(face, finish=change(face.finish)) for face in self)

    @property
    def points(self):
        return np.concatenate([face.points for face in self])


def polygon(points, finish, uvs=None, facing=None):
    """One face; with `facing`, it is turned over if need be to look that way."""
    points = np.asarray(points, float)
    uvs = None if uvs is None else np.asarray(uvs, float)
    normal = area_vector(points)
    if np.abs(normal).max() < 1e-7:
        return Mesh()
    if facing is not None and normal @ np.asarray(facing) < 0:
        points, normal, uvs = points[::-1], -normal, None if uvs is None else uvs[::-1]
    return Mesh([Face(points, np.tile(unit(normal), (len(points), 1)), finish, uvs)])


def loft(rings, finish, caps=(True, True), smooth=False):
    """A skin over rings of equally many points. `finish` may be a list: one for each band, the last also for the cap."""
    rings = [np.asarray(ring, float) for ring in rings]
    finishes = finish if isinstance(finish, list) else [finish] * len(rings)
    widest = max((area_vector(ring) for ring in rings), key=np.linalg.norm)
    if widest @ (rings[-1].mean(0) - rings[0].mean(0)) < 0:
        rings = [ring[::-1] for ring in rings]

    mesh, count = Mesh(), len(rings[0])
    for low, high, band_finish in zip(rings, rings[1:], finishes):
        quads = np.stack([low, np.roll(low, -1, 0), np.roll(high, -1, 0), high], 1)
        flat = np.cross(quads[:, 2] - quads[:, 0], quads[:, 3] - quads[:, 1])
        visible, flat = np.abs(flat).max(1) > 1e-7, unit(flat)
        left = unit(flat + np.roll(flat, 1, 0)) if smooth else flat
        right = np.roll(left, -1, 0) if smooth else flat
        normals = np.stack([left, right, right, left], 1)
        mesh.extend(Face(quads[i], normals[i], band_finish) for i in range(count) if visible[i])
    if caps[0]:
        mesh += polygon(rings[0][::-1], finishes[0])
    if caps[1]:
        mesh += polygon(rings[-1], finishes[-1])
    return mesh


def outline(half_width, rear, front, z, chamfer=0.0, front_chamfer=None):
    """A level ring, symmetric about x = 0, with its corners cut."""
    nose = chamfer if front_chamfer is None else front_chamfer
    right = [(half_width - chamfer, rear), (half_width, rear + chamfer), (half_width, front - nose),
             (half_width - nose, front)] if chamfer or nose else [(half_width, rear), (half_width, front)]
    return [(x, y, z) for x, y in right] + [(-x, y, z) for x, y in reversed(right)]


def block(width, length, height, finish, bevel=0.0, underside=False):
    """A box that stands on the origin; a bevel gives its top a lighter rim."""
    def ring(z, inset=0.0):
        return outline(width / 2 - inset, inset - length / 2, length / 2 - inset, z)

    if not bevel:
        return loft([ring(0), ring(height)], finish, (underside, True))
    return loft([ring(0), ring(height - bevel), ring(height, bevel)], [finish, finish.shade(1.15), finish],
                (underside, True))


def lathe(profile, finish, sides=10, axis=Z, caps=(True, True)):
    """Turns (radius, distance along the axis) pairs about an axis through the origin."""
    angles = (np.arange(sides) + 0.5) * 2 * math.pi / sides
    across = unit(np.cross(axis, Z if abs(axis[2]) < 0.9 else Y))
    circle = np.outer(np.cos(angles), across) + np.outer(np.sin(angles), np.cross(axis, across))
    return loft([circle * radius + np.asarray(axis) * along for radius, along in profile], finish, caps, sides > 4)


def rod(start, end, radius, finish, sides=4):
    span = np.subtract(end, start)
    return lathe([(radius, 0), (radius, np.linalg.norm(span))], finish, sides, unit(span)).moved(*start)


def slab(profile, left, right, finish):
    """A convex (y, z) profile drawn out along x."""
    return loft([[(x, y, z) for y, z in profile] for x in (left, right)], finish)


@dataclass
class Batch:
    """The triangles of one material, as arrays."""

    material: Material
    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray  # RGB
    uvs: np.ndarray
    triangles: np.ndarray
    probes: np.ndarray  # each vertex moved a little into its face: where its light is measured


def projected_uvs(face):
    along = np.abs(face.normals[0]).argmax()
    return face.points[:, ((1, 2), (0, 2), (1, 0))[along]] / face.finish.material.metres


def batches(mesh):
    by_material = {}
    for face in mesh:
        by_material.setdefault(face.finish.material, []).append(face)

    result = []
    for material, faces in by_material.items():
        sizes = np.array([len(face.points) for face in faces])
        starts = np.cumsum(sizes) - sizes
        points = np.concatenate([face.points for face in faces])
        inwards = np.repeat(np.add.reduceat(points, starts) / sizes[:, None], sizes, 0) - points
        result.append(Batch(
            material, points, np.concatenate([face.normals for face in faces]),
            np.repeat(np.array([face.finish.colour for face in faces], float), sizes, 0),
            np.concatenate([projected_uvs(face) if face.uvs is None else face.uvs for face in faces]),
            np.array([(start, start + i, start + i + 1) for start, size in zip(starts, sizes) for i in range(1, size - 1)]),
            points + inwards * 0.25))
    return result
