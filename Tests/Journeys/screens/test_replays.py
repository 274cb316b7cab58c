"""Recorded battles played back from the replay lists."""
import struct

from harness.client import save_shot
from harness.login import open_login_form

MAGIC = 0x12343210
CLOSING = 0xFFFFFFFF


def recording(records=b""):
    """A replay file: the header, the records and the closing record with its digest."""
    body = records + struct.pack("<IIf", 16, CLOSING, 0.0) + bytes(16)
    return struct.pack("<II", MAGIC, len(body)) + body


def row(game, title):
    return f"replaysList/{title}"


def test_a_replay_of_no_records_ends_on_its_results_and_leads_back_to_the_login_screen(start_game, server, device):
    game = start_game(files={"replays/empty.frwreplay": recording(), "replays/broken.frwreplay": b"not a replay"})
    assert len(recording()) == 36
    open_login_form(game)
    game.call("replays", list="all")
    game.wait_for("replaysDialog")
    game.wait_until(lambda: {"empty_noFPS", "broken_noFPS"} <= {cell.name for cell in
                                                                game.find_all("replaysList/:UIListCell")},
                    "both files listed")
    save_shot(f"screens/replay-list-{game.device}", game.picture())

    # A file that is no replay starts nothing, and the login screen stays as it was.
    game.tap(row(game, "broken_noFPS"))
    game.tap("okButton")
    game.wait_gone("replaysDialog")
    game.advance(1)
    assert game.screen == "LoginScreen"

    game.call("replays", list="all")
    game.tap(row(game, "empty_noFPS"))
    game.tap("okButton")
    game.wait_for_screen("ReplayResultsScreen")
    assert game.text("CurrentFPSText").startswith("Current stats:\nMin: ")
    game.shot("screens/replay-results")
    game.tap("CloseButton")
    game.wait_for_screen("LoginScreen")
