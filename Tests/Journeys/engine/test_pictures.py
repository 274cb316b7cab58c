import pytest

from harness import Gallery

INK, PANEL, RAISED, AMBER, TEAL, RED = [tuple(bytes.fromhex(colour)) for colour in
                                        ["0E1419", "18222A", "24323D", "F2A33A", "4FC1B0", "E5604D"]]


def near(colour):
    return pytest.approx(colour, abs=3)


def mix(first, second):
    return tuple((a + b) / 2 for a, b in zip(first, second))


def at(picture, control, dx, dy, scale=1):
    return picture.getpixel((round((control.x + dx) * scale), round((control.y + dy) * scale)))


def cut(picture, control, scale=1):
    return picture.crop([round(edge * scale) for edge in
                         (control.x, control.y, control.x + control.width, control.y + control.height)])


@pytest.mark.parametrize("scale, locale", [(1, "en"), (2, "en"), (1, "ar"), (2, "ar")])
def test_every_page_loads_and_its_texts_fit(start_gallery, device, scale, locale):
    gallery = start_gallery(scale=scale, locale=locale)
    assert gallery.status().size == {"tablet": [1024, 768], "phone": [960, 640]}[device]
    for page in Gallery.pages():
        gallery.open(page)
        gallery.shot(f"gallery/{page}")
        for label in gallery.find_all(":UIStaticText"):
            assert label.text_size[0] <= label.width + 1, label
