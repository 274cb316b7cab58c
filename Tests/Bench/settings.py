"""The settings dialog opened and closed in the garage, again and again: what it leaves behind in memory."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import held_megabytes, report
from harness.garage import enter_garage, open_menu, wait_for_garage

OPENINGS = 30
READINGS = 5


def open_and_close(game):
    open_menu(game)
    game.tap("hangarMenu/@Settings", force=True)
    game.wait_for("PlayerOptionsDialog")
    game.back()
    game.wait_gone("PlayerOptionsDialog")
    wait_for_garage(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "client", server))
    stack.callback(game.finish)

    first = []
    for _ in range(READINGS):
        open_and_close(game)
        first.append(held_megabytes(game))
    for _ in range(OPENINGS):
        open_and_close(game)
    last = []
    for _ in range(READINGS):
        open_and_close(game)
        last.append(held_megabytes(game))
    # Each end is the least of a few readings, so that no single one decides.
    report("settings_rss_growth", min(last) / min(first))
