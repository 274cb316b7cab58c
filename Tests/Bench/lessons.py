"""The garage's frame with a tutorial hint at rest over it, beside the same garage with none."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, report
from harness.garage import enter_garage, wait_for_garage

CHAT_HINT = 27
ALL_LESSONS_AND_HINTS = (1 << 30) - 1
ACCOUNT_COMPLETED = 1 << 63
ACCOUNTS = [{"login": f"{name.lower()}@tarvo.test", "password": "bench123", "nickname": name, "start": "collector"}
            for name in ["Plain", "Taught"]]

with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server", accounts=ACCOUNTS)
    stack.callback(server.stop)
    plain, taught = [enter_garage(Client(folder / nickname, server), nickname) for nickname in ["Plain", "Taught"]]
    for client in [plain, taught]:
        stack.callback(client.finish)

    # The chat hint: the shadow, its hole, a frame and a dialog, waiting for a tap.
    server.call("tutorial", login="taught@tarvo.test", status=2,
                mask=ACCOUNT_COMPLETED | ALL_LESSONS_AND_HINTS & ~(1 << CHAT_HINT))
    taught.restart()
    wait_for_garage(taught)
    taught.wait_for_text("Talk to other players here.")
    taught.advance(5)  # until every animation has come to rest

    without, with_hint = frame_seconds([plain, taught])
    report("overlay_frame_vs_garage", with_hint / without)
