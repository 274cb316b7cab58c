"""What a battle sounds like around the player: the map's wind, a distant fight, and the bases."""
from harness.garage import enter_garage

WIND = "ambient/battle/pine_ridge"
CAPTURE = "notifications/signals/base_capture_enemy"
CAPTURE_DROP = "notifications/signals/base_capture_enemy_drop"
CAPTURED = "notifications/signals/base_capture_finish"


def distant_fight(game):
    return [sound for sound in game.active_sounds() if sound.startswith("combat_atmosphere/")]


def test_the_battle_is_heard_from_far_off_until_an_enemy_is_seen_and_the_player_s_base_falls(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    # The teams start half a kilometre apart, where nobody sees anybody.
    server.call("arena", map="pine_ridge", seed=3, countdown=60)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: WIND in game.active_sounds() and distant_fight(game), "the wind and a fight far off")

    report = server.call("arena_report")["battle"]
    me = next(vehicle for vehicle in report["vehicles"] if not vehicle["bot"])
    enemy = next(vehicle for vehicle in report["vehicles"] if vehicle["team"] != me["team"])
    server.call("arena_vehicle", action="freeze", vehicle=enemy["id"])
    server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=me["position"][0] + 10,
                z=me["position"][2] + 40)
    game.wait_until(lambda: not distant_fight(game), "the distant fight to fall silent")

    # The enemies take the player's base; they are thrown back a little, then take it.
    game.sounds()
    server.call("arena_base", team=me["team"], points=20)
    game.wait_until(lambda: CAPTURE in game.active_sounds(), "the alarm of the player's base")
    server.call("arena_base", team=me["team"], points=60)
    assert CAPTURE_DROP not in game.sounds()
    server.call("arena_base", team=me["team"], points=40)
    game.wait_until(lambda: CAPTURE_DROP in game.sounds(), "the capture thrown back")
    server.call("arena_base", team=me["team"], points=100)
    game.wait_until(lambda: CAPTURED in game.sounds(), "the base taken")
    game.wait_until(lambda: CAPTURE not in game.active_sounds(), "the alarm to end")
