"""The markers over the other vehicles of a battle, the tags towards the enemies out of sight, and the player's own
health and speed at the bottom of the screen."""
import math

import pytest

from harness.battle import open_battle, press_battle
from harness.garage import enter_garage, select_vehicle
from harness.program import PATIENCE
from harness.server import ServerError

BATTLE = 3


def battle(server):
    return server.call("arena_report")["battle"]


def enter_battle(game, server):
    open_battle(game, server)
    game.wait_until(lambda: battle(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)
    report = battle(server)
    player = next(v for v in report["vehicles"] if not v["bot"])
    enemies = [v for v in report["vehicles"] if v["team"] != player["team"]]
    # Every bot stands still, so that only the script moves them.
    for vehicle in report["vehicles"]:
        if vehicle["bot"]:
            server.call("arena_vehicle", action="freeze", vehicle=vehicle["id"])
    return player, enemies


def place(server, player, vehicle, metres, side=0.0):
    """`metres` ahead of the player's hull, and `side` to its right."""
    x, _, z = player["position"]
    yaw = player["yaw"]
    ahead, right = (math.sin(yaw), math.cos(yaw)), (math.cos(yaw), -math.sin(yaw))
    server.call("arena_vehicle", action="move", vehicle=vehicle["id"],
                x=x + metres * ahead[0] + side * right[0], z=z + metres * ahead[1] + side * right[1], yaw=yaw)


def test_an_enemy_in_front_carries_its_marker_and_shows_what_it_takes(game, server, device):
    # Seen on both kinds of device: the markers, the minimap, the team lists and the status over the battle.
    player, enemies = enter_battle(game, server)
    target = enemies[0]
    place(server, player, target, 60)
    column = f"uiLayer/vehicle{target['id']}"
    game.wait_until(lambda: game.is_visible(f"{column}/VehicleUIObjectMarker"), "the enemy's marker")
    maximum = target["max_health"]
    assert f"{maximum}/{maximum}" in game.texts(column), game.texts(column)

    server.call("arena_vehicle", action="damage", vehicle=target["id"], points=80)
    server.call("arena_vehicle", action="damage", vehicle=target["id"], points=100)
    left = maximum - 180
    game.wait_until(lambda: f"{left}/{maximum}" in game.texts(column), "the health to drop")
    # Both drops came within the fade of the first number, so it shows their sum.
    assert "-180" in game.texts(column), game.texts(column)
    server.call("arena_vehicle", action="ignite", vehicle=target["id"])

    def sprites():
        return [c.sprite for root in game.tree(column) for c in root.walk() if c.sprite]

    game.wait_until(lambda: any(s.endswith("OTM_IconFire") for s in sprites()), "the fire beside the marker")
    game.advance(1)
    game.shot("markers/vehicle-marker")


def test_an_enemy_behind_has_a_tag_at_the_edge_of_the_view(game, server, device):
    player, enemies = enter_battle(game, server)
    for index, enemy in enumerate(enemies):
        place(server, player, enemy, 400 + 20 * index, 300)
    target = enemies[0]
    place(server, player, target, -60, 30)
    game.wait_until(lambda: game.is_visible("UnitPosTag"), "a tag towards the enemy")
    game.advance(0.5)
    game.shot("markers/position-tag")


def test_a_hit_from_a_visible_bot_turns_the_damage_indicator_towards_it(game, server):
    player, enemies = enter_battle(game, server)
    for index, enemy in enumerate(enemies):
        place(server, player, enemy, 400 + 20 * index, 300)
    # The shooter stands 30 m to the player's right, its gun turned onto the player.
    shooter = enemies[0]
    x, _, z = player["position"]
    yaw = player["yaw"]
    turret = next(v for v in battle(server)["vehicles"] if v["id"] == shooter["id"])["turret_yaw"]
    server.call("arena_vehicle", action="move", vehicle=shooter["id"], x=x + 30 * math.cos(yaw),
                z=z - 30 * math.sin(yaw), yaw=yaw - math.pi / 2 - turret)
    game.wait_until(lambda: game.is_visible(f"uiLayer/vehicle{shooter['id']}/VehicleUIObjectMarker"),
                    "the shooter's marker")
    assert not game.is_visible("uiLayer/damageIndicator")
    arc = "uiLayer/damageIndicator"
    # Loaded again at once, for another look.
    server.call("arena_vehicle", action="reload", vehicle=shooter["id"], seconds=1.0)

    def came():
        """The shooter fires, once it is loaded, until a shell hits."""
        if found := game.find_all(arc):
            return found
        # A frozen bot holds its fire; loaded again only a second after its last shell, which may have missed.
        server.call("arena_vehicle", action="freeze", vehicle=shooter["id"], on=False)
        try:
            server.call("arena_vehicle", action="fire", vehicle=shooter["id"])
        except ServerError:
            pass
        finally:
            server.call("arena_vehicle", action="freeze", vehicle=shooter["id"])
        return None

    # It holds for 0.7 s and fades for 2 s more. The game is held from the first shot to the last look at the arc, so
    # that the look that finds it is dated within a step of its coming, and the looks after it by the game's clock.
    with game.held():
        shown = game.wait_until(came, "the damage indicator")[-1]
        came_by = game.seconds
        # Seen from behind the player's vehicle, the shooter lies a quarter turn to the right, and the arc points there.
        assert abs(shown.angle - math.pi / 2) < 0.35, shown.angle
        game.advance_to(came_by + 2.4)
        assert game.is_visible(arc), "the arc gone within 2.4 s of its coming"
        game.advance_to(came_by + 2.9)
        assert not game.is_visible(arc), "the arc still there 2.9 s after it came"


def test_the_bottom_of_the_screen_shows_the_players_health_and_speed(game, server, device):
    player, _ = enter_battle(game, server)
    maximum, health = player["max_health"], player["health"]
    game.wait_until(lambda: game.text("UIBottomHud/healthValueControl") == f"{health} / {maximum}", "the health")
    game.wait_until(lambda: game.text("UIBottomHud/speedValueControl").endswith("km/h"), "the speed")
    assert game.text("UIBottomHud/speedValueControl") == "0 km/h"
    server.call("arena_vehicle", action="damage", points=health - maximum // 4)
    game.wait_until(lambda: game.text("UIBottomHud/healthValueControl") == f"{maximum // 4} / {maximum}",
                    "the health to drop")
    # A fire shows in the middle of the screen while it burns.
    server.call("arena_vehicle", action="ignite")
    game.wait_until(lambda: game.is_visible("UIFireIcon"), "the fire icon")
    game.advance(1)
    game.shot("markers/bottom-hud")


@pytest.mark.parametrize("vehicle", ["Siskin", "Goshawk"])
def test_the_own_vehicle_stands_above_its_speed_and_health(game, server, device, vehicle):
    # A light vehicle and a long heavy one: the camera behind either leaves the read-outs below the hull.
    enter_garage(game, "Veteran")
    select_vehicle(game, vehicle)
    press_battle(game, server)
    game.wait_until(lambda: battle(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)
    game.wait_until(lambda: game.text("UIBottomHud/speedValueControl").endswith("km/h"), "the speed")
    game.advance(1)
    hull = next(v for v in game.call("battle_scene")["vehicles"] if v["player"])["on_screen"]
    assert hull, "the own vehicle in view"
    speed = game.find("UIBottomHud/speedValueControl")
    assert hull[1] + hull[3] <= speed.y, (hull, speed)
    game.shot(f"markers/own-{vehicle.lower()}")


def test_the_markers_of_vehicles_in_a_line_rise_above_one_another_and_stay_readable(game, server, device):
    player, enemies = enter_battle(game, server)
    line = enemies[:5]
    for rank, enemy in enumerate(line):
        place(server, player, enemy, 50 + 25 * rank)
    markers = [f"uiLayer/vehicle{enemy['id']}/VehicleUIObjectMarker" for enemy in line]
    game.wait_until(lambda: all(game.is_visible(marker) for marker in markers), "every marker of the line")
    game.advance(1)
    game.shot("markers/crowded")
    found = [game.find(marker) for marker in markers]
    layers = [child.name for child in game.tree("uiLayer")[0].children]
    drawn = [layers.index(f"vehicle{enemy['id']}") for enemy in line]
    # Each farther marker rises clear of the nearer ones while the screen has room above them, and steps aside where
    # it has none: five in a line all stand clear on the screen. The second rises above the nearest.
    near, far = found[0], found[1]
    assert far.y + far.height <= near.y, (near, far)
    width, height = game.find("uiLayer").width, game.find("uiLayer").height
    for one in range(len(found)):
        a = found[one]
        assert 0 <= a.x and a.x + a.width <= width and 0 <= a.y and a.y + a.height <= height, (markers[one], a)
        for other in range(one + 1, len(found)):
            b = found[other]
            apart = a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y or b.y + b.height <= a.y
            assert apart, (markers[one], a, markers[other], b)
    assert drawn == sorted(drawn, reverse=True), "the nearer drawn over the farther"


def test_markers_at_the_sides_of_the_screen_stand_clear_of_the_hud(game, server, device):
    player, enemies = enter_battle(game, server)
    # Far off at the left and right edges, where the team lists and the minimap are, and near at the right, beside
    # the consumables.
    spots = [(150, -100), (150, 100), (130, -80), (25, 18)]
    for (metres, side), enemy in zip(spots, enemies):
        place(server, player, enemy, metres, side)
    for enemy in enemies[len(spots):]:
        place(server, player, enemy, -400, 0)
    markers = [f"uiLayer/vehicle{enemy['id']}/VehicleUIObjectMarker" for enemy in enemies[:len(spots)]]
    game.wait_until(lambda: sum(game.is_visible(marker) for marker in markers) >= 3, "the markers at the sides")
    game.advance(1)
    game.shot("markers/sides")
    width, height = game.find("uiLayer").width, game.find("uiLayer").height
    minimap, letter = game.find("HUDLayer/UIMinimap"), 16

    def on_screen(rect):
        x, y = max(rect.x, 0), max(rect.y, 0)
        return x, y, min(rect.x + rect.width, width) - x, min(rect.y + rect.height, height) - y

    covers = {name: on_screen(game.find(f"HUDLayer/{name}"))
              for name in ("playerTeamPanel", "enemyTeamPanel", "equipment_panel")}
    covers["minimap"] = (minimap.x, minimap.y, minimap.width + letter, minimap.height + letter)
    for marker in markers:
        if not game.is_visible(marker):
            continue
        found = game.find(marker)
        for name, (x, y, w, h) in covers.items():
            apart = found.x + found.width <= x or x + w <= found.x or found.y + found.height <= y or y + h <= found.y
            assert apart, (marker, found, name, (x, y, w, h))


def test_markers_of_vehicles_close_beside_the_player_stand_clear_of_the_joypad_and_the_fire_buttons(game, server,
                                                                                                    device):
    player, enemies = enter_battle(game, server)
    # Close by at the left and right, and just behind at the left: their markers would fall on the stick, the left
    # fire button or the right one.
    spots = [(-3, -7), (-5, 7), (0, -8)]
    for (metres, side), enemy in zip(spots, enemies):
        place(server, player, enemy, metres, side)
    for enemy in enemies[len(spots):]:
        place(server, player, enemy, -400, 0)
    markers = [f"uiLayer/vehicle{enemy['id']}/VehicleUIObjectMarker" for enemy in enemies[:len(spots)]]
    game.wait_until(lambda: all(game.is_visible(marker) for marker in markers), "the markers beside the player")
    game.advance(1)
    game.shot("markers/beside")
    controls = [name for name in ("joypadAn", "leftShoot", "rightShoot", "zoomButton")
                if game.is_visible(f"HUDLayer/{name}")]
    assert "joypadAn" in controls and "rightShoot" in controls, controls
    for marker in markers:
        found = game.find(marker)
        for name in controls:
            control = game.find(f"HUDLayer/{name}")
            apart = (found.x + found.width <= control.x or control.x + control.width <= found.x or
                     found.y + found.height <= control.y or control.y + control.height <= found.y)
            assert apart, (marker, found, name, control)
