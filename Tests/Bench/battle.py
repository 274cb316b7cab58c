"""A battle of seven against seven on SaltFlats, seen from the player's arcade camera, beside a plain fill; then the
memory that five more battles in the same game leave behind."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.battle import fight_battle
from harness.bench import frame_seconds, report, start_fill
from harness.garage import enter_garage, wait_for_garage

MORE_BATTLES = 5


def shown(game):
    scene = game.call("battle_scene") or {"vehicles": []}
    return [vehicle for vehicle in scene["vehicles"] if vehicle["shown"]]


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    game = enter_garage(Client(folder / "player", server), "Veteran")
    stack.callback(game.finish)
    fill = start_fill(folder)
    stack.callback(fill.finish)

    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: len(shown(game)) >= 14, "every vehicle of the battle in the scene")
    game.advance(1)

    battle_frame, fill_frame = frame_seconds([game, fill])
    status = game.status()
    report("battle_scene_vs_fill", battle_frame / fill_frame)
    report("battle_frame_ms", battle_frame * 1000)
    report("battle_triangles", status.triangles)
    report("battle_draw_calls", status.draw_calls)
    report("battle_rss_mb", round(game.resident_megabytes))

    # The first battle ends; what the game holds back in the garage is the measure for the battles that follow.
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
    after_first = game.resident_megabytes
    for battle in range(MORE_BATTLES):
        fight_battle(game, server, seed=8 + battle)
    report("battle_rss_growth", game.resident_megabytes / after_first)
