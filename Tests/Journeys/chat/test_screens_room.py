"""The chat screen's general room: joined on opening, the player's own lines once, others' heard."""
from harness.chat import bot, sessions, wait_in_room
from harness.chatscreen import lines, open_chat, open_room, write
from harness.garage import enter_garage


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
    game.back()
    game.wait_for_screen("GarageScreen")
    assert game.text("chatButton/unreadCount") in ("", "0")
