"""The hangar with the heaviest vehicle, beside a frame that only fills the window twice."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import itertools
import tempfile

from harness import Gallery
from harness.bench import frame_seconds, report, start_fill

with tempfile.TemporaryDirectory() as name:
    folder = pathlib.Path(name)
    showroom, fill = Gallery(folder / "showroom"), start_fill(folder)
    showroom.open("Showroom")

    def show(scene):
        showroom.call("show", vehicle=scene[0], premium=scene[1])
        showroom.advance(0.5)
        return showroom.status()

    names = [vehicle["name"] for vehicle in showroom.call("roster")]
    counters = {scene: show(scene) for scene in itertools.product(names, [False, True])}
    heaviest = max(counters, key=lambda scene: counters[scene].triangles)
    report("hangar_triangles", counters[heaviest].triangles)
    report("hangar_draw_calls", max(status.draw_calls for status in counters.values()))

    show(heaviest)
    hangar_frame, fill_frame = frame_seconds([showroom, fill])
    report("hangar_frame_ms", hangar_frame * 1000)
    report("fill_frame_ms", fill_frame * 1000)
    report("hangar_frame_vs_fill", hangar_frame / fill_frame)
    showroom.finish()
    fill.finish()
