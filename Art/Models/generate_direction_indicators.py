"""Writes what shows the player where the vehicle is headed: the arrow texture of the joypad's ground arrows, and the
two silhouettes of the sniper view's tank indicator, one with a turret that turns and one with a fixed casemate."""
import pathlib
import sys

from PIL import Image, ImageDraw

from Models.gltf import Node, write_scene
from Models.mesh import Finish, Material, batches, block, lathe, rgb, rod, slab

INPUTS = ["Art/Models/generate_direction_indicators.py", "Art/Models/gltf.py", "Art/Models/mesh.py"]

SUPERSAMPLE = 4
HALF = 64  # pixels of each half of the arrow texture

# Flat and bright, so that the silhouette reads over any view through the gun.
SILHOUETTE = Material("silhouette", unlit=True)
BODY = Finish(rgb("#C9D3D9"), SILHOUETTE)
TOP = Finish(rgb("#EAF0F2"), SILHOUETTE)
RUNNING = Finish(rgb("#93A5B1"), SILHOUETTE)


def chevron(size):
    """A chevron that points to the top of a square, as a polygon."""
    s = size / 256
    return [(128 * s, 14 * s), (250 * s, 170 * s), (250 * s, 242 * s), (128 * s, 112 * s), (6 * s, 242 * s),
            (6 * s, 170 * s)]


def arrow_texture():
    """An element of the ground arrows: v from 0 to 0.5 is an empty one, from 0.5 to 1 a filled one. Both point
    towards smaller v, the way the arrow runs; white, so that the game can tint them."""
    size = HALF * SUPERSAMPLE
    picture = Image.new("RGBA", (size, 2 * size), (255, 255, 255, 0))
    draw = ImageDraw.Draw(picture)
    empty = chevron(size)
    draw.polygon(empty, fill=(255, 255, 255, 60))
    draw.line(empty + empty[:1], fill=(255, 255, 255, 255), width=5 * SUPERSAMPLE, joint="curve")
    draw.polygon([(x, y + size) for x, y in chevron(size)], fill=(255, 255, 255, 255))
    return picture.resize((HALF, 2 * HALF), Image.LANCZOS)


# Metres of the silhouette: seen from 10.6 m off, a vehicle of this size fills about a third of the indicator's view.
SIZE = 1.0


def hull_mesh(casemate):
    """A hull 12 m long around the origin, with tracks at its sides."""
    profile = [(-6.0, 0.6), (5.2, 0.6), (6.2, 1.6), (5.0, 2.5), (-6.0, 2.5)]
    mesh = slab([(y * SIZE, z * SIZE) for y, z in profile], -2.4 * SIZE, 2.4 * SIZE, BODY)
    for side in (-1, 1):
        mesh += block(1.2 * SIZE, 12.0 * SIZE, 1.3 * SIZE, RUNNING).moved(side * 2.9 * SIZE, 0, 0.2 * SIZE)
    if casemate:
        upper = [(-4.5, 2.5), (3.0, 2.5), (1.5, 4.0), (-4.5, 4.0)]
        mesh += slab([(y * SIZE, z * SIZE) for y, z in upper], -2.0 * SIZE, 2.0 * SIZE, TOP)
    return mesh


def turret_mesh():
    """A dome about its own pivot at the origin, with the gun along +y."""
    profile = [(2.3, 2.5), (2.1, 3.6), (1.2, 4.4), (0.0, 4.5)]
    dome = lathe([(r * SIZE, z * SIZE) for r, z in profile], TOP, sides=12)
    return dome + rod((0, 1.6 * SIZE, 3.4 * SIZE), (0, 9.0 * SIZE, 3.4 * SIZE), 0.22 * SIZE, BODY, sides=6)


def casemate_gun():
    """The gun of a casemate, which turns a little about the origin."""
    return rod((0, 3.0 * SIZE, 3.2 * SIZE), (0, 9.5 * SIZE, 3.2 * SIZE), 0.25 * SIZE, BODY, sides=6)


def silhouette(turret):
    hull = Node("MaxScene", children=[Node("hull", {None: batches(hull_mesh(casemate=not turret))})])
    moving = Node("turret", {None: batches(turret_mesh() if turret else casemate_gun())})
    return [hull, moving]


if __name__ == "__main__":
    root = pathlib.Path(sys.argv[1])
    (root / "3d/Objects/DriveArrows").mkdir(parents=True, exist_ok=True)
    arrow_texture().save(root / "3d/Objects/DriveArrows/arrow_dyn.png")
    # The texture's descriptor: the picture beside it, repeated along neither axis.
    (root / "3d/Objects/DriveArrows/arrow_dyn.tex").write_text("image: arrow_dyn.png\nwrap: clamp\n")
    write_scene(root / "3d/Objects/Sniper_1.sc2", silhouette(turret=True))
    write_scene(root / "3d/Objects/Sniper_2.sc2", silhouette(turret=False))
