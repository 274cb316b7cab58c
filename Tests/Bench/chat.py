"""The chat: a frame of a drag through the general room after a thousand messages, of which the room keeps 200, over
one after twenty, in the game's processor time."""
import pathlib
import re
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import FRAMES, ROUNDS, report
from harness.chat import bot
from harness.chatscreen import open_chat, open_room
from harness.garage import enter_garage

FEW, MANY = 20, 1000
KEPT = 200


def fill_room(game, server, count):
    """The talker says that many lines, each of two, three or four lines' length, and the room shows them."""
    bot(server, "talker", "online")
    game.wait_until(lambda: bot(server, "talker", "status")["online"], "the talker online")
    for index in range(count):
        words = " ".join(["armour", "track", "turret", "shell"] * (2 + index % 3) * 3)
        bot(server, "talker", "say", to="room", text=f"{index} {words}")
    game.wait_for_text(f"{count - 1} armour", below="chatBg")


def numbers_shown(game):
    return {int(match[1]) for text in game.texts("chatBg") if (match := re.search(r"\b(\d+) armour", text))}


def kept_numbers(game):
    """The numbers of the lines that the room keeps: it is dragged to its newest line, and then through to its oldest.
    An end is reached when a drag changes nothing shown."""
    x, y, width, height = game.find("chatBg").rect
    seen = set()
    for towards_older in (False, True):
        shown = None
        while (now := numbers_shown(game)) != shown:
            seen |= now
            shown = now
            start = (x + width / 2, y + height * (0.8 if towards_older else 0.2))
            game.drag(start, by=(0, height * (-0.6 if towards_older else 0.6)))
    return seen


def drag_frame(games):
    """The processor time of a frame while the room coasts after a flick, in each: the game draws with the processor,
    in its own thread, so that other programs hardly move it. They take turns and the best round counts. The flicks go
    down and up by turns, so that even the short room never comes to rest against an end."""
    rounds = []
    for turn in range(ROUNDS):
        times = []
        for game in games:
            x, y, width, height = game.find("chatBg").rect
            down = turn % 2 == 0
            start = (x + width / 2, y + height * (0.7 if down else 0.3))
            game.flick(start, by=(0, -height * 0.3 if down else height * 0.3))
            times.append(game.call("time_frames", count=FRAMES, cpu=True))
        rounds.append(times)
    return [min(times) for times in zip(*rounds)]


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    games = []
    for label, count in (("few", FEW), ("many", MANY)):
        # The room lets a player say a few lines at once and then a line or two a second; the talker may say all
        # of his at once here, so that filling the room does not take minutes.
        server = Server(folder / label / "server", chat_room_burst=count)
        stack.callback(server.stop)
        game = enter_garage(Client(folder / label, server), "Rookie")
        stack.callback(game.finish)
        open_chat(game)
        open_room(game)
        fill_room(game, server, count)
        games.append(game)

    few_frame, many_frame = drag_frame(games)
    kept = kept_numbers(games[1])
    assert kept == set(range(MANY - KEPT, MANY)), f"the room keeps {len(kept)} lines, {min(kept)} to {max(kept)}"
    report("chat_scroll_growth", many_frame / few_frame)
