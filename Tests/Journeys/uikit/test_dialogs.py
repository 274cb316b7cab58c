import pytest
from PIL import Image, ImageChops

# Opener, class, a button, what that reports, and what the back key reports (None when it is swallowed).
DIALOGS = [
    ("error", ":ErrorDialog", "OkButton", "ok", None),
    ("ban", ":BanDialog", "OkButton", "ok", None),
    ("warning", ":WarningDialog", "OkButton", "ok", "cancel"),
    ("plain", ":WarningDialog", "CancelButton", "cancel", "cancel"),
    ("connection", ":WarningDialog", "OkButton", "ok", "cancel"),
    ("purchase", ":WarningDialog", "OkButton", "ok", "cancel"),
    ("choice", ":ChoiceDialog", "positiveButton", "positive", "cancel"),
    ("choice", ":ChoiceDialog", "negativeButton", "negative", "cancel"),
]


@pytest.fixture
def page(gallery):
    gallery.open("Dialogs")
    return gallery


def open_dialog(page, opener):
    page.tap(f"Page/{opener}")
    page.notes()


def test_dialogs_are_modal_and_answer_buttons_and_the_back_key(page, device):
    for opener, dialog, button, answer, back_answer in DIALOGS:
        open_dialog(page, opener)
        page.shot(f"dialogs/{opener}")
        page.tap("Page/error", force=True)
        assert page.notes() == [], "a touch went through the dialog"

        page.back()
        assert page.notes() == [back_answer] * bool(back_answer)
        assert page.is_visible(dialog) == (back_answer is None)
        if back_answer:
            open_dialog(page, opener)
        page.tap(f"{dialog}/{button}")
        assert page.notes() == [answer]
        assert not page.is_visible(dialog)
        assert page.status().screen_name == "Dialogs"

    open_dialog(page, "noButton")
    assert not page.is_visible("OkButton")
    page.shot("dialogs/noButton")


def test_buttons_click_and_cancel_has_a_sound_of_its_own(page):
    open_dialog(page, "warning")
    click, = page.sounds()
    page.tap("CancelButton")
    _, cancel = page.sounds()
    assert cancel != click


@pytest.mark.parametrize("locale", ["en", "ar"])
def test_leaving_the_game_needs_a_yes(start_gallery, locale, device):
    page = start_gallery(locale=locale)
    page.open("Dialogs")
    open_dialog(page, "exit")
    page.shot("dialogs/exit")
    title, icon, ok, cancel = (page.find(part) for part in ["TitleText", "Icon", "OkButton", "CancelButton"])
    assert (icon.x > title.x, ok.x > cancel.x) == ((False, True) if locale == "en" else (True, False))
    page.tap("CancelButton")
    open_dialog(page, "exit")
    page.tap("OkButton")
    page.wait_for_exit()


def test_busy_overlays_block_what_they_cover(page, device):
    # Each overlay stands 3 s of the game's clock, which is held from its opening to its picture, taken after the taps
    # through it, so that no pause of the wall's between the looks uses up its time before them.
    with page.held():
        open_dialog(page, "fade")
        assert page.text("FadePopup/DescriptionControl") == "Synchronising"
        page.back()
        page.tap("Page/error", force=True)
        assert page.notes() == [] and page.status().screen_name == "Dialogs"
        page.shot("dialogs/fade")
    page.advance(3)

    with page.held():
        open_dialog(page, "loading")
        assert page.find("LoadingControl").rect == page.find("form").rect
        page.back()
        page.tap("check", force=True)
        assert page.notes() == [] and page.status().screen_name == "Dialogs"
        page.shot("dialogs/loading")
    page.advance(3)
    assert not page.is_visible("LoadingControl")


def test_the_version_overlay_lets_touches_through(start_gallery):
    page = start_gallery(files={"version.txt": "build 77\nsecond line\n"})
    page.open("Dialogs")
    open_dialog(page, "debug")
    page.shot("dialogs/version")
    assert page.texts("DebugPopup") == ["1.8.0", "build 77"]
    page.tap("Page/debug")
    assert not page.is_visible("DebugPopup")


def test_panels_resize_and_stay_within_reach(page, device):
    assert page.find("form").height == 64 + 16 + 56 + 16
    page.tap("check")
    page.shot("dialogs/page")
    assert page.find("form").height == 64 + 16 + 28 + 16 + 56 + 16
    assert page.find("check").centre[0] == page.find("form").centre[0]

    note = page.find("note")
    page.drag((note.x + note.width - 2, note.y + 8), (0, note.y + 8))
    assert page.find("note").x + note.width == page.find("Page").x + 10

    page.back()
    page.wait_for_screen("Menu")  # neither panel keeps the back key from the screen


def test_tasks_and_screens_give_way_to_the_next(page):
    # The switch takes 0.3 s, and the game is held, so that the look in the frame after the tap sees it under way,
    # however long the wall takes between them.
    with page.held():
        page.tap("nextTask")
        assert sorted(page.texts("tasks")) == ["Task 1", "Task 2"]
    page.advance(0.5)
    assert page.texts("tasks") == ["Task 2"]
    assert page.find("task").centre == pytest.approx(page.find("tasks").centre)

    for opener in ["crossFade", "waitScreen"]:
        page.open("Dialogs")
        page.tap(f"Page/{opener}")
        page.wait_for_screen("Widgets")


def test_a_cross_fade_is_an_even_mix_at_its_middle(gallery):
    gallery.open("Texts")
    after = gallery.picture()
    gallery.open("Buttons")
    before = gallery.picture()

    # So slow that the real time between two commands does not show.
    gallery.call("page", name="Texts", fade=200)
    gallery.advance(100)
    error = ImageChops.difference(gallery.picture(), Image.blend(before, after, 0.5))
    assert max(highest for _, highest in error.getextrema()) <= 12


def test_the_dialog_of_bots_reports_the_counts_that_it_shows(page, device):
    open_dialog(page, "bots")
    page.tap("EnemiesSlider")
    page.drag("AlliesSlider", by=(200, 0))
    page.shot("dialogs/bots")
    assert (page.text("Allies/Count"), page.text("Enemies/Count")) == ("6", "3")
    page.tap(":StartWithBotsDialog/OkButton")
    assert page.notes() == ["6 with, 3 against"]
