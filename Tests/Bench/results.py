"""The battle results: a frame of the personal page while its figures roll and ten medals pop in, and what opening
the results again and again leaves behind in memory."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, held_megabytes, report, start_fill
from harness.garage import enter_garage, wait_for_garage, wait_until_idle
from harness.results import come_back

OPENINGS = 20
MEDALS = ["warrior", "invader", "sniper", "defender", "steelwall", "supporter", "scout", "evileye", "raider",
          "kamikaze"]


def rolling(game):
    """Some digit of the page is between two of its values."""
    return any(cell.y != digit.y for root in game.tree("PersonalPage") for digit in root.walk()
               if digit.type == "UIAnimatedDigit" for cell in digit.children if cell.name == "Value1")


def open_results(game, arena):
    come_back(game, arena)
    game.wait_for_screen("BattleResultsScreen")
    wait_until_idle(game)
    game.back()
    wait_for_garage(game)
    game.picture()
    return held_megabytes(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "client", server), "Veteran")
    stack.callback(game.finish)
    fill = start_fill(folder)
    stack.callback(fill.finish)

    arena = server.call("battle_result", vehicle="Bustard", credits=98765, xp=4321, medals=MEDALS)["arena"]
    come_back(game, arena)
    game.wait_for_screen("BattleResultsScreen")
    # Timed frames stand still in time: they are all frames of the figures rolling and the medals coming.
    game.wait_until(lambda: rolling(game), "the figures to roll")
    page, filled = frame_seconds([game, fill])
    report("results_frame_vs_fill", page / filled)
    game.back()
    wait_for_garage(game)

    first = open_results(game, arena)
    for _ in range(OPENINGS - 1):
        last = open_results(game, arena)
    report("results_rss_growth", last / first)
