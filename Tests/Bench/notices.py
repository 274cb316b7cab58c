"""The news screen: what the feed reader adds to the bare parser, and what a long list of notifications costs a frame."""
import os
import pathlib
import subprocess
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, report
from harness.garage import enter_garage, open_menu, wait_until_idle

GIFT = 9
FEW, MANY = 10, 1000


def parse_ratio():
    """From the program that reads a long feed with no window."""
    program = pathlib.Path(os.environ["TARVO_BUILD"]) / "bin" / "Bench_notices_parse"
    output = subprocess.run([program], capture_output=True, text=True, check=True).stdout
    return float(next(line.split()[1] for line in output.splitlines() if line.startswith("news_parse_vs_expat ")))


def notifications_tab(game, server, login, count):
    """The game on its notifications tab, with that many gifts received."""
    last = 0
    for number in range(count):
        last = server.call("system_message", type=GIFT, login=login,
                           data={"type": "money", "credits": 100 + number, "gold": 0})["id"]
    confirmed = [0]

    def all_confirmed():
        # The game confirms the highest id of all that it has.
        confirmed.extend(server.call("account_commands")["confirmed_messages"])
        return max(confirmed) >= last

    game.wait_until(all_confirmed, "every receipt")
    open_menu(game)
    game.tap("hangarMenu/@News", force=True)
    game.wait_for_screen("NewsScreen")
    game.wait_for("NewsTabNotifications/Notification0")
    wait_until_idle(game)
    return game


# Before any game runs beside it.
report("news_parse_vs_expat", parse_ratio())

with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    server.call("news", items=[])
    few = enter_garage(Client(folder / "few", server), "Rookie")
    stack.callback(few.finish)
    many = enter_garage(Client(folder / "many", server), "Veteran")
    stack.callback(many.finish)
    notifications_tab(few, server, "rookie@tarvo.test", FEW)
    notifications_tab(many, server, "veteran@tarvo.test", MANY)

    few_frame, many_frame = frame_seconds([few, many])
    report("notifications_list_growth", many_frame / few_frame)
