"""The chat as another player's own program meets it: a standard client, not ours, beside the game."""
import time

import pytest

from harness.chat import WINGMAN, bot, sessions, wait_in_room
from harness.chatscreen import befriend_wingman, choose_result, lines, open_chat, open_room, search, show_all_contacts
from harness.garage import enter_garage, wait_for_garage
from harness.standard_client import ROOM, StandardClient, token_for

STRANGER = WINGMAN + 1
TOKEN_SECONDS = 5
BURST, LINES_PER_SECOND = 3, 0.2


@pytest.fixture
def start_client():
    """Logs a standard client in to a server as an account, given by `account` (an id) or `nickname`."""
    clients = []

    def start(server, **who):
        account, token = token_for(server, **who)
        client = StandardClient(server, account, token)
        clients.append(client)
        assert client.wait_for_login()
        return client

    yield start
    for client in clients:
        client.close()


def in_room(game, server):
    open_chat(game)
    open_room(game)
    wait_in_room(game, server, "Rookie")
    return game


def talker_says(game, server, text):
    if not bot(server, "talker", "status")["online"]:
        bot(server, "talker", "online")
    game.wait_until(lambda: bot(server, "talker", "status")["online"], "the talker online")
    bot(server, "talker", "say", to="room", text=text)
    game.wait_for_text(text, below="chatBg")


def test_the_room_takes_a_player_only_under_his_own_nickname(game, server, start_client):
    enter_garage(game, "Rookie")
    stranger = start_client(server, account=STRANGER)
    # Another player's nickname, before that player comes, and a moderator's with a Cyrillic "е".
    assert stranger.join("Rookie") == "not-acceptable"
    assert stranger.join("V\u0435teran") == "not-acceptable"
    assert stranger.join("Stranger") is None

    in_room(game, server)
    stranger.say("Welcome")
    game.wait_for_text("Welcome", below="chatBg")
    assert not any("Could not connect" in line for line in lines(game))
    # Inside, a change of nickname is refused as well.
    assert stranger.join("Veteran") == "not-acceptable"


def test_a_private_message_in_the_room_is_no_line_of_the_room(game, server, start_client):
    in_room(enter_garage(game, "Rookie"), server)
    stranger = start_client(server, account=STRANGER)
    assert stranger.join("Stranger") is None
    stranger.say("Just between us", to=f"{ROOM}/Rookie", kind="chat")
    stranger.say("Hello, all")
    game.wait_for_text("Hello, all", below="chatBg")
    assert "Just between us" not in lines(game)


def test_a_blocked_player_is_not_heard_in_the_room(game, server, start_client, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    search(game, device, "Veteran")
    choose_result(game, "Veteran")
    game.tap("contactMenu/blockBtn")
    game.wait_until(lambda: any(line.startswith("block ") for line in sessions(server)), "the block at the server")
    show_all_contacts(game)
    open_room(game)
    wait_in_room(game, server, "Rookie")

    veteran = start_client(server, nickname="Veteran")
    assert veteran.join("Veteran") is None
    veteran.say("You cannot hear me")
    # The room passes its lines on in the order it took them: the talker's comes after the blocked one.
    veteran.wait_for_line("You cannot hear me")
    talker_says(game, server, "But I can")
    assert "You cannot hear me" not in lines(game)


def test_a_token_left_too_long_is_refused(start_server):
    server = start_server(chat_token_seconds=TOKEN_SECONDS)
    account, token = token_for(server, account=STRANGER)
    taken = time.monotonic()
    late = StandardClient(server, account, token)
    try:
        assert late.wait_for_login()
    finally:
        late.close()
    assert time.monotonic() - taken < TOKEN_SECONDS

    account, token = token_for(server, account=STRANGER)
    # The token's age is what is tested: nothing else to wait for.
    time.sleep(TOKEN_SECONDS + 1)
    late = StandardClient(server, account, token)
    try:
        assert late.wait_for_login() is False
    finally:
        late.close()
    assert f"expired {STRANGER}" in sessions(server)


def test_a_flood_is_limited_and_the_rooms_other_lines_stay(start_server, start_game, start_client):
    server = start_server(chat_room_burst=BURST, chat_room_lines_per_second=LINES_PER_SECOND)
    game = in_room(enter_garage(start_game(server=server), "Rookie"), server)
    talker_says(game, server, "Before the flood")
    stranger = start_client(server, account=STRANGER)
    assert stranger.join("Stranger") is None

    flood = [f"flood {i}" for i in range(300)]
    began = time.monotonic()
    stranger.say_many(flood)
    heard, refused = stranger.wait_for_answers("Stranger", flood)
    took = time.monotonic() - began
    assert len(heard) <= BURST + LINES_PER_SECOND * took + 1, (len(heard), took)
    assert set(refused) == {"policy-violation"}
    game.wait_for_text(heard[-1], below="chatBg")
    talker_says(game, server, "After the flood")
    assert "Before the flood" in lines(game)


def test_a_friend_online_before_the_log_in_is_shown_online(game, server):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    # The game comes back as the player left it, logged in.
    game.restart()
    wait_for_garage(game)
    open_chat(game)
    game.wait_for("contactsList/@Wingman")
    # He has said nothing since: his presence is the one that the server passes on at the log-in.
    game.wait_until(lambda: any(c.visible and c.frame == 0 for c in game.find_all("contactsList/:UIListCell/iconOnline")),
                    "Wingman online on the list", timeout=15)
