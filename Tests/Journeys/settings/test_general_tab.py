"""The general tab: the volume, the joypad and the notifications, and what the next start finds again."""
from harness.garage import Wire, enter_garage, open_menu, wait_for_garage

PUSH_SUBSCRIBE = 1600


def open_settings(game):
    open_menu(game)
    game.tap("hangarMenu/@Settings", force=True)
    game.wait_for("PlayerOptionsDialog")
    game.wait_gone("hangarMenu/menu")


def test_choosing_notifications_before_they_are_allowed_registers_first(game):
    enter_garage(game)
    open_settings(game)
    assert game.text("PushNotificationsMode/spinnerText") == "Off"

    wire = Wire(game)
    game.tap("PushNotificationsMode/buttonPrevious")
    # The platform is asked; once it has registered the game, every notification is chosen and subscribed.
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


def test_the_left_hand_and_a_moved_fire_button_are_found_again_after_a_restart(game):
    enter_garage(game)
    open_settings(game)
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField")
    before = game.find("battleControlsField/rightShoot")
    game.drag(before.centre, by=(-60, -80))
    moved = game.find("battleControlsField/rightShoot")
    assert (moved.x, moved.y) != (before.x, before.y)
    game.tap("PlayerOptionsDialog/generalTab")
    game.tap("Layout/buttonPrevious")
    game.wait_for_text("Left-handed", below="Layout")
    game.back()
    game.wait_gone("PlayerOptionsDialog")

    game.restart()
    wait_for_garage(game)
    open_settings(game)
    assert game.text("Layout/spinnerText") == "Left-handed"
    game.tap("Layout/buttonNext")
    game.wait_for_text("Right-handed", below="Layout")
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField")
    again = game.find("battleControlsField/rightShoot")
    assert (again.x, again.y) == (moved.x, moved.y)
