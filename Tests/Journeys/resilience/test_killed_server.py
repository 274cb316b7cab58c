"""The server dies without a word on each step of the way, and comes back."""
import pytest

from harness.battle import report
from harness.garage import enter_garage, wait_for_garage
from harness.login import log_in, open_login_form, try_to_log_in

MESSAGES = ["LoginErrorText", ":WarningDialog"]
LONGEST_WAIT = 65  # seconds: a silent server is given up after a minute


def on_the_form(game, server):
    open_login_form(game)
    server.kill()
    try_to_log_in(game)


def on_the_registration(game, server):
    open_login_form(game)
    server.kill()
    game.tap("KVXRegistrationButton")


def while_connecting(game, server):
    server.call("stall", party="base")
    try_to_log_in(game)
    game.wait_for_screen("ConnectingScreen")
    game.advance(2)
    server.kill()


def in_the_login_queue(game, server):
    server.call("login_queue", position=3)
    try_to_log_in(game)
    game.wait_for_screen("LoginQueueScreen")
    server.kill()


def while_the_garage_loads(game, server):
    log_in(game)
    server.kill()


def in_the_garage(game, server):
    enter_garage(game)
    server.kill()


def in_the_battle_queue(game, server):
    enter_garage(game).tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    server.kill()


def into_a_battle(game, server):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran").tap("battleButton")


def while_the_battle_loads(game, server):
    into_a_battle(game, server)
    game.wait_until(lambda: game.screen == "ArenaLoadingScreen", "the loading screen")
    server.kill()


def in_the_battle(game, server):
    into_a_battle(game, server)
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")
    server.kill()


def on_the_results(game, server):
    into_a_battle(game, server)
    game.wait_for("HUDLayer/rightShoot")
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    server.kill()


def wait_for_message(game):
    """Hurries the transport's clock, for nobody is left to answer."""
    skipped = 0

    def shown():
        nonlocal skipped
        if skipped < LONGEST_WAIT:
            game.call("skip_network_time", seconds=1)
            game.advance(0.1)
            skipped += 1
        return [text for path in MESSAGES for text in game.texts(path)]

    return " ".join(game.wait_until(shown, "a message"))


@pytest.mark.parametrize("kill_server, message", [
    (on_the_form, "does not answer"), (on_the_registration, "Cannot reach the server"), (while_connecting, "Try again"),
    (in_the_login_queue, "You were disconnected"), (while_the_garage_loads, "You were disconnected"),
    (in_the_garage, "You were disconnected"), (in_the_battle_queue, "You were disconnected"),
    (while_the_battle_loads, "You were disconnected"), (in_the_battle, "You were disconnected"),
    (on_the_results, "You were disconnected")])
def test_the_player_is_told_and_can_log_in_again(game, server, kill_server, message):
    game.expect_error("Curl: ")
    game.expect_error("auth token")  # the portal has come back on another port
    kill_server(game, server)
    assert message in wait_for_message(game)

    hosts = server.info["login_hosts"]
    server.start()
    if server.info["login_hosts"] != hosts:
        pytest.skip("another program has taken the server's port meanwhile")
    if game.is_visible(":WarningDialog"):
        game.tap(":WarningDialog/@Cancel")
    game.wait_for_screen("LoginScreen")
    wait_for_garage(log_in(game))
