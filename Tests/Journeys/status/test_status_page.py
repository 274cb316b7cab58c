"""The own vehicle's status, the consumables, the shells and the kill feed together, on a page of the gallery."""
import math


def test_the_status_widgets_show_a_battle_in_progress(gallery, device):
    # Its 45 s began as the page opened, and it shows the whole seconds begun by the frame of the look, as the look is
    # dated. The gallery is held from the opening to the look, so that only the half second played comes between them
    # and no pause of the wall's lets a count that started late or runs fast pass.
    with gallery.held():
        gallery.status()
        opened = gallery.seconds
        gallery.open("Status")
        gallery.advance(0.5)
        texts = gallery.texts()
        seconds = int(gallery.text("equipment_panel/equipment1/seconds"))
        elapsed = gallery.seconds - opened
    for shown in ["Gun destroyed", "Engine damaged", "Driver injured", "destroyed itself"]:
        assert any(shown in text for text in texts), (shown, texts)
    # The used-up first-aid kit shows the unusable frame; the running ones count their seconds down.
    assert gallery.find("equipment_panel/equipment0").frame == 1
    assert elapsed < 1, elapsed
    assert math.ceil(45 - elapsed) <= seconds <= 45, (seconds, elapsed)
    # The row of shells stands open to the left of the current kind.
    current = gallery.find("CurrentItem")
    row = [gallery.find(f"shell{index}") for index in range(3)]
    assert all(item.rect[0] < current.rect[0] for item in row)
    gallery.shot("status/status-widgets")
