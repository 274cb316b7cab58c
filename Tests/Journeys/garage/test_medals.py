"""Medals and their dialog, in the gallery."""
DIALOG = ":UIMedalInfoDialog"


def saturation(picture, control):
    box = (control.x, control.y, control.x + control.width, control.y + control.height)
    pixels = picture.convert("RGB").crop(box).getdata()
    return max(max(pixel) - min(pixel) for pixel in pixels)


def test_a_medal_tells_its_story(gallery, device):
    gallery.open("Medals")
    gallery.shot("garage/medals")
    picture = gallery.picture()
    assert saturation(picture, gallery.find("medalVesko/image")) < 20 < 80 < saturation(picture, gallery.find("warrior/image"))

    gallery.tap("medalMerlan")
    assert {"412 / 1 000", "4"} <= set(gallery.texts(f"{DIALOG}/AchievementItem"))
    assert gallery.text(f"{DIALOG}/name").endswith("III")
    gallery.shot("garage/medal-with-ranks")
    gallery.back()

    gallery.tap("medalVesko")
    assert gallery.is_visible("historicInfoLabel")
    gallery.shot("garage/medal")
    gallery.tap("description", force=True)

    gallery.tap("warrior")
    assert not gallery.is_visible("historicInfoLabel")
    gallery.tap("backButton")

    assert not gallery.is_visible(DIALOG)
    assert gallery.notes().count("closed") == 3
