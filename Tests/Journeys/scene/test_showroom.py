import itertools

import numpy
import pytest
from PIL import Image, ImageDraw

from harness.client import save_shot

LOAD_SECONDS = 0.3
STAGE = (32, 130, 992, 670)  # the part of the picture in which the vehicle stands


@pytest.fixture
def show(gallery):
    gallery.open("Showroom")

    def show(**what):
        gallery.call("show", **what)
        gallery.advance(LOAD_SECONDS)
        return gallery.picture()

    return show


def changed_share(first, second):
    """Of the pixels, those that differ clearly."""
    return (numpy.abs(numpy.asarray(first, int) - numpy.asarray(second, int)).max(axis=2) > 24).mean()


def contact_sheet(pictures, columns):
    width, height = next(iter(pictures.values())).size
    sheet = Image.new("RGB", (columns * width, -(-len(pictures) // columns) * height))
    for index, (name, picture) in enumerate(pictures.items()):
        place = (index % columns * width, index // columns * height)
        sheet.paste(picture, place)
        ImageDraw.Draw(sheet).text((place[0] + 6, place[1] + 4), name)
    return sheet


def test_every_vehicle_looks_like_no_other_and_stays_within_the_budget(gallery, show):
    pictures = {}
    for vehicle in gallery.call("roster"):
        pictures[vehicle["name"]] = show(vehicle=vehicle["name"], premium=True).crop(STAGE).reduce(2)
        status = gallery.status()
        assert status.triangles <= 30_000 and status.draw_calls <= 60, vehicle["name"]
    hangars = {f"{kind} hangar": show(premium=kind == "premium").crop(STAGE).reduce(2) for kind in ["plain", "premium"]}
    save_shot("scene/vehicles", contact_sheet({**pictures, **hangars}, columns=4))

    for (first, first_picture), (second, second_picture) in itertools.combinations(pictures.items(), 2):
        assert changed_share(first_picture, second_picture) > 0.02, (first, second)


def test_hangars_modules_wrecks_and_fireworks_show(gallery, show):
    plain = show()
    pictures = {"plain": plain, "premium": show(premium=True), "stock": show(stock=True), "wreck": show(destroyed=True)}
    show(fanfares=True)
    gallery.advance(1.2)
    pictures["fanfares"] = gallery.picture()
    for name, picture in pictures.items():
        save_shot(f"scene/hangar-{name}", picture)
        assert name == "plain" or changed_share(plain, picture) > 0.005, name
    assert changed_share(plain, show()) < 0.001, "nothing flickers or stays behind"


@pytest.mark.parametrize("scale", [1, 2])
def test_the_hangar_drawn_off_screen_looks_as_it_does_on_screen(start_gallery, scale):
    gallery = start_gallery(scale=scale)
    gallery.open("Showroom")
    gallery.advance(LOAD_SECONDS)
    gallery.call("snapshot")
    live = gallery.picture()
    gallery.call("snapshot", reveal=True)
    copy = gallery.picture()
    save_shot(f"scene/hangar-off-screen-{scale}x", copy)
    assert changed_share(live, copy) < 0.001
