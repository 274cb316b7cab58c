import pytest

from harness import DriverError

PRESSED_OUTSIDE, PRESSED_INSIDE = 2, 4


def first_row(gallery, path="column"):
    return int(gallery.find(f"{path}/:UIListCell[0]").name.removeprefix("row"))


def test_a_tap_presses_and_a_drag_out_of_a_button_does_not(gallery):
    gallery.tap("@Buttons")
    gallery.tap("ready/primary")
    assert gallery.notes()[-1] == "tap primary"

    gallery.touch("down", "ready/plain")
    assert gallery.find("ready/plain").state == PRESSED_INSIDE
    gallery.touch("move", "ready/icon")
    assert gallery.find("ready/plain").state == PRESSED_OUTSIDE
    gallery.touch("up", "ready/icon")
    gallery.tap("disabled/primary", force=True)
    assert gallery.notes() == []


def test_the_driver_refuses_what_a_player_could_not_do(gallery):
    for page, path, reason in [("Buttons", "disabled/plain", "disabled"), ("Buttons", "nothing", "does not exist"),
                               ("Touch", "confirm", "hidden"), ("Lists", "far", "out of view")]:
        gallery.open(page)
        with pytest.raises(DriverError, match=reason):
            gallery.tap(path, wait=False)
    with pytest.raises(DriverError, match="no text field"):
        gallery.type("a")


def test_a_dialog_swallows_touches_and_takes_the_back_key_first(gallery, device):
    gallery.open("Touch")
    gallery.tap("open")
    gallery.shot("gallery/Dialog")
    gallery.notes()

    for mouse in (False, True):
        with pytest.raises(DriverError, match="covered by .*dialog"):
            gallery.tap("fire", wait=False, mouse=mouse)
    gallery.tap("fire", force=True)
    assert gallery.notes() == []

    gallery.back()
    assert not gallery.is_visible("dialog") and gallery.status().screen_name == "Touch"
    gallery.tap("fire")
    gallery.tap("fire", mouse=True)
    assert gallery.notes() == ["tap fire"] * 2
    gallery.back()
    gallery.wait_for_screen("Menu")


def test_a_list_follows_the_finger_coasts_after_a_flick_and_springs_back(gallery):
    gallery.open("Lists")
    top = gallery.find("column").y

    gallery.drag("column", by=(0, -2 * 56))
    gallery.advance(1)
    assert gallery.find("column/row2").y == pytest.approx(top, abs=1)

    gallery.flick("column", by=(0, -4 * 56))
    gallery.advance(4)
    rested_at = first_row(gallery)
    assert rested_at > 12
    gallery.advance(1)
    assert first_row(gallery) == rested_at and gallery.notes() == []

    gallery.tap(f"column/row{rested_at + 3}")
    assert gallery.notes() == [f"select row{rested_at + 3}"]

    gallery.drag("row/row1", by=(200, 0))
    gallery.advance(2)
    assert gallery.find("row/row0").x == gallery.find("row").x


def test_a_scroll_view_takes_a_drag_from_its_button(gallery):
    gallery.open("Lists")
    gallery.drag("near", by=(-300, -400))
    gallery.tap("far")
    assert gallery.notes() == ["tap far"]


def test_the_wheel_scrolls_lists_and_selects_nothing(gallery):
    gallery.open("Lists")
    for path in ["column", "row"]:
        gallery.wheel(path, -6)
        assert first_row(gallery, path) > 0, path
    assert gallery.notes() == []


def test_two_fingers(gallery):
    gallery.open("Touch")
    x, y = gallery.find("pad").centre
    gallery.drag_fingers([((x - 50, y), (x - 100, y)), ((x + 50, y), (x + 100, y))])
    assert gallery.find("subject").width == pytest.approx(200)
    gallery.wheel("pad", -1)
    assert gallery.find("subject").width < 180

    # Buttons are exclusive, unless they say otherwise as these two do.
    for held, expected in [("steer", ["tap fire"]), ("open", [])]:
        gallery.touch("down", held, finger=1)
        gallery.tap("fire", force=True)
        assert gallery.notes() == expected
        gallery.touch("cancel", held, finger=1)


def test_typing(gallery):
    gallery.open("Fields")
    gallery.tap("email")
    gallery.type("rokie@tarvo.tes€")
    gallery.key("Backspace")
    gallery.type("t\n", paste=True)
    gallery.key("Home")
    gallery.key("Right")
    gallery.type("o")
    assert gallery.text("email") == "rookie@tarvo.test"

    gallery.key("Tab")
    gallery.type("pässword")
    assert gallery.text("password") == "•" * 8
    gallery.shot("gallery/Typing")
    gallery.key("Return")
    assert gallery.notes() == ["return pässword"]

    gallery.fill("code", "12ab345678")
    assert gallery.text("code") == "123456"

    gallery.back()
    assert not gallery.find("code").focused and gallery.status().screen_name == "Fields"


def test_a_key_typed_at_once_after_the_tap_that_focuses_a_field_is_kept(gallery):
    gallery.open("Fields")
    gallery.type("Hello", at="email")
    assert gallery.text("email") == "Hello"
