"""The research trees: what placing a nation costs beside a frame of the screen that shows it, and what each tree costs
to draw."""
import os
import pathlib
import subprocess
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, report
from harness.garage import enter_garage, select_vehicle, wait_until_idle

TREE = "TreeScrollView/scrollContainerControl"


def layout_ms():
    """From the program that places germany's tree with no window."""
    program = pathlib.Path(os.environ["TARVO_BUILD"]) / "bin" / "Bench_research_layout"
    output = subprocess.run([program], capture_output=True, text=True, check=True).stdout
    return float(next(line.split()[1] for line in output.splitlines() if line.startswith("tree_layout_ms ")))


def show(game, place, screen):
    game.tap(place, force=True)
    game.wait_for_screen(screen)
    wait_until_idle(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "game", server), "Veteran")
    stack.callback(game.finish)
    select_vehicle(game, "Anvil")
    show(game, "voduvTreeButton", "VoduvTechTreeScreen")

    layout = layout_ms()
    (frame,) = frame_seconds([game])
    report("tree_layout_ms", layout)
    report("tree_layout_vs_frame", layout / (frame * 1000))
    report("tree_draw_calls", game.status().draw_calls)

    show(game, f"{TREE}/NationContent/@Anvil", "ModulesTechTreeScreen")
    frame_seconds([game])
    report("modules_tree_draw_calls", game.status().draw_calls)
