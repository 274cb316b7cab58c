"""The general tab: the volume, the joypad and the notifications, and what the next start finds again."""
import math

from harness.garage import Wire, enter_garage, wait_for_garage
from harness.settings import go_left_handed_and_move_the_fire_button, open_settings, place_in_editor

PUSH_SUBSCRIBE = 1600


def test_dragging_the_volume_clicks_once_a_fiftieth_and_once_more_on_release(game):
    enter_garage(game)
    open_settings(game)
    slider = game.find("SoundVolume/Slider")

    def clicks():
        return game.sounds().count("gui/menu/button_drag")

    # From the middle, where the volume starts, slowly past the right end: the last twenty-five fiftieths.
    before = clicks()
    game.drag((slider.x + slider.width / 2, slider.centre[1]), to=(slider.x + slider.width + 40, slider.centre[1]),
              seconds=3)
    game.wait_until(lambda: clicks() >= before + 26, "a click per step and one for the release")
    game.advance(0.5)
    assert clicks() == before + 26, clicks() - before


def test_a_mouse_click_on_a_volume_button_moves_the_knob_as_far_as_a_tap(game):
    enter_garage(game)
    open_settings(game)

    def knob():
        return game.find("SoundVolume/Slider/thumbSpriteControl").x

    start = knob()
    # The click's press and release come before a frame runs, as the desktop's window hands them over.
    game.tap("SoundVolume/ButtonRight", mouse=True)
    game.wait_until(lambda: knob() > start, "the knob a step to the right")
    stepped = knob()
    # A touch that a frame sees held takes it back by one step, so the click took exactly one.
    game.tap("SoundVolume/ButtonLeft")
    game.wait_until(lambda: abs(knob() - start) < 0.01, "the knob back in the middle")
    game.tap("SoundVolume/ButtonLeft", mouse=True)
    game.wait_until(lambda: knob() < start, "the knob a step to the left")
    game.advance(0.5)
    assert abs((start - knob()) - (stepped - start)) < 0.01, (start, stepped, knob())


def test_choosing_notifications_before_they_are_allowed_registers_first(game):
    enter_garage(game)
    open_settings(game)
    assert game.text("PushNotificationsMode/spinnerText") == "Off"

    wire = Wire(game)
    game.kit("remoteNotifications", hold=True)
    game.tap("PushNotificationsMode/buttonPrevious")
    # The platform is asked, and until it has registered the game nothing is chosen.
    game.wait_until(lambda: game.kit_calls("remoteNotifications", "Register"), "the registration")
    game.advance(0.5)
    assert game.text("PushNotificationsMode/spinnerText") == "Off"
    assert not wire.sent(PUSH_SUBSCRIBE)
    # Once it has, every notification is chosen and subscribed.
    game.kit("remoteNotifications", hold=False)
    game.wait_until(lambda: game.kit("remoteNotifications").alerts_allowed, "the system's permission")
    game.wait_until(lambda: game.text("PushNotificationsMode/spinnerText") == "All", "all notifications")
    assert wire.wait_for(PUSH_SUBSCRIBE)["arguments"][0] == 15


def test_the_dissected_joypad_turns_the_left_fire_button_off_until_the_static_one_returns(game):
    enter_garage(game)
    open_settings(game)
    assert game.find("LeftShootButton/Switch").frame == 1
    game.tap("JoypadType/buttonNext")
    game.wait_until(lambda: game.find("LeftShootButton/Switch").disabled, "the switch disabled")
    assert game.find("LeftShootButton/Switch").frame in (0, 2)
    game.tap("JoypadType/buttonPrevious")
    game.wait_until(lambda: not game.find("LeftShootButton/Switch").disabled, "the switch enabled")
    assert game.find("LeftShootButton/Switch").frame == 1


def option_files(game):
    return {path.name: path.read_bytes() for path in game.documents.iterdir()
            if path.name.startswith(("options", "localOptions"))}


def test_going_away_keeps_the_edits_of_the_tab_in_memory_and_writes_no_file(game):
    enter_garage(game)
    open_settings(game)
    written = option_files(game)
    assert written, "the first start has written them"
    game.tap("Layout/buttonPrevious")
    game.wait_for_text("Left-handed", below="Layout")

    # Coming back shows the tab again from the store: the edit is there only if going away committed it.
    game.set_state("inactive")
    game.set_state("active")
    game.advance(0.5)
    assert game.text("Layout/spinnerText") == "Left-handed"
    assert option_files(game) == written, "the files are written only when the player leaves the settings"


def test_the_left_hand_a_moved_fire_button_and_the_enemy_name_reach_the_battle_after_a_restart(game, server):
    enter_garage(game, "Veteran")
    open_settings(game)
    moved = go_left_handed_and_move_the_fire_button(game)

    game.tap("PlayerOptionsDialog/markersTab")
    game.wait_for("markers/MarkerPoint")
    game.tap("markerTypeSwitcher/enemy")
    # The enemy's standard marker leaves the player's name out until it is asked for.
    game.wait_until(lambda: game.find("PlayerName/Switch").frame == 0, "the enemy's rows")
    game.tap("PlayerName/Switch")
    game.wait_until(lambda: game.find("PlayerName/Switch").frame == 1, "the name switched on")
    game.back()
    game.wait_gone("PlayerOptionsDialog")

    game.restart()
    wait_for_garage(game)
    if game.is_visible("PushNotificationsOfferDialog"):
        game.tap("PushNotificationsOfferDialog/CancelButton")
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: server.call("arena_report")["battle"]["period"] == 3, "the battle to run")
    button = game.find("HUDLayer/rightShoot")
    assert (button.x, button.y) == moved, "the fire button where it was left"

    report = server.call("arena_report")["battle"]
    player = next(vehicle for vehicle in report["vehicles"] if not vehicle["bot"])
    enemy = next(vehicle for vehicle in report["vehicles"] if vehicle["team"] != player["team"])
    x, _, z = player["position"]
    yaw = player["yaw"]
    server.call("arena_vehicle", action="freeze", vehicle=enemy["id"])
    server.call("arena_vehicle", action="move", vehicle=enemy["id"],
                x=x + 60 * math.sin(yaw), z=z + 60 * math.cos(yaw), yaw=yaw)
    column = f"uiLayer/vehicle{enemy['id']}"
    game.wait_until(lambda: game.is_visible(f"{column}/VehicleUIObjectMarker"), "the enemy's marker")
    health = f"{enemy['max_health']}/{enemy['max_health']}"
    game.wait_until(lambda: health in game.texts(column), "the enemy's health")
    assert enemy["name"] in game.texts(column), game.texts(column)

    game.back()
    game.wait_for("GameMenuUI/menuDialog")
    game.tap("GameMenuUI/playerOptionsButton")
    game.wait_for("PlayerOptionsDialog")
    assert game.text("Layout/spinnerText") == "Left-handed"
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField/rightShoot")
    assert place_in_editor(game, "rightShoot") == moved
    game.tap("PlayerOptionsDialog/markersTab")
    game.wait_for("markers/MarkerPoint")
    game.tap("markerTypeSwitcher/enemy")
    game.wait_until(lambda: game.find("PlayerName/Switch").frame == 1, "the enemy's name still chosen")
    game.tap("PlayerOptionsDialog/header/menuButton")
    game.wait_gone("PlayerOptionsDialog")


def test_notifications_refused_on_the_platforms_own_question_are_explained(game, device):
    enter_garage(game)
    open_settings(game)
    game.kit("remoteNotifications", permission="deny")
    # On a phone the page scrolls down to the notifications.
    game.drag((300, 500), by=(0, -300))
    game.tap("PushNotificationsMode/buttonPrevious")
    game.wait_until(lambda: game.kit_calls("remoteNotifications", "PermissionDialog"), "the platform's question")
    game.wait_for(":ErrorDialog/Dialog/TitleText")
    game.shot("settings/push_instructions")
    assert game.text("PushNotificationsMode/spinnerText") == "Off"
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")

    # The platform asks only once: from then on the player is told where to allow them.
    game.tap("PushNotificationsMode/buttonPrevious")
    game.wait_for(":ErrorDialog/Dialog/TitleText")
    assert len(game.kit_calls("remoteNotifications", "Register")) == 1
    assert game.text("PushNotificationsMode/spinnerText") == "Off"
