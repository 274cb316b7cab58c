"""The garage's frame with a tutorial hint at rest over it, beside the same frame with the tutorial's layer hidden, and
how often the hint's shadow is worked out again while it stands."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import report, shown_and_hidden_frame_seconds
from harness.garage import enter_garage, wait_for_garage

CHAT_HINT = 27
ALL_LESSONS_AND_HINTS = (1 << 30) - 1
ACCOUNT_COMPLETED = 1 << 63
ACCOUNT = {"login": "taught@tarvo.test", "password": "bench123", "nickname": "Taught", "start": "collector"}
RESTING_FRAMES = 600

with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server", accounts=[ACCOUNT])
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "taught", server), "Taught")
    stack.callback(game.finish)

    # The chat hint: the shadow, its hole, the chat button's frame and clone above it, and a dialog, waiting for a tap.
    server.call("tutorial", login=ACCOUNT["login"], status=2,
                mask=ACCOUNT_COMPLETED | ALL_LESSONS_AND_HINTS & ~(1 << CHAT_HINT))
    game.restart()
    wait_for_garage(game)
    game.wait_for_text("Talk to other players here.")
    game.advance(5)  # until every animation has come to rest

    with_hint, without = shown_and_hidden_frame_seconds(game, "tutorial_layer", rounds=40, frames=4)
    report("overlay_frame_vs_garage", with_hint / without)

    before = game.call("tutorial_layer")["shadow_rebuilds"]
    game.call("time_frames", count=RESTING_FRAMES)
    report("overlay_shadow_rebuilds", game.call("tutorial_layer")["shadow_rebuilds"] - before)
