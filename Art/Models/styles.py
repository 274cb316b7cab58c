"""What tells the nations' vehicles apart."""
import functools
from dataclasses import dataclass

from Models import textures
from Models.mesh import Finish, Material, rgb

STEEL = Finish(rgb("#4A4E52"))
DARK = Finish(rgb("#1B1E21"))
RUBBER = Finish(rgb("#303235"))
RUST = Finish(rgb("#7A5038"))
WOOD = Finish(rgb("#9A7248"))
CANVAS = Finish(rgb("#A39A78"))
GLASS = Finish(rgb("#9FD8E8"))
LAMP = Finish(rgb("#FFF2C8"))


@dataclass(frozen=True)
class Style:
    colours: tuple  # base, dark and light
    premium_colours: tuple
    pattern: str
    suspension: str  # "large" wheels, "overlapped" wheels or "bogies"
    glacis: float  # how far the front plate leans back, for each metre that it rises
    side_slope: float
    hull_chamfer: float  # as a share of the width
    turret_shape: str  # "dome", "plates" or "cast"
    stowage: str
    emblem: tuple  # convex polygons within -1..1
    emblem_colour: str


DIAMOND = (((0, 1), (-0.75, 0), (0, -1), (0.75, 0)),)
BARS = tuple(((x, -0.8), (x + 0.35, -0.8), (x + 0.75, 0.8), (x + 0.4, 0.8)) for x in (-1, -0.4, 0.2))
CHEVRON = (((0, 0.9), (-1, -0.2), (-1, -0.9), (0, 0.2)), ((0, 0.9), (0, 0.2), (1, -0.9), (1, -0.2)))

STYLES = {
    "ussr": Style(("#7D9150", "#5E7440", "#96A45E"), ("#D5DBD6", "#7F8F6A", "#EEF1EE"), "sprayed",
                  "large", 2.0, 0.65, 0.04, "dome", "drums", DIAMOND, "#E5604D"),
    "germany": Style(("#7A8B99", "#5B6977", "#93A2AC"), ("#B89A62", "#74503A", "#6E7A4A"), "splinters",
                     "overlapped", 0.55, 0.08, 0.02, "plates", "cans", BARS, "#FFD257"),
    "usa": Style(("#BFA673", "#937A50", "#D3C08F"), ("#4F5A52", "#30383A", "#C98F3A"), "blotches",
                 "bogies", 1.15, 0.16, 0.12, "cast", "packs", CHEVRON, "#F4F6F4"),
}


@dataclass(frozen=True)
class Livery:
    """The finishes of one vehicle."""

    style: Style
    paint: Finish  # camouflaged, for the large plates
    trim: Finish  # the base colour alone, for small parts
    track: Finish


# Painted surfaces keep some headroom, so that their edges can be lighter.
PAINT_LEVEL = 0.87


@functools.cache
def livery_of(nation, premium):
    style = STYLES[nation]
    colours = style.premium_colours if premium else style.colours
    paint = Material("paint", textures.camouflage(colours, style.pattern, len(nation)), metres=4.5)
    return Livery(style, Finish(material=paint).shade(PAINT_LEVEL), Finish(rgb(colours[0])).shade(PAINT_LEVEL),
                  Finish(material=Material("track", textures.track_link())))
