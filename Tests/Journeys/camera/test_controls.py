"""The player's hands in battle: the keyboard drives and switches the view."""
import math

import pytest

from harness.battle import enter_battle as run_battle
from harness.battle import freeze_bots, look_at, open_battle, place_before, press_battle, report, scene_vehicle
from harness.garage import enter_garage, open_menu

LEFT_SHOULDER, RIGHT_STICK_X = 4, 10
ENGINE = 128


def calls(server):
    return server.call("arena_report")["battle"]["calls"]


def enter_battle(game, server):
    open_battle(game, server)
    game.wait_for("joypadAn")
    game.advance(1)


def player(server):
    return next(vehicle for vehicle in server.call("arena_report")["battle"]["vehicles"] if not vehicle["bot"])


def settled_turret(game, server):
    """The server's turret yaw once it has settled on where the camera looks: it has stood for half a second of the
    server's time, which runs on its own clock."""
    def reading():
        battle = report(server)
        return battle["seconds"], next(vehicle for vehicle in battle["vehicles"] if not vehicle["bot"])["turret_yaw"]

    readings = [reading()]

    def settled():
        game.advance(0.1)
        seconds, yaw = reading()
        if seconds < readings[-1][0] + 0.5:
            return False
        readings.append((seconds, yaw))
        return abs(readings[-1][1] - readings[-2][1]) < 0.001

    game.wait_until(settled, "the turret to settle")
    return readings[-1][1]


def camera_yaw(game):
    ahead = game.call("battle_scene")["camera_direction"]
    return math.atan2(ahead[0], ahead[1])


def test_a_drag_turns_the_camera_and_the_turret_follows(game, server):
    enter_battle(game, server)
    before = settled_turret(game, server)
    game.drag("battleScene", by=[300, 0], seconds=0.5)
    game.advance(1)
    game.wait_until(lambda: abs(player(server)["turret_yaw"] - before) > 0.2, "the turret to follow the aim")
    game.shot("camera/turned")


def test_holding_q_the_arrows_turn_the_camera_while_the_turret_stays_and_on_release_it_follows(game, server):
    enter_battle(game, server)
    before = settled_turret(game, server)
    view = camera_yaw(game)
    game.gamepad(LEFT_SHOULDER, 1)  # Q
    game.gamepad(RIGHT_STICK_X, 1)  # the right arrow
    game.advance(0.5)
    game.gamepad(RIGHT_STICK_X, 0)
    game.advance(0.5)
    assert abs(math.remainder(camera_yaw(game) - view, math.tau)) > 0.2, "the view turns"
    # A second and a half on the server's clock, long enough for a turret told to follow to have moved.
    now = report(server)["seconds"]
    game.wait_until(lambda: report(server)["seconds"] > now + 1.5, "the battle to go on a while")
    assert player(server)["turret_yaw"] == pytest.approx(before, abs=0.01), "the gun holds"

    game.gamepad(LEFT_SHOULDER, 0)
    game.wait_until(lambda: abs(player(server)["turret_yaw"] - before) > 0.2, "the turret to follow the aim")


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


def settled_fov(game):
    """The field of view once the smart zoom's spring has come to rest."""
    readings = [game.call("battle_scene")["fov"]]

    def resting():
        game.advance(0.5)
        readings.append(game.call("battle_scene")["fov"])
        return abs(readings[-1] - readings[-2]) < 0.01

    game.wait_until(resting, "the field of view to settle")
    return readings[-1]


def test_an_enemy_under_the_sniper_aim_narrows_the_view_but_never_past_an_eighth_of_the_arcade_view(game, server):
    run_battle(game, server)
    me, enemy = freeze_bots(server)

    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/sniperSight")
    assert settled_fov(game) == pytest.approx(70 * 20 / 40, abs=0.05)

    def centre():
        x, y, z = scene_vehicle(game, enemy["id"])["position"]
        return x, y, z + 1.2

    def aim_at_enemy(metres):
        place_before(server, me, enemy, metres)
        x, _, z = me["position"]
        game.wait_until(lambda: math.dist(scene_vehicle(game, enemy["id"])["position"][:2], (x, z)) ==
                        pytest.approx(metres, abs=1), f"the enemy {metres} m ahead")
        look_at(game, centre, lambda: game.call("battle_scene")["under_aim"] == enemy["id"], "the enemy")
        fov = settled_fov(game)
        assert game.call("battle_scene")["under_aim"] == enemy["id"]
        return fov

    # Near, the enemy is framed in a narrower view; far, the view stops at 70 / 8.
    assert 8.75 + 1 < aim_at_enemy(40) < 35 - 1
    game.shot("camera/sniper-on-enemy")
    assert aim_at_enemy(160) == pytest.approx(70 / 8, abs=0.05)


def test_space_fires_once_a_press_however_long_it_is_held(game, server):
    run_battle(game, server)
    # The client has heard that the battle runs once the zoom works; the loaded gun readies the fire button.
    game.wait_until(lambda: not game.find("HUDLayer/zoomButton").disabled, "the zoom to work in the battle")
    game.wait_until(lambda: game.find("HUDLayer/rightShoot").color[3] == 1, "the loaded gun's button to be ready")

    def shots():
        return [call for call in calls(server) if call.startswith("vehicle_shoot")]

    before = len(shots())
    game.key("Space", hold=1.5)
    game.wait_until(lambda: len(shots()) > before, "the press's shot")
    game.advance(1)
    assert shots()[before:] == ["vehicle_shoot"]


def test_with_look_back_a_drag_from_the_free_look_area_turns_the_view_alone_and_it_swings_back_to_the_gun(game, server):
    enter_garage(game, "Veteran")
    open_menu(game)
    game.tap("hangarMenu/@Settings", force=True)
    game.wait_for("PlayerOptionsDialog")
    game.wait_gone("hangarMenu/menu")
    assert game.find("LookBack/Switch").frame == 0, "free look starts off"
    game.tap("LookBack/Switch")
    game.wait_until(lambda: game.find("LookBack/Switch").frame == 1, "free look switched on")
    game.back()
    game.wait_gone("PlayerOptionsDialog")

    press_battle(game, server)
    game.wait_for("joypadAn")
    game.advance(1)
    zone = game.wait_for("HUDLayer/UIFreeCameraZone")
    before = settled_turret(game, server)
    view = camera_yaw(game)
    game.drag(zone.centre, by=[300, 0], seconds=0.5, rest=0)
    turned = camera_yaw(game)
    assert abs(math.remainder(turned - view, math.tau)) > 0.2, "the view turns"

    # Short of the second that the options wait after the lift, the view stays where the finger left it.
    game.advance(0.6)
    assert camera_yaw(game) == pytest.approx(turned, abs=0.02), "the view holds until its time is up"
    now = report(server)["seconds"]
    game.wait_until(lambda: report(server)["seconds"] > now + 1.5, "the battle to go on a while")
    assert player(server)["turret_yaw"] == pytest.approx(before, abs=0.01), "the gun holds"

    # Then it swings back to where the gun points, and the gun stays put.
    game.wait_until(lambda: abs(math.remainder(camera_yaw(game) - view, math.tau)) < 0.03, "the view back on the gun")
    game.shot("camera/free-look-returned")
    assert player(server)["turret_yaw"] == pytest.approx(before, abs=0.01), "the gun never followed the view"


def test_the_keys_1_3_and_4_take_the_consumables_and_with_e_the_shell_kinds_in_the_order_shown(game, server):
    run_battle(game, server)
    buttons = [game.find(f"HUDLayer/equipment_panel/equipment{slot}") for slot in range(3)]
    assert [button.centre[1] for button in buttons] == sorted(button.centre[1] for button in buttons), "top down"

    def used():
        return [int(call.split()[-1]) & 0xFFFF for call in calls(server) if call.startswith("vehicle_changeSetting 16 ")]

    # The top slot holds the repair kit (kinds 4 and 5), the bottom one the extinguisher (0 and 1); each refuses to
    # act on nothing, so the troubles come first.
    server.call("arena_vehicle", action="module", extra=ENGINE, state="damaged")
    game.wait_for(f"devicePanel/extra{ENGINE}")
    game.key("1")
    game.wait_until(lambda: used() and used()[-1] in (4, 5), "1 to use the top kit, the repair kit")
    server.call("arena_vehicle", action="ignite")
    game.wait_until(lambda: game.is_visible("UIFireIcon"), "the fire icon")
    game.key("4")
    game.wait_until(lambda: not player(server)["burning"], "4 to use the bottom kit and put the fire out")
    assert used()[-1] in (0, 1), used()

    def chosen():
        return [call for call in calls(server) if call.startswith("vehicle_changeSetting 0 ")]

    loaded = game.texts("HUDLayer/ammo/CurrentItem")
    before = len(chosen())
    game.key("1", held="E")
    game.advance(0.5)
    assert len(chosen()) == before and game.texts("HUDLayer/ammo/CurrentItem") == loaded, "1 is the loaded kind"
    game.key("4", held="E")
    game.wait_until(lambda: len(chosen()) > before, "4 to load the third kind")
    game.wait_until(lambda: game.texts("HUDLayer/ammo/CurrentItem") != loaded, "the button to show it")
    game.shot("camera/third-kind")


def test_turning_by_the_keys_leaves_the_view_where_it_looks_standing_and_driving(game, server):
    """A and D turn the hull, on the spot and on the move, and the view stays on where it looked: only drags, the aim
    assistant and a free look's return turn it. The turret turns against the hull to keep the gun on the view."""
    enter_battle(game, server)
    freeze_bots(server)
    view = camera_yaw(game)
    start = player(server)

    def turned(since, key, held=None):
        """The hull's turn while the key is down, on the server's clock, which runs with the wall's."""
        hull = player(server)["yaw"]
        if held:
            game.key_down(held)
        game.key_down(key)
        try:
            game.wait_until(lambda: abs(math.remainder(player(server)["yaw"] - hull, math.tau)) > 0.8,
                            f"{key} to turn the hull")
            assert abs(math.remainder(camera_yaw(game) - view, math.tau)) < 0.002, f"the view turned with {key}"
        finally:
            game.key_up(key)
            if held:
                game.key_up(held)
        game.advance(1)
        assert abs(math.remainder(camera_yaw(game) - view, math.tau)) < 0.002, f"the view turned after {key}"
        return math.remainder(player(server)["yaw"] - since["yaw"], math.tau)

    assert turned(start, "D") > 0.8, "D turns the hull right"
    assert player(server)["position"] == pytest.approx(start["position"], abs=0.1), "on the spot"
    turned(player(server), "A")
    before = player(server)
    assert turned(before, "D", held="W") > 0.8
    assert math.dist(player(server)["position"], before["position"]) > 2, "the vehicle drove"
    assert turned(player(server), "A", held="W") < -0.8
    game.shot("camera/turned-by-keys")
    # The turret faces where the view does, whichever way the hull now points.
    game.wait_until(lambda: abs(math.remainder(player(server)["yaw"] + player(server)["turret_yaw"] - view, math.tau))
                    < 0.05, "the gun on the view")
