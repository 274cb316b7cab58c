"""The server dies without a word on each step of the way, and comes back."""
import pytest

from harness.garage import enter_garage, wait_for_garage
from harness.login import log_in, open_login_form, submit_login

SYNCHRONISE = 100
LONGEST_TIME_OUT = 60  # of the real clock


def send_login(game):
    account = game.server.account("Rookie")
    submit_login(game, account["login"], account["password"])


def on_the_form(game, server):
    open_login_form(game)
    server.kill()
    send_login(game)


def on_the_registration(game, server):
    open_login_form(game)
    server.kill()
    game.tap("KVXRegistrationButton")


def while_connecting(game, server):
    server.call("stall", party="base")
    send_login(game)
    server.wait_for_session()
    server.kill()


def in_the_login_queue(game, server):
    server.call("login_queue", position=3)
    send_login(game)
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


@pytest.mark.parametrize("kill_server", [on_the_form, on_the_registration, while_connecting, in_the_login_queue,
                                         while_the_garage_loads, in_the_garage, in_the_battle_queue])
def test_the_player_is_told_and_can_log_in_again(game, server, kill_server):
    game.expect_error(".")
    kill_server(game, server)
    messages = ["LoginErrorText", ":WarningDialog"]
    [message] = game.wait_until(lambda: [path for path in messages if game.is_visible(path)], "a message", timeout=150)
    print(game.texts(message), game.errors)
    game.shot(f"resilience/{kill_server.__name__}")

    server.start()
    while game.screen != "LoginScreen" or game.is_visible(":WarningDialog"):
        game.back()
        game.advance(1)
    wait_for_garage(log_in(game))
