"""Recorded battles played back from the replay lists."""
import re
import struct

from harness.battle import open_battle, report
from harness.client import save_shot
from harness.garage import wait_for_garage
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
    # The histogram fills the top right quarter, and the close button stays where the layout puts it, above it.
    histogram, screen = game.find(":FpsHistogram"), game.find("ReplayResultsScreen")
    quarter = (screen.x + screen.width / 2, screen.y, screen.width / 2, screen.height / 2)
    assert all(abs(a - b) < 0.5 for a, b in zip((histogram.x, histogram.y, histogram.width, histogram.height),
                                                 quarter)), (histogram, screen)
    close = game.find("CloseButton")
    assert close.x + close.width > screen.x + screen.width * 0.95 and close.y < screen.y + screen.height * 0.1, close
    game.shot("screens/replay-results")
    game.tap("CloseButton")
    game.wait_for_screen("LoginScreen")


def wrecks(game):
    scene = game.call("battle_scene") or {"vehicles": []}
    return {vehicle["id"] for vehicle in scene["vehicles"] if vehicle["shown"] and vehicle["wreck"]}


def test_a_battle_that_the_server_recorded_plays_back_with_its_kills_and_ends_on_its_results(game, server, device):
    open_battle(game, server)
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to be loaded")

    # Two of the vehicles that the player sees are destroyed, and the battle ends.
    battle = report(server)
    seen = {vehicle["id"] for vehicle in (game.call("battle_scene") or {"vehicles": []})["vehicles"]
            if vehicle["shown"] and not vehicle["player"]}
    victims = [vehicle["id"] for vehicle in battle["vehicles"] if vehicle["bot"] and vehicle["id"] in seen][:2]
    assert len(victims) == 2, "two bots in sight"
    for victim in victims:
        server.call("arena_vehicle", action="kill", vehicle=victim)
    game.wait_until(lambda: set(victims) <= wrecks(game), "both to lie wrecked")
    killed = wrecks(game)
    # Long enough for the replay to show them.
    after_kills = report(server)["seconds"]
    game.wait_until(lambda: report(server)["seconds"] > after_kills + 3, "the battle to go on a while")
    assert wrecks(game) == killed
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)

    # The server has laid the battle among the game's resources, where the developer's list finds it.
    game.tap("menuButton")
    game.tap("logoutButton")
    game.wait_for_screen("LoginScreen")
    arena = battle["arena"]
    game.call("replays", list="all")
    game.wait_for("replaysDialog")
    game.tap(f"replaysList/{arena}_noFPS")
    game.tap("okButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: wrecks(game) == killed, "the same wrecks in the replay")
    game.wait_for_screen("ReplayResultsScreen")
    stats = game.text("CurrentFPSText")
    assert re.fullmatch(r"Current stats:\nMin: [\d.]+\nMax: [\d.]+\nAvg: [\d.]+\nAvg weighted: [\d.]+", stats), stats
    game.shot("screens/replay-played")
    game.tap("CloseButton")
    game.wait_for_screen("LoginScreen")

    # The run has left its frame rates beside the replay.
    game.call("replays", list="all")
    game.wait_until(lambda: {f"{arena}_noFPS", f"{arena}_FPS1"} <= {
        cell.name for cell in game.find_all("replaysList/:UIListCell")}, "the replay and its frame rates listed")
    game.shot("screens/replay-list-recorded")
