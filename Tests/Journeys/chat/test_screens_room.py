"""The chat screen's general room: joined on opening, the player's own lines once, others' heard."""
import pytest

from harness.chat import WINGMAN, bot, sessions, wait_in_room
from harness.chatscreen import lines, open_chat, open_room, write
from harness.garage import enter_garage

TALKER = WINGMAN + 2
PLAIN_NAME, MODERATOR_NAME = [1, 1, 1, 1], [1, 0.3137255, 0, 1]


def test_the_room_is_joined_on_opening_and_an_own_line_comes_back_once(game, server, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    open_room(game)
    wait_in_room(game, server, "Rookie")
    write(game, "Hello, tankers")
    game.wait_for_text("Hello, tankers", below="chatBg")
    game.advance(1)
    assert lines(game).count("Hello, tankers") == 1
    assert game.text("chatMsg") == ""
    game.shot("chat/room")


def test_a_room_talker_is_heard_and_the_room_counts_nothing_unread(game, server):
    enter_garage(game, "Rookie")
    open_chat(game)
    open_room(game)
    bot(server, "talker", "online")
    game.wait_until(lambda: bot(server, "talker", "status")["online"], "the talker online")
    bot(server, "talker", "say", to="room", text="Anyone for a round?")
    game.wait_for_text("Anyone for a round?", below="chatBg")

    # A moderator's name stands out.
    names = [name for name in game.find_all("chatBg/fromName") if name.text == "Chatterbox:"]
    assert names and all(name.text_color == pytest.approx(PLAIN_NAME) for name in names)
    server.call("chat_moderator", account=TALKER)
    # The room tells everyone of his new role before it passes on what he says next.
    game.wait_until(lambda: "role Chatterbox moderator" in bot(server, "talker", "status")["heard"], "his new role")
    bot(server, "talker", "say", to="room", text="Order, please")
    game.wait_for_text("Order, please", below="chatBg")
    game.wait_until(lambda: any(name.text_color == pytest.approx(MODERATOR_NAME)
                                for name in game.find_all("chatBg/fromName")), "the moderator's name in his colour")
    game.back()
    game.wait_for_screen("GarageScreen")
    assert game.text("chatButton/unreadCount") in ("", "0")
