"""The settings dialog from the garage's side menu: its tabs, the legal notices and the reset."""
from harness.battle import press_battle, report
from harness.garage import enter_garage, wait_for_garage
from harness.settings import open_settings, switch_free_look_on


def test_the_dialog_stands_over_the_hangar_with_its_tabs(game, device):
    enter_garage(game)
    open_settings(game)
    assert game.text("PlayerOptionsDialog/header/label") == "Settings"
    assert game.is_visible("PlayerOptionsDialog/legalNoticesButton")
    # Behind everything the hangar's art, in place of the battle's backdrop.
    behind = game.tree("PlayerOptionsDialog")[0].children[0]
    assert behind.visible and behind.rect == game.find("PlayerOptionsDialog").rect, behind
    assert not game.is_visible("PlayerOptionsDialog/ingameBackground")
    # The rows scroll below the reset button, never under it.
    reset, rows = game.find("PlayerOptionsDialog/resetButton"), game.find("PlayerOptionsDialog/scrollView")
    assert rows.y >= reset.y + reset.height, (rows, reset)
    game.shot("settings/general")

    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField")
    assert not game.is_visible("PlayerOptionsDialog/legalNoticesButton")
    game.shot("settings/controls")

    game.tap("PlayerOptionsDialog/markersTab")
    game.wait_for("markers/MarkerPoint")
    # Behind the marker stands the vehicle as the models draw it, not a flat drawing that a few colours fill.
    preview = game.find("markers/Preview")
    backdrop = game.picture().convert("RGB").crop(
        (int(preview.x), int(preview.y), int(preview.x + preview.width), int(preview.y + preview.height * 0.7)))
    commonest = sorted(backdrop.getcolors(backdrop.width * backdrop.height), reverse=True)[:16]
    assert sum(count for count, _ in commonest) < 0.5 * backdrop.width * backdrop.height
    game.shot("settings/markers")
    game.tap("markerTypeSwitcher/enemy")
    game.wait_until(lambda: game.find("PlayerName/Switch").frame == 0, "the enemy's rows")
    game.shot("settings/markers_enemy")

    game.back()
    game.wait_gone("PlayerOptionsDialog")
    wait_for_garage(game)


def device_section(game, device):
    login = game.server.account("Rookie")["login"]
    return game.server.call("player", login=login)["player"]["options"].get(device.capitalize(), {})


def test_the_legal_notices_return_to_the_tabs_and_a_second_back_closes(game, device):
    enter_garage(game)
    game.wait_until(lambda: device_section(game, device).get("Layout") == "LAYOUT_RIGHT_HANDED", "the sections")
    open_settings(game)
    game.tap("Layout/buttonPrevious")
    game.wait_for_text("Left-handed", below="Layout")
    # On a phone the page scrolls down to the button.
    game.drag((300, 500), by=(0, -300))
    game.tap("PlayerOptionsDialog/legalNoticesButton")
    game.wait_for("legalNotices")
    assert game.text("PlayerOptionsDialog/header/label") == "Legal notices"
    assert not game.is_visible("resetButton")
    game.shot("settings/legal_notices")

    game.back()
    game.wait_gone("legalNotices")
    assert game.is_visible("PlayerOptionsDialog/general")
    assert game.is_visible("PlayerOptionsDialog/tabs")
    game.advance(1)
    assert device_section(game, device)["Layout"] == "LAYOUT_RIGHT_HANDED", "leaving the notices saves nothing"
    assert game.text("Layout/spinnerText") == "Left-handed", "the edit waits for the dialog to close"
    game.back()
    game.wait_gone("PlayerOptionsDialog")
    game.wait_until(lambda: device_section(game, device).get("Layout") == "LAYOUT_LEFT_HANDED", "the device's section")
    login = game.server.account("Rookie")["login"]
    assert set(game.server.call("player", login=login)["player"]["options"]) == {device.capitalize(), "__formfacindep"}


def test_reset_on_the_markers_tab_asks_with_the_markers_text(game, device):
    enter_garage(game)
    open_settings(game)
    game.tap("PlayerOptionsDialog/markersTab")
    game.wait_for("markers/MarkerPoint")
    game.tap("resetButton")
    game.wait_for("WarningDialog")
    assert "Return the vehicle markers to their defaults?" in game.texts("WarningDialog")
    game.shot("settings/reset")
    game.tap("WarningDialog/OkButton")
    game.wait_gone("WarningDialog")


def test_the_dialog_opens_and_closes_thirty_times_and_leaves_the_garage_as_it_was(game):
    enter_garage(game)
    for _ in range(30):
        open_settings(game)
        assert len(game.find_all("PlayerOptionsDialog")) == 1
        game.back()
        game.wait_gone("PlayerOptionsDialog")
        wait_for_garage(game)
    assert game.screen == "GarageScreen"


def overlaps(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def test_a_fire_button_dragged_onto_an_obstacle_stops_clear_of_it_and_keeps_its_scale_panel(game, device):
    enter_garage(game)
    open_settings(game)
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField/rightShoot")
    obstacle = game.find("battleControlsField/obstacleModules")

    game.touch("down", game.find("battleControlsField/rightShoot").centre)
    for step in range(1, 6):
        start = game.find("battleControlsField/rightShoot").centre
        game.touch("move", (start[0] + (obstacle.centre[0] - start[0]) * step / 5,
                            start[1] + (obstacle.centre[1] - start[1]) * step / 5))
        game.advance(0.05)
    # While it moves, its zone is framed and the controls it may not cover are marked.
    game.shot("settings/controls_drag")
    game.touch("up", obstacle.centre)
    game.advance(0.2)

    placed = game.find("battleControlsField/rightShoot")
    assert not overlaps(placed, obstacle), (placed.rect, obstacle.rect)
    # The scale panel stays once the finger has lifted, with the limits of the shoot buttons as shipped.
    assert game.text("minScaleText") == "0.7X" and game.text("maxScaleText") == "1.6X"
    game.advance(1)
    assert game.is_visible("minScaleText")
    game.shot("settings/controls_scale")


def test_the_controls_tab_says_what_it_is_and_shows_every_control_whole(game, device):
    enter_garage(game)
    open_settings(game)
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField/rightShoot")
    assert game.text("PlayerOptionsDialog/layoutHeading") == "Battle controls"
    assert game.text("PlayerOptionsDialog/layoutHint").startswith("Drag a control to move it")
    words = [game.find(f"PlayerOptionsDialog/{name}") for name in ("layoutHeading", "layoutHint")]
    for text in words:
        assert text.text_size[0] <= text.width, text
    width, height = game.status().size
    bar = game.find("PlayerOptionsDialog/header")
    controls = [part for part in game.tree("battleControlsField")[0].children
                if part.visible and part.name not in ("sightCursor", "inputLayer", "")]
    assert len(controls) >= 8, controls
    # Each control lies whole on the screen below the dialog's bar, and none under the page's words.
    for control in controls:
        assert control.x >= 0 and control.x + control.width <= width, control
        assert control.y >= bar.y + bar.height and control.y + control.height <= height, (control, bar)
        for text in words:
            assert not overlaps(control, text), (control, text)
    game.tap("battleControlsField/rightShoot", force=True)
    game.wait_for("PlayerOptionsDialog/controls/header/controlSizeSlider")
    panel = game.find("PlayerOptionsDialog/controls/header")
    for text in words + [game.find("PlayerOptionsDialog/resetButton")]:
        assert not overlaps(panel, text), (panel, text)
    game.shot("settings/controls_words")


def test_the_editor_shows_each_control_with_the_battles_own_picture(game, server, device):
    enter_garage(game, "Veteran")
    open_settings(game)
    # With free look on, the battle shows its strip too.
    switch_free_look_on(game)
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField/rightShoot")
    game.shot("settings/controls-pictures")

    def picture(control):
        return control.type, control.sprite, control.frame

    def shown(path):
        # Some controls stand hidden until an option shows them; they are drawn the same way then.
        return picture(game.find_all(path, hidden=True)[-1])

    edited = {name: shown(f"battleControlsField/{name}/control")
              for name in ("leftShoot", "rightShoot", "zoomButton", "freeCameraArea", "followAimSwitch")}
    game.back()
    game.wait_gone("PlayerOptionsDialog")

    press_battle(game, server)
    game.wait_for("HUDLayer/UIFreeCameraZone")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")
    game.shot("settings/controls-pictures-battle")

    # The fire buttons and the free-look strip are drawn by the battle's own controls; the sniper button and the
    # follow-aim switch show the battle's sprites (the switch in arcade view, with follow aim on).
    # (The left one is in the battle only where the option asks for it; both are drawn alike.)
    for name in ("leftShoot", "rightShoot"):
        assert edited[name] == shown("HUDLayer/rightShoot"), name
    assert edited["freeCameraArea"][:2] == shown("HUDLayer/UIFreeCameraZone")[:2]
    assert edited["zoomButton"][1:] == shown("HUDLayer/zoomButton")[1:]
    assert edited["followAimSwitch"][1] == shown("HUDLayer/UIFollowAimSwitchButton")[1]
