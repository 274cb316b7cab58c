"""The download screen. No tap leads to it, so these open it directly."""
import hashlib
import http.server
import json
import threading

import pytest

from harness.login import wait_for_first_screen
from harness.startup import analytics_events

DOWNLOAD_SCREEN = 21
CELLULAR, WIFI = 2, 3
PACK = "/content/1.8.0/0-1.pack"


def open_downloads(game, network=WIFI):
    wait_for_first_screen(game)
    game.call("network", type=network, strength=70)
    game.call("show_screen", id=DOWNLOAD_SCREEN)
    game.wait_for_screen("DlcScreen")


def installed(game):
    folder = game.documents / "Data"
    return {str(file.relative_to(folder)): file.read_text() for file in folder.rglob("*") if file.is_file()}


def busy(game):
    """The busy overlay or the progress bar, seen in one look: between two looks a frame may pass the screen from the
    one to the other."""
    return any(shown.type == "FadePopup" or shown.name == "Progress" for root in game.tree() for shown in root.walk())


def wait_for_version(game, version):
    file = game.documents / "Data/version/resources.txt"
    game.wait_until(lambda: file.exists() and file.read_text() == f"{version}\n", f"version {version}")
    game.wait_until(lambda: not busy(game), "the end")


def test_an_interrupted_download_completes_at_the_second_try_and_replaces_resources(game, server, device):
    layout = "Screen (Group): {fill: 0, Background (TapArea): {}, EntryButton (Button): {rawText: Patched}, " \
             "TooltipLabel (Label): {}}"
    server.call("publish", files={"UI/Screens/Login/IntroScreen.yaml": layout})
    server.call("web_cut", path=PACK, times=1)
    open_downloads(game)

    game.wait_for_text("could not be downloaded")
    game.shot("startup/download-error")
    assert [note.title for note in game.notifications()] == ["The update has failed"]
    assert installed(game) == {}

    game.tap("@Try again")
    wait_for_version(game, 1)
    game.advance()
    assert game.notifications() == []
    game.call("show_screen", id=20)
    game.wait_for_screen("IntroScreen")
    assert game.text("EntryButton") == "Patched"


def test_a_tampered_pack_is_refused_and_changes_nothing(game, server):
    server.call("publish", files={"tips.yaml": "[]"}, tamper=True)
    game.expect_error("not the one that was announced")
    open_downloads(game)
    game.wait_for(":DlcErrorDialog")
    assert installed(game) == {}


def test_without_a_patch_everything_is_downloaded_anew(game, server):
    (game.documents / "Data/version").mkdir(parents=True)
    (game.documents / "Data/version/resources.txt").write_text("77\n")
    (game.documents / "Data/stale").write_text("old")
    server.call("publish", files={"fresh": "new"})
    open_downloads(game)
    wait_for_version(game, 1)
    assert installed(game) == {"fresh": "new", "version/resources.txt": "1\n"}


def test_on_a_mobile_network_the_player_is_asked_first(game, server, device):
    server.call("publish", files={"large": "x" * 20000})
    open_downloads(game, CELLULAR)
    game.wait_for_text("The update is 20 KB")
    game.shot("startup/download-mobile")
    assert f"GET {PACK}" not in server.call("web_requests")["requests"]
    game.tap("@Download")
    wait_for_version(game, 1)


def test_leaving_in_mid_download_stops_it(game, server):
    server.call("publish", files={"a": "1"})
    server.call("web_stall", path=PACK)
    open_downloads(game)
    game.wait_for("Progress")
    assert game.status().fps == 15

    game.call("show_screen", id=20)
    game.advance(2)
    assert (game.status().fps, game.notifications(), installed(game)) == (60, [], {})


@pytest.fixture
def halting_server():
    """A content server of another make, which holds back the last 40% of its pack until `go_on` is set."""
    pack = b"pack 1\n+ 2999979 big\n".ljust(3_000_000, b"x")
    info = {"version": 1, "packs": {"0": {"size": len(pack), "sha256": hashlib.sha256(pack).hexdigest()}}}
    files = {"info.yaml": json.dumps(info).encode(), "0-1.meta": b"{}", "0-1.pack": pack}

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = files[self.path.rpartition("/")[2]]
            self.send_response(200)
            self.end_headers()
            self.wfile.write(body[:1_800_000])
            if body is pack:
                self.server.go_on.wait()
                self.wfile.write(body[1_800_000:])

    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler) as content:
        content.go_on = threading.Event()
        threading.Thread(target=content.serve_forever, args=[0.05]).start()
        yield content
        content.go_on.set()
        content.shutdown()


def test_progress_is_shown_on_the_screen_and_in_the_background(start_game, server, halting_server, device):
    server.call("regions", patch={"Common": {"dlc": f"http://127.0.0.1:{halting_server.server_port}"}})
    game = start_game()
    open_downloads(game)
    game.wait_for_text("60%")
    assert game.text("Downloaded") == "1 757 of 2 930 KB"
    game.advance(2)
    game.shot("startup/download")
    assert [note.current for note in game.notifications()] == [60]

    game.set_state("background")
    halting_server.go_on.set()
    game.wait_until(lambda: [note.title for note in game.notifications()] == ["The update is installed"])
    game.set_state("active")
    game.wait_until(lambda: "dlc_finish" in analytics_events(game))
    assert analytics_events(game).count("dlc_start") == 1
