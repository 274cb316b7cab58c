"""The own vehicle's status widgets on their gallery page: the draw calls of a frame, and the texts shaped a frame
while no figure changes."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import tempfile

from harness import Gallery
from harness.bench import report

# Between two ticks of the cool-down's seconds, which fall on whole seconds of its run.
STILL_FRAMES = 20

with tempfile.TemporaryDirectory() as name:
    page = Gallery(pathlib.Path(name) / "status")
    page.open("Status")
    page.advance(1.2)
    report("status_draw_calls", page.status().draw_calls)
    before = page.status()
    page.call("time_frames", count=STILL_FRAMES)
    after = page.status()
    report("status_shapings_per_frame", (after.shapings - before.shapings) / (after.frames - before.frames))
    page.finish()
