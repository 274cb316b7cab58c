"""Renders one SVG sprite source into a sheet and its descriptors, at every resolution. See Docs/Content.md."""
import copy
import dataclasses
import io
import math
import pathlib
import subprocess
import xml.etree.ElementTree as ElementTree

import numpy
from PIL import Image

SVG = "{http://www.w3.org/2000/svg}"
RESOLUTIONS = {"Gfx": 1, "Gfx2": 2}

# Each frame is surrounded by copies of its edge, so that filtering never reaches a neighbour.
BORDER = 1
# In units; at twice the resolution this is the largest texture that every device must take.
MAX_SHEET_SIDE = 2048

ElementTree.register_namespace("", SVG[1:-1])


class SourceError(Exception):
    pass


@dataclasses.dataclass
class Sprite:
    name: str
    width: int
    height: int
    caps: list
    frames: list  # an <svg> element each
    places: list = dataclasses.field(default_factory=list)


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def is_frame(element):
    return "frame" in element.get("class", "").split()


def read_sprite(symbol, symbols):
    name = symbol.get("id")
    if not name:
        raise SourceError("a symbol has no id")
    drawing = symbols.get(symbol.get("data-same", name))
    if drawing is None:
        raise SourceError(f"{name}: data-same names no symbol of this file")
    attributes = {**drawing.attrib, **symbol.attrib}
    box = numbers(attributes.get("viewBox", ""))
    if len(box) != 4:
        raise SourceError(f"{name}: viewBox must hold four numbers")
    width = math.ceil(float(attributes.get("width", box[2])))
    height = math.ceil(float(attributes.get("height", box[3])))
    caps = numbers(attributes.get("data-caps", "0"))

    kept = {key: value for key, value in attributes.items() if key != "id" and not key.startswith("data-")}
    frames = []
    for frame in [child for child in drawing if is_frame(child)] or [None]:
        element = ElementTree.Element(SVG + "svg", {**kept, "width": str(width), "height": str(height)})
        element.extend(copy.deepcopy(child) for child in drawing if child is frame or not is_frame(child))
        frames.append(element)
    return Sprite(name, width, height, [caps[0], caps[-1]], frames)


def pack(sprites):
    """Places the frames on shelves, the tallest first, and returns the size of the sheet."""
    area = sum((sprite.width + 2 * BORDER) * (sprite.height + 2 * BORDER) * len(sprite.frames) for sprite in sprites)
    widest = max(sprite.width for sprite in sprites) + 2 * BORDER
    width = max(widest, min(MAX_SHEET_SIDE, math.ceil(math.sqrt(area) * 1.2)))
    x = y = shelf_height = 0
    for sprite in sorted(sprites, key=lambda sprite: -sprite.height):
        for _ in sprite.frames:
            if x + sprite.width + 2 * BORDER > width:
                x, y, shelf_height = 0, y + shelf_height, 0
            sprite.places.append((x + BORDER, y + BORDER))
            x += sprite.width + 2 * BORDER
            shelf_height = max(shelf_height, sprite.height + 2 * BORDER)
    if max(width, y + shelf_height) > MAX_SHEET_SIDE:
        raise SourceError("the sprites do not fit one sheet; split the file")
    return width, y + shelf_height


def compose(source, sprites, size):
    sheet = ElementTree.Element(SVG + "svg", {"width": str(size[0]), "height": str(size[1])})
    sheet.extend(child for child in source if child.tag in (SVG + "defs", SVG + "style"))
    for sprite in sprites:
        for frame, (x, y) in zip(sprite.frames, sprite.places):
            frame.attrib.update(x=str(x), y=str(y))
            sheet.append(frame)
    return sheet


def rasterise(document, style, scale):
    document = copy.deepcopy(document)
    document.attrib.setdefault("fill", "#FFFFFF")
    stylesheet = ElementTree.Element(SVG + "style")
    stylesheet.text = style
    document.insert(0, stylesheet)
    result = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=ElementTree.tostring(document),
                            capture_output=True)
    if result.returncode:
        raise SourceError(result.stderr.decode().strip())
    return numpy.array(Image.open(io.BytesIO(result.stdout)).convert("RGBA"))


def bleed(pixels):
    """Gives invisible pixels the colour of their visible neighbours; left black, they would darken filtered edges."""
    height, width = pixels.shape[:2]
    padded = numpy.pad(pixels, ((1, 1), (1, 1), (0, 0)))
    invisible = pixels[..., 3] == 0
    best = numpy.zeros_like(pixels)
    for y in range(3):
        for x in range(3):
            neighbour = padded[y:y + height, x:x + width]
            better = invisible & (neighbour[..., 3] > best[..., 3])
            best[better] = neighbour[better]
    pixels[invisible, :3] = best[invisible, :3]


def extrude(pixels, x, y, width, height, border):
    frame = pixels[y:y + height, x:x + width]
    padded = numpy.pad(frame, ((border, border), (border, border), (0, 0)), mode="edge")
    pixels[y - border:y + height + border, x - border:x + width + border] = padded


def write_png(path, pixels):
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, compress_level=3)


def write_descriptor(path, sheet, sprite, scale):
    frames = ", ".join(f"[{x * scale}, {y * scale}, {sprite.width * scale}, {sprite.height * scale}]"
                       for x, y in sprite.places)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'sheet: "~res:/{sheet.as_posix()}"\n'
                    f"size: [{sprite.width}, {sprite.height}]\n"
                    f"caps: [{sprite.caps[0]:g}, {sprite.caps[1]:g}]\n"
                    f"frames: [{frames}]\n")


def build(text, name, style, output):
    """Writes what the source `text` gives into `output`. `name` is its path below Sprites/."""
    try:
        source = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise SourceError(error) from None
    symbols = source.findall(SVG + "symbol")

    if not symbols:
        for folder, scale in RESOLUTIONS.items():
            pixels = rasterise(source, style, scale)
            bleed(pixels)
            write_png(output / folder / name.with_suffix(".png"), pixels)
        return

    by_id = {symbol.get("id"): symbol for symbol in symbols}
    if len(by_id) != len(symbols):
        raise SourceError("two symbols have the same id")
    sprites = [read_sprite(symbol, by_id) for symbol in symbols]
    document = compose(source, sprites, pack(sprites))
    for folder, scale in RESOLUTIONS.items():
        sheet = pathlib.Path(folder) / name.with_suffix(".sheet.png")
        pixels = rasterise(document, style, scale)
        bleed(pixels)
        for sprite in sprites:
            for x, y in sprite.places:
                extrude(pixels, x * scale, y * scale, sprite.width * scale, sprite.height * scale, BORDER * scale)
            write_descriptor(output / sheet.parent / f"{sprite.name}.txt", sheet, sprite, scale)
        write_png(output / sheet, pixels)
