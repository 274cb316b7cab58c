import math

import pytest


@pytest.fixture
def widgets(gallery):
    gallery.open("Widgets")
    return gallery


@pytest.fixture
def collections(gallery):
    gallery.open("Collections")
    return gallery


def test_the_spinner_steps_within_its_limits(widgets):
    x, y = widgets.find("spinner").centre
    plus, minus = (x, y - 20), (x, y + 20)
    widgets.tap(minus)
    widgets.tap(plus)
    widgets.tap(plus)
    widgets.tap(minus)
    assert widgets.notes() == ["amount 25", "amount 50", "amount 25"]

    widgets.tap(plus, hold=5)
    assert widgets.text("amount") == "5 000"
    widgets.drag((x, y), by=(0, 400))
    assert widgets.text("amount") == "0"

    widgets.touch("down", plus)
    widgets.touch("cancel", plus)
    widgets.advance(2)
    assert widgets.text("amount") == "0", "a cancelled press went on repeating"


def test_a_typed_amount_is_limited_at_once_and_rounded_at_the_end(widgets):
    widgets.tap("amount")
    widgets.type("1x2.34")
    assert widgets.text("amount") == "1234"
    widgets.key("Return")
    assert widgets.text("amount") == "1 250"

    widgets.fill("amount", "99999999999")
    assert widgets.text("amount") == "5000"


def test_tabs_check_box_and_buttons(widgets):
    for tab in ["shells", "paint", "crew"]:
        widgets.tap(widgets.find(tab).centre)
    widgets.tap("remember")
    assert widgets.notes() == ["tab crew", "checked"]
    assert widgets.is_visible("crew/selected") and widgets.is_visible("shells/unselected")
    assert widgets.is_visible("paint/disabled") and not widgets.is_visible("paint/unselected")
    assert widgets.find("remember").frame == 1

    widgets.tap("more", hold=0.5)
    assert widgets.notes() == ["repeat"] * 3 + ["tap more"]
    # A mouse's quick click is over before a frame sees it held, and still repeats once.
    widgets.tap("more", mouse=True)
    assert widgets.notes() == ["repeat", "tap more"]

    widgets.touch("down", "slide")
    pressed = widgets.find("slide").state
    widgets.touch("move", "remember")
    assert widgets.find("slide").state == pressed
    widgets.touch("up", "remember")
    assert widgets.notes() == []


def test_the_hint_shows_in_an_empty_idle_field(widgets):
    widgets.tap("nickname")
    assert not widgets.is_visible("Hint")
    widgets.tap("remember")
    assert widgets.is_visible("Hint")
    widgets.fill("nickname", " ")
    widgets.tap("remember")
    assert not widgets.is_visible("Hint")


def test_the_slider_and_the_indicators_show_their_values(widgets, device):
    widgets.shot("gallery/Widgets")
    assert widgets.texts("display") == ["7", "99+", "1 250", "1 670", "-25%", "48 200", "350", "12 400", "V",
                                        "Warden Mk II", "Medium tank", "Light", "Medium", "Heavy"]
    assert len({tuple(widgets.find(ping).color) for ping in ["good", "normal", "bad"]}) == 3
    text, icon = widgets.find("price/text"), widgets.find("price/icon")
    assert icon.x == pytest.approx(text.x + text.text_size[0] + 5)
    assert widgets.find("oldPrice/line").width == pytest.approx(widgets.find("oldPrice").text_size[0] + 4)

    widgets.drag("slider", by=(400, 0))
    assert widgets.text("valueText") == "100"
    assert widgets.find("valueText").centre[0] == pytest.approx(widgets.find("thumbSpriteControl").centre[0])
    assert widgets.find("LeftValue").rect == widgets.find("progress").rect


def test_a_ring_fills_clockwise_from_the_top_up_to_its_progress(widgets):
    ring, picture = widgets.find("ring"), widgets.picture()

    def colour(clockwise):
        # The middle of the sprite's band, 25 units from the centre.
        x = ring.centre[0] + 25 * math.sin(math.radians(clockwise))
        y = ring.centre[1] - 25 * math.cos(math.radians(clockwise))
        return picture.getpixel((int(x * widgets.scale), int(y * widgets.scale)))

    amber, line = (0xF2, 0xA3, 0x3A), (0x3A, 0x4C, 0x59)
    # The gallery's ring stands at five eighths, so it is filled as far as 225 degrees.
    for clockwise, wanted in [(10, amber), (90, amber), (180, amber), (215, amber), (235, line), (300, line),
                              (350, line)]:
        assert max(abs(a - b) for a, b in zip(colour(clockwise), wanted)) <= 16, f"at {clockwise} degrees"


def test_pages_turn_by_distance_or_speed_and_spring_back(collections, device):
    collections.shot("gallery/Collections")
    pager = collections.find("pager")
    right = (pager.x + pager.width - 10, pager.centre[1])
    left = (pager.x + 10, pager.centre[1])

    def offset(layer="pages"):
        return pager.x - collections.find(layer).x

    def settles_on(page):
        collections.advance(1.5)
        return offset() == pytest.approx(page * pager.width)

    collections.drag(right, by=(-0.4 * pager.width, 0))
    assert settles_on(0)
    collections.drag(right, by=(-0.6 * pager.width, 0))
    assert settles_on(1)
    assert offset("stars") == pytest.approx(pager.width / 4)
    collections.flick(left, by=(0.2 * pager.width, 0))
    assert settles_on(0)
    assert collections.notes() == ["page 1", "page 0"]

    for ending in ["up", "cancel"]:
        collections.touch("down", left)
        for pull in [200, 300, 400]:
            collections.touch("move", (left[0] + pull, left[1]))
            assert offset() == -120, "the content left its limit"
        collections.touch(ending, (left[0] + 400, left[1]))
        assert settles_on(0)

    for _ in range(3):
        collections.flick(right, by=(-0.2 * pager.width, 0))
        collections.advance(1.5)
    assert settles_on(2)


def test_the_table_sorts_and_filters(collections):
    def after(place):
        collections.tap(place)
        return [cell.text for cell in sorted(collections.find_all("table/vehicle"), key=lambda cell: cell.y)]

    name, level, kind = (collections.find(f"table/@{title}").centre for title in ["Name", "Level", "Class"])
    assert after(kind) == ["Warden", "Wren", "Bastion", "Pike"]
    assert after(level) == ["Wren", "Pike", "Warden", "Bastion"]
    assert after(level) == ["Bastion", "Warden", "Pike", "Wren"]
    assert after(name) == ["Bastion", "Pike", "Warden", "Wren"]
    assert after(level) == ["Bastion", "Warden", "Pike", "Wren"], "a column remembers its order"
    collections.shot("gallery/Collections-sorted")
    assert after("filter") == ["Bastion", "Warden"]
    assert collections.find("table").height == 3 * 48


def test_a_long_pull_refreshes_once_let_go(collections):
    news = collections.find("news")
    top = (news.centre[0], news.y + 10)
    for pull, notes in [(80, []), (400, ["refresh"]), (400, ["refresh"])]:
        collections.drag(top, by=(0, pull))
        collections.advance(2)
        assert collections.notes() == notes


def test_rich_text_sets_its_parts_in_lines(gallery, device):
    gallery.open("RichText")
    gallery.shot("gallery/RichText")
    assert gallery.texts("offer") == ["Sell ", "Warden Mk II", " of level ", "V", "for ", "124 500", " ", " today?"]
    assert gallery.texts("numbers") == ["Reload ", "3.14", " s,", "shells ", "x12", ", again ", "x12"]
    assert gallery.texts("broken") == ["100% sure: ", "an open ", "bracket stays"]

    vehicle, level, price, coin = (gallery.find(f"offer/{part}") for part in ["vehicle", "level", "price", "coin"])
    assert vehicle.x < level.x and price.x < coin.x and price.y >= level.y + level.height
    assert coin.centre[1] == pytest.approx(price.centre[1]) and coin.sprite.endswith("Credits")


def test_arabic_runs_from_the_right(start_gallery, device):
    gallery = start_gallery(locale="ar")
    gallery.open("RichText")
    gallery.shot("gallery/RichText")
    assert gallery.find("offer/vehicle").x > gallery.find("offer/level").x
    assert gallery.find("offer/price").x > gallery.find("offer/coin").x
    offer, page = gallery.tree("offer")[0], gallery.find("Page")
    assert max(part.x + part.width for part in offer.walk() if part.text) == page.x + page.width - 24
    row, icon = gallery.find("mirrored"), gallery.find("mirrored/icon")
    assert icon.x + icon.width == row.x + row.width - 16
