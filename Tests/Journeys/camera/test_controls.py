"""The player's hands in battle: the keyboard drives and switches the view."""
from harness.battle import open_battle


def calls(server):
    return server.call("arena_report")["battle"]["calls"]


def enter_battle(game, server):
    open_battle(game, server)
    game.wait_for("joypadAn")
    game.advance(1)


def player(server):
    return next(vehicle for vehicle in server.call("arena_report")["battle"]["vehicles"] if not vehicle["bot"])


def test_a_drag_turns_the_camera_and_the_turret_follows(game, server):
    enter_battle(game, server)
    # The turret first settles on where the camera looks.
    readings = [player(server)["turret_yaw"]]

    def settled():
        game.advance(0.5)
        readings.append(player(server)["turret_yaw"])
        return abs(readings[-1] - readings[-2]) < 0.001

    game.wait_until(settled, "the turret to settle")
    before = readings[-1]
    game.drag("battleScene", by=[300, 0], seconds=0.5)
    game.advance(1)
    game.wait_until(lambda: abs(player(server)["turret_yaw"] - before) > 0.2, "the turret to follow the aim")
    game.shot("camera/turned")


def test_the_keys_drive_and_zoom(game, server):
    enter_battle(game, server)
    game.shot("camera/arcade")

    # The joypad's state is sent once as it is installed: the vehicle stands.
    game.wait_until(lambda: "vehicle_moveWith 0" in calls(server), "the standing joypad's word")
    game.key("W", hold=0.5)
    game.wait_until(lambda: "vehicle_moveWith 1" in calls(server), "W to drive forward at full speed")
    game.wait_until(lambda: calls(server).count("vehicle_moveWith 0") == 2, "the lift to stop the vehicle")
    moves = [call for call in calls(server) if call.startswith("vehicle_moveWith")]
    assert moves == ["vehicle_moveWith 0", "vehicle_moveWith 1", "vehicle_moveWith 0"], moves

    game.key("Left Shift")
    game.advance(2)
    game.shot("camera/sniper")
