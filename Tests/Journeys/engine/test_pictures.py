import pytest

from harness import Gallery

INK, PANEL, AMBER, TEAL, RED = [tuple(bytes.fromhex(colour)) for colour in
                                        ["0E1419", "18222A", "F2A33A", "4FC1B0", "E5604D"]]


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
            # A label of no width places its text by its alignment alone, as battle messages do.
            assert label.width == 0 or label.text_size[0] <= label.width + 1, label


@pytest.mark.parametrize("scale", [1, 2])
def test_colours_edges_and_text_land_on_their_pixels(start_gallery, scale):
    gallery = start_gallery(scale=scale)
    gallery.open("Buttons")
    picture = gallery.picture()
    assert picture.size == (1024 * scale, 768 * scale)

    button = gallery.find("ready/primary")
    assert at(picture, button, 0, 28, scale) == near(AMBER)
    assert at(picture, button, -1 / scale, 28, scale) == near(PANEL)
    assert at(picture, button, 0, 0, scale) == near(PANEL), "the corner is rounded"
    assert picture.getpixel((2, 700 * scale)) == near(INK)

    # The caption is ink, as wide as it was measured, and centred.
    caption = cut(picture, button, scale).crop([edge * scale for edge in (8, 8, button.width - 8, button.height - 8)])
    assert min(caption.getdata()) == near(INK)
    left, _, right, _ = caption.getchannel("R").point(lambda red: red < 200).getbbox()
    assert (right - left) / scale == pytest.approx(button.text_size[0], abs=5)
    assert (left + right) / 2 == pytest.approx(caption.width / 2, abs=2 * scale)


def test_twice_the_scale_draws_finer_art_and_not_enlarged_art(start_gallery):
    gallery = start_gallery(scale=2)
    gallery.open("Buttons")
    picture = gallery.picture()
    for path in ["title", "ready/icon"]:
        # Enlarging would leave at least two pixels of ramp between the ground and a stroke.
        reds = list(cut(picture, gallery.find(path), 2).getchannel("R").getdata())
        assert max(abs(a - b) for a, b in zip(reds, reds[1:])) > 170, path


def test_draw_types_blending_and_clipping(gallery):
    gallery.open("Sprites")
    picture = gallery.picture()
    assert at(picture, gallery.find("fill/sample"), 0, 0) == near(TEAL)
    assert at(picture, gallery.find("faded/sample"), 10, 10) == near(mix(RED, INK))

    tiles = cut(picture, gallery.find("tiled/sample"))
    assert tiles.crop((0, 0, 24, 24)).tobytes() == tiles.crop((72, 48, 96, 72)).tobytes()
    assert len(tiles.getcolors()) > 2

    covering = gallery.find("cover/sample")
    assert {at(picture, covering, x, -2) for x in range(int(covering.width))} == {INK}
    assert {at(picture, covering, x, 0) for x in range(int(covering.width))} != {INK}


@pytest.mark.parametrize("scale", [1, 2])
def test_a_control_drawn_off_screen_looks_the_same(start_gallery, scale):
    from PIL import ImageChops

    gallery = start_gallery(scale=scale)
    gallery.open("Snapshots")
    picture = gallery.picture()
    difference = ImageChops.difference(*(cut(picture, gallery.find(name), scale) for name in ["subject", "copy"]))
    assert max(highest for _, highest in difference.getextrema()) <= 2

    # The white square begins at (16, 64). Its red copy reaches out up and left, its blue one down and right.
    backdrop = gallery.find("backdrop")
    red, _, blue = at(picture, backdrop, 16 - 2 / scale, 76, scale)
    assert red > 200 > blue
    red, _, blue = at(picture, backdrop, 80 + 1 / scale, 76, scale)
    assert blue > 200 > red
    assert at(picture, backdrop, 30, 80, scale) == (255, 255, 255)


def test_polygon_clips_shaders_and_shapes(gallery):
    gallery.open("Drawing")
    picture = gallery.picture()
    sector = gallery.find("sector/sample")
    assert [at(picture, sector, x, y) for y in (30, 90) for x in (50, 150)] == [INK, AMBER, AMBER, AMBER]
    assert at(picture, gallery.find("added/sample"), 50, 50) == near((*AMBER[:2], AMBER[2] + 128))

    red, green, blue = at(picture, gallery.find("grey/sample"), 50, 50)
    assert red == green == blue > 128

    shapes = gallery.find("shapes/sample")
    stripes = {at(picture, shapes, x, 10) for x in range(int(shapes.width))}
    assert list(stripes) == [near(mix(INK, (255, 255, 255)))]
    assert at(picture, shapes, 0, 90) == (255, 255, 255) and at(picture, shapes, 1, 90) == INK


def test_text_survives_a_glyph_atlas_that_fills_up_in_the_middle_of_a_frame(start_gallery):
    glyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    layout = "first (Title): {rawText: Tarvo, pos: [16, 16]}\nlast (Title): {rawText: Tarvo, pos: [16, 640]}\n"
    flood = "".join(f"s{size} (Label): {{rawText: {glyphs}, font: {size}, rect: [0, 200, 1024, 300], wrap: true}}\n"
                    for size in range(40, 73))
    gallery = start_gallery(scale=2, files={"UI/Gallery/Calm.yaml": layout,
                                            "UI/Gallery/Flood.yaml": layout.replace("last", flood + "last")})
    pictures = []
    for page in ["Calm", "Flood"]:
        gallery.open(page)
        picture = gallery.picture()
        pictures += [cut(picture, gallery.find(name), 2).tobytes() for name in ["first", "last"]]
    assert len(set(pictures)) == 1
