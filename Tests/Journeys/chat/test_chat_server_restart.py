"""The chat comes back by itself when its server has ended: the development server starts it again."""
import os
import signal
import time

from harness.chat import DOMAIN, account_of, bot, sessions
from harness.chatscreen import CHAT_SCREEN, lines, open_chat, open_room, write
from harness.garage import enter_garage

ROOM = f"general@standard.{DOMAIN}"


def test_the_chat_is_back_in_the_room_within_a_minute_of_its_servers_end(game, server, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    open_room(game)
    player = game.wait_until(lambda: account_of(server, "Rookie"), "the player in the chat")
    joined = f"join {ROOM} {player}@{DOMAIN}"
    game.wait_until(lambda: joined in sessions(server), "the player in the room")

    pid = int((server.folder / "data" / "chat" / "prosody.pid").read_text())
    os.kill(pid, signal.SIGKILL)
    killed = time.monotonic()
    game.wait_for_text("The chat is offline.", below="chatBg")
    bot(server, "talker", "online")
    game.wait_until(lambda: sessions(server).count(joined) >= 2, "the player in the room again", timeout=60)
    game.wait_until(lambda: bot(server, "talker", "status")["online"], "the talker online again",
                    timeout=60 - (time.monotonic() - killed))
    # The player is told, and the room is his again: what he writes reaches the others there.
    game.wait_for_text("Connected to the chat.", below="chatBg")
    bot(server, "talker", "say", to="room", text="Anyone back?")
    game.wait_for_text("Anyone back?", below="chatBg")
    write(game, "Back again")
    game.wait_until(lambda: any(line.endswith(" Back again") for line in bot(server, "talker", "status")["heard"]),
                    "the line heard by the talker", timeout=max(1, 60 - (time.monotonic() - killed)))
    game.shot("chat/back")
    assert "Connected to the chat." in lines(game)
    # All the while the player stayed in the game and on the chat screen: nothing asked him to log in again.
    game.wait_for_screen(CHAT_SCREEN)
