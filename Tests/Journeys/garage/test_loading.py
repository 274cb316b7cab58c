"""What the garage fetches before it shows its main view."""
import pytest

from harness.garage import Wire, enter_garage, wait_for_garage, wait_until_idle

BATTLE_RESULTS = 1500
REFUSED, BUSY = -1, -5
GARAGE, CONNECTING = 2, 28


def return_from_battle(game, server, **result):
    """A screen of another group stands in for the battle, so that the garage is loaded afresh."""
    game.call("show_screen", id=CONNECTING)
    game.wait_for_screen(CONNECTING)
    game.call("battle_ended", arena=server.call("battle_result", **result)["arena"])
    game.call("show_screen", id=GARAGE)


def reported(game, category):
    return [event for event in game.kit_calls("analytics", "SendCustomEvent") if event.get("st1") == category]


@pytest.mark.parametrize("won, outcome, gold", [(True, "won", 30), (False, "lost", 0)])
def test_the_results_of_a_battle_are_asked_for_until_they_come(game, server, won, outcome, gold):
    enter_garage(game, "Veteran")
    server.call("refuse_command", id=BATTLE_RESULTS, result=BUSY, times=2)
    wire = Wire(game)
    return_from_battle(game, server, vehicle="Bustard", won=won, xp=640, gold_for_shells=gold)

    wire.wait_for(BATTLE_RESULTS, count=3)
    game.wait_for_screen("BattleResultsScreen")
    events = reported(game, "Battle")
    assert [(event["name"], int(event["l"])) for event in events] == [("exp_gained", 5), ("alive", 5), (outcome, 5)]
    assert int(events[0]["v"]) == 640
    assert [int(event["v"]) for event in reported(game, "Monetization")] == ([gold] if gold else [])
    assert len(wire.sent(BATTLE_RESULTS)) == 3


def wait_for_results_in_vain(game, server):
    enter_garage(game)
    server.call("refuse_command", id=BATTLE_RESULTS, result=BUSY, times=1000)
    wire = Wire(game)
    return_from_battle(game, server, vehicle="Siskin")
    wire.wait_for(BATTLE_RESULTS)
    game.wait_for_screen(GARAGE)


def test_neither_the_back_key_nor_a_failure_keeps_the_player_from_the_garage(game, server, device):
    wait_for_results_in_vain(game, server)
    game.shot("garage/loading")
    assert not game.is_visible("mainControls")
    game.back()

    # The hangar's notice of the battle asks for the same results, so every request fails from here on.
    server.call("refuse_command", id=BATTLE_RESULTS, result=REFUSED, times=1000)
    wait_for_garage(game)
    assert not reported(game, "Battle")


def test_a_kick_ends_the_loading_for_good(game, server):
    wait_for_results_in_vain(game, server)
    server.call("kick", reason="Closing time")
    game.wait_for_text("Closing time")
    wait_until_idle(game)
    game.advance(2)
    assert game.screen == "LoginScreen" and not game.is_visible(":FadePopup")


def test_the_address_of_the_news_is_no_format(start_game, server):
    server.call("regions", patch={"Regions": {"North America": {"news": "http://127.0.0.1/%d%n/%s/feed%20%s"}}})
    game = start_game(log_level=0)
    game.expect_error("Couldn't connect to server")  # nothing serves the news there
    enter_garage(game)
    assert "news url: http://127.0.0.1/%d%n/en/feed%20%s\n" in game.log
