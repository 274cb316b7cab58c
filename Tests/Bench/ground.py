"""SaltFlats from a spawn point, beside a frame that only fills the window twice; and the aim's work of one frame."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import tempfile

from harness import Gallery
from harness.bench import frame_seconds, report, start_fill

with tempfile.TemporaryDirectory() as name:
    folder = pathlib.Path(name)
    battlefield, fill = Gallery(folder / "battlefield"), start_fill(folder)
    battlefield.open("Battlefield")
    battlefield.call("battlefield", vehicle=[-20, -230, 0], eye=[0, -262, 7], target=[0, 0])
    battlefield.advance(0.5)
    status = battlefield.status()
    report("map_triangles", status.triangles)
    report("map_draw_calls", status.draw_calls)

    map_frame, fill_frame = frame_seconds([battlefield, fill])
    aim = min(battlefield.call("time_aim", count=20)["seconds"] for _ in range(5))
    report("map_frame_ms", map_frame * 1000)
    report("fill_frame_ms", fill_frame * 1000)
    report("map_frame_vs_fill", map_frame / fill_frame)
    report("aim_ms", aim * 1000)
    report("aim_share", aim / map_frame)
    battlefield.finish()
    fill.finish()
