"""The quests: what visits of the quests screen, a quest's page and a showcase leave behind in memory."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import held_megabytes, report
from harness.garage import enter_garage, owned, wait_for_garage, wait_until_idle

VISITS = 20
READINGS = 5


def visit(game, vehicle_type):
    """The quests, the first quest's page, back to the garage, and the showcase of an owned vehicle."""
    game.tap("questsButton", force=True)
    game.wait_for_screen("QuestsScreen")
    wait_until_idle(game)
    game.advance(3)  # whatever news there were are played
    game.tap("Content/Quests/Quest0")
    game.wait_for("QuestDescription")
    wait_until_idle(game)
    game.back()
    game.wait_gone("QuestDescription")
    game.back()
    wait_for_garage(game)
    game.call("showcase", type=vehicle_type, previous=2)
    game.wait_for_screen("Showcase")
    wait_until_idle(game)
    game.back()
    wait_for_garage(game)
    game.picture()
    return held_megabytes(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "client", server))
    stack.callback(game.finish)
    siskin = owned(server, "Siskin")["type"]
    # Each end is the least of a few readings, so that no single one decides.
    readings = [visit(game, siskin) for _ in range(READINGS + VISITS)]
    report("quests_rss_growth", min(readings[-READINGS:]) / min(readings[:READINGS]))
