import pytest


@pytest.fixture
def navigation(gallery):
    gallery.open("Navigation")
    return gallery


def test_pages_are_stacked_under_the_header_and_a_catching_layer_lets_its_touch_through(navigation, device):
    navigation.shot("gallery/Navigation")
    navigation.tap("deeper")
    navigation.tap("showLayer")
    navigation.tap("deeper", force=True)
    assert navigation.text("header/label") == "Page 3" and "dismissed" in navigation.notes()

    navigation.tap("menuButton")
    assert navigation.text("header/label") == "Page 2" and "dismissed" not in navigation.notes()


def test_the_hint_of_a_message_field_does_not_come_back(navigation):
    assert navigation.is_visible("inputMsgHint")
    navigation.tap("inputMsg")
    navigation.key("Return")
    assert not navigation.find("inputMsg").focused and not navigation.is_visible("inputMsgHint")


def test_touches_become_gestures(navigation):
    def gestures():
        navigation.advance(0.5)
        return navigation.notes()

    x, y = navigation.find("pad").centre
    navigation.tap("pad")
    assert gestures() == ["click"]
    navigation.tap("pad", count=2)
    assert gestures() == ["double click"]
    navigation.drag("pad", by=(120, 0))
    assert gestures() == ["drag", "drag end"]
    navigation.drag_fingers([((x - 20, y), (x - 200, y)), ((x + 20, y), (x + 200, y))], seconds=1)
    assert gestures() == ["drag", "pinch", "pinch end", "drag end"]
    assert navigation.text("pad/gesture") == "Pinch"
    navigation.shot("gallery/Navigation-pinched")
