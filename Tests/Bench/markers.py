"""The thirty vehicles of a battle of fifteen a side on SaltFlats, all in front of the player's camera and standing
still, each with its marker over it: the texts shaped a frame while no shown text changes, and the frame with the
markers over the same frame without them."""
import math
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, report
from harness.garage import enter_garage

TEAM = 15
VEHICLES = 2 * TEAM
# The bots stand in rows across the camera's view, the nearest this far ahead.
ROW = 8
NEAREST, ROW_GAP, COLUMN_GAP = 50, 40, 8
# Shorter than any interval at which a marker's text could change while nothing happens.
STILL_FRAMES = 20


def battle(server):
    return server.call("arena_report")["battle"]


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    server.call("arena", map="salt_flats", seed=7, countdown=0, team=TEAM)
    game = enter_garage(Client(folder / "player", server), "Veteran")
    stack.callback(game.finish)
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")

    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: battle(server)["period"] == 3, "the battle to run", timeout=60)

    # Every bot stands still in rows before the player's hull.
    report_now = battle(server)
    player = next(v for v in report_now["vehicles"] if not v["bot"])
    x, _, z = player["position"]
    yaw = player["yaw"]
    ahead, right = (math.sin(yaw), math.cos(yaw)), (math.cos(yaw), -math.sin(yaw))
    bots = [v for v in report_now["vehicles"] if v["bot"]]
    assert len(bots) == VEHICLES - 1, f"{len(bots)} bots in the battle"
    for index, bot in enumerate(bots):
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
        row, column = divmod(index, ROW)
        metres, side = NEAREST + ROW_GAP * row, (column - (ROW - 1) / 2) * COLUMN_GAP
        server.call("arena_vehicle", action="move", vehicle=bot["id"], yaw=yaw,
                    x=x + metres * ahead[0] + side * right[0], z=z + metres * ahead[1] + side * right[1])
    game.wait_until(lambda: len(game.find_all("uiLayer/VehicleUIObjectMarker")) >= VEHICLES - 1,
                    "a marker over every other vehicle", timeout=60)
    game.advance(2)

    # The battle's clock, the frame rate and the ping change their texts now and then, and shape them: a window in
    # which one of them changed is tried again.
    def ticking():
        return [game.find(name).text for name in ("UIBattleTimer", "HUDLayer/fpsLabel", "HUDLayer/pingLabel")]

    for _ in range(8):
        shown, before = ticking(), game.status()
        game.call("time_frames", count=STILL_FRAMES)
        after = game.status()
        if ticking() == shown:
            break
    else:
        raise AssertionError("the clock, the frame rate or the ping changed in every window of still frames")
    report("markers_shapings_per_frame", (after.shapings - before.shapings) / (after.frames - before.frames))

    with_markers = frame_seconds([game])[0]
    game.call("battle_markers", shown=False)
    game.advance(0.1)
    without_markers = frame_seconds([game])[0]
    game.call("battle_markers", shown=True)
    report("markers_frame_vs_none", with_markers / without_markers)
    report("markers_in_view", len(game.find_all("uiLayer/VehicleUIObjectMarker")))
