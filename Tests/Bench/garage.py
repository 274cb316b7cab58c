"""The whole game in the garage: its frame beside a plain fill, with one vehicle and with all, and its memory."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, held_megabytes, report, start_fill
from harness.garage import enter_garage, select_vehicle, wait_for_garage

LOG_INS = 20
READINGS = 5
VEHICLE = "Siskin"
ACCOUNTS = [{"login": f"{start}@tarvo.test", "password": "bench123", "nickname": start, "start": start}
            for start in ["single", "collector"]]


def log_in_again(game):
    game.server.call("log_off", login="collector@tarvo.test")
    game.tap("LoginButton")
    wait_for_garage(game)
    game.picture()
    return held_megabytes(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server", accounts=ACCOUNTS)
    stack.callback(server.stop)
    single, collector = [enter_garage(Client(folder / start, server), start) for start in ["single", "collector"]]
    fill = start_fill(folder)
    for client in [single, collector, fill]:
        stack.callback(client.finish)
    for game in [single, collector]:
        select_vehicle(game, VEHICLE)

    single_frame, collector_frame, fill_frame = frame_seconds([single, collector, fill])
    report("garage_frame_ms", collector_frame * 1000)
    report("garage_frame_vs_fill", collector_frame / fill_frame)
    report("garage_draw_calls", collector.status().draw_calls)
    report("garage_rss_mb", round(collector.resident_megabytes))
    report("garage_growth", collector_frame / single_frame)

    # Each end is the least of a few readings, so that no single one decides.
    readings = [log_in_again(collector) for _ in range(LOG_INS + READINGS)]
    report("relogin_rss_growth", min(readings[-READINGS:]) / min(readings[:READINGS]))
