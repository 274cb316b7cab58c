"""The chat's connection: encrypted, logged in with a one-time token, and its failures."""
import re

import pytest

from harness.chat import DOMAIN, TOKEN, TokenWatch, chat_logs, sessions, token_rounds, wait_for_bind, wait_for_session
from harness.chatscreen import open_chat
from harness.garage import enter_garage


def logins(server):
    return [line for line in sessions(server) if line.startswith(("auth", "refused", "rejected"))]


def test_the_chat_logs_in_after_starttls_with_plain_as_the_account(game, server):
    game = enter_garage(game, "Rookie")
    wait_for_bind(game, server)
    seen = sessions(server)
    login = next(line for line in seen if line.startswith("auth "))
    account = re.fullmatch(r"auth PLAIN (\d+) secure=true", login)
    assert account, seen
    assert seen.index("starttls") < seen.index(login)
    assert f"bind {account[1]}@{DOMAIN}/frwti" in seen
    for log in (game.log, server.log, chat_logs(server)):
        assert not TOKEN.search(log)


@pytest.mark.parametrize("kind", ["foreign", "misnamed"])
def test_a_certificate_that_is_not_ours_gets_no_login(start_game, server, kind):
    server.call("chat_certificate", kind=kind)
    game = enter_garage(start_game(log_level=0), "Rookie")
    wait_for_session(game, server, "starttls")
    game.wait_for_log("server's certificate could not be verified")
    # The chat screen tries once more as it opens, and tells that the chat is offline.
    open_chat(game)
    game.wait_for_text("The chat is offline.", below="chatBg")
    assert logins(server) == []


def test_two_refused_logins_ask_for_two_tokens_and_no_third(start_game, server):
    server.call("chat_refuse_logins", count=5)
    game = start_game(log_level=0)
    tokens = TokenWatch(game, server)
    enter_garage(game, "Rookie")
    wait_for_session(game, server, "refused " + logins_account(game, server), count=2)
    game.wait_until(lambda: game.log.count("XChatInstance::onDisconnect by authentication.") == 2, "two refusals")
    game.advance(3)
    tokens.assert_a_token_for_each_connection(2)
    assert len(logins(server)) == 2, sessions(server)


def test_the_chat_connects_again_after_its_first_connections_drop(start_game, server):
    server.call("chat_drop", count=2)
    game = start_game(log_level=0)
    tokens = TokenWatch(game, server)
    enter_garage(game, "Rookie")
    wait_for_bind(game, server)
    seen = sessions(server)
    assert seen.count("dropped") == 2, seen
    assert seen.index("dropped") < seen.index("starttls"), seen
    # Each attempt asks for a token of its own: the one of a dropped connection is not used again.
    tokens.assert_a_token_for_each_connection(3)


def test_a_token_request_left_unanswered_is_made_again(start_game, server):
    server.call("chat_lose_tokens", count=1)
    game = start_game(log_level=0)
    tokens = TokenWatch(game, server)
    enter_garage(game, "Rookie")
    game.wait_for_log("XChatInstance::Connect - requesting token")
    assert not any(line.startswith("bind ") for line in sessions(server))
    # A quarter of a second at a time, so that the give-up is dated closely on the game's clock.
    game.wait_until(lambda: game.advance(0.25) or "lost" in token_rounds(game), "the request to be given up")
    wait_for_bind(game, server)
    tokens.assert_a_token_for_each_connection(1)


def logins_account(game, server):
    __tracebackhide__ = True
    game.wait_until(lambda: logins(server), "a login")
    return logins(server)[0].split()[1]


def test_a_stalled_handshake_leaves_the_game_running(start_game, server):
    server.call("chat_stall", on=True)
    game = enter_garage(start_game(log_level=0), "Rookie")
    wait_for_session(game, server, "stalled")
    frames = game.status().frames
    game.advance(1)
    assert game.status().frames > frames
    game.set_state("background")
    game.set_state("active")
    assert logins(server) == []
