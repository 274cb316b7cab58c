"""The development server's battle: the processor time of its thread for a tick of fourteen vehicles in combat."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile
import time

from harness import Client, Server
from harness.bench import report
from harness.garage import enter_garage

TICK_SECONDS = 0.1
COMBAT_TICKS = 600  # a minute of fighting
BATTLE = 3


def battle(server):
    return server.call("arena_report")["battle"]


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server", queue_seconds=1)
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "game", server))
    stack.callback(game.finish)
    server.call("arena", seed=5, waiting=5, countdown=1)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")

    # The battle runs on the server's own clock: the figures come in as fast as it fights.
    while (state := battle(server))["combat_ticks"] < COMBAT_TICKS and "winner" not in state:
        time.sleep(1)
    alive = sum(vehicle["alive"] for vehicle in state["vehicles"])
    report("arena_server_tick_share", state["combat_tick_seconds"] / TICK_SECONDS)
    report("arena_server_tick_worst", state["worst_combat_tick_seconds"] / TICK_SECONDS)
    report("arena_combat_ticks", state["combat_ticks"])
    report("arena_vehicles_alive_at_the_end", alive)
