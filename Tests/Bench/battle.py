"""A battle of seven against seven on SaltFlats, seen from the player's arcade camera, beside a plain fill: the whole
frame, and the 3D view alone with the HUD hidden; what the server sends the player meanwhile; then the memory that
twenty more battles in the same game leave behind."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.battle import bring_enemies_into_view, fight_battle
from harness.bench import frame_seconds, held_megabytes, report, start_fill
from harness.garage import enter_garage, wait_for_garage

MORE_BATTLES = 20
READINGS = 5  # each end of the growth is the least of a few readings, so that no single one decides
DOWNLOAD_SECONDS = 30  # of the battle's time, over which the download is counted
BITS_A_BYTE = 8  # the server counts bytes, the IP and UDP headers among them


def battle(server):
    return server.call("arena_report")["battle"]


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
    bring_enemies_into_view(server)
    game.wait_until(lambda: len(shown(game)) >= 14, "every vehicle of the battle in the scene")
    game.advance(1)

    # The whole frame, and then the 3D view alone, each beside the fill. The draw calls are counted on frames of
    # their own, as the HUD's bench does: the HUD's on one frame drawn with it and again without it, since the vehicles
    # and their markers under it move on from one frame to the next.
    battle_frame, fill_frame = frame_seconds([game, fill])
    game.advance(0.1)
    hud = game.call("battle_hud_draw_calls")
    game.call("battle_hud", shown=False)
    game.advance(0.1)
    scene = game.status()
    scene_frame, scene_fill_frame = frame_seconds([game, fill])
    # And the 3D view alone: the markers over the vehicles hidden too.
    game.call("battle_markers", shown=False)
    game.advance(0.1)
    view = game.status()
    game.call("battle_markers", shown=True)
    game.call("battle_hud", shown=True)
    game.advance(0.1)
    report("battle_frame_vs_fill", battle_frame / fill_frame)
    report("battle_frame_ms", battle_frame * 1000)
    report("battle_scene_vs_fill", scene_frame / scene_fill_frame)
    report("battle_scene_ms", scene_frame * 1000)
    report("battle_triangles", scene.triangles)
    report("battle_draw_calls", scene.draw_calls)
    report("battle_view_draw_calls", view.draw_calls)
    report("battle_hud_draw_calls", hud["with"] - hud["without"])
    report("battle_rss_mb", round(game.resident_megabytes))

    # Every datagram that the server sends the game, headers included, over a stretch of the battle's own time.
    start = battle(server)
    while (end := battle(server))["seconds"] - start["seconds"] < DOWNLOAD_SECONDS:
        game.advance(1)
    kilobits = (end["down_bytes"] - start["down_bytes"]) * BITS_A_BYTE / 1000
    report("battle_down_kbps", kilobits / (end["seconds"] - start["seconds"]))

    # The first battle ends; what the game holds back in the garage is the measure for the battles that follow.
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
    after_first = min(held_megabytes(game) for _ in range(READINGS))
    for number in range(MORE_BATTLES):
        fight_battle(game, server, seed=8 + number)
    after_all = min(held_megabytes(game) for _ in range(READINGS))
    report("battle_rss_after_first_mb", round(after_first))
    report("battle_rss_growth", after_all / after_first)
