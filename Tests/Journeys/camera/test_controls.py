"""The player's hands in battle: the keyboard drives, fires and switches the view."""
from harness.garage import enter_garage


def calls(server):
    return server.call("arena_report")["battle"]["calls"]


def enter_battle(game, server):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("joypadAn")
    game.advance(1)


def test_the_keys_drive_fire_and_zoom(game, server):
    enter_battle(game, server)
    game.shot("camera/arcade")

    game.key("W", hold=0.5)
    game.wait_until(lambda: "vehicle_moveWith 1" in calls(server), "W to drive forward at full speed")
    game.wait_until(lambda: "vehicle_moveWith 0" in calls(server), "the vehicle to be stopped")

    game.key("Space")
    game.wait_until(lambda: any(call.startswith("vehicle_shoot") for call in calls(server)), "Space to fire")

    game.key("Left Shift")
    game.advance(2)
    game.shot("camera/sniper")
