"""Into a battle and out of it: the battle screen's own part."""
from harness.garage import enter_garage, select_vehicle

WAITING, COUNTDOWN = 1, 2


def battle(server):
    return server.call("arena_report")["battle"]


def test_the_battle_screen_tells_the_server_that_the_client_is_ready(game, server, device):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")

    # Until the client says it is ready, the battle waits; the screen says so once it stands.
    game.wait_until(lambda: battle(server)["period"] >= COUNTDOWN, "the battle to leave its waiting period")
    report = battle(server)
    assert len(report["vehicles"]) == 14
    assert report["calls"].count("setClientReady") == 1
    game.shot("arena/battle-screen")
