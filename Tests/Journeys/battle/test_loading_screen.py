"""From the queue into the battle through the loading screen."""
import pytest

from harness.client import save_shot
from harness.garage import enter_garage, select_vehicle

DIM = [0.706, 0.835, 0.875, 1.0]
WHITE = [1.0, 1.0, 1.0, 1.0]
BATTLE_SCREEN = 9


def battle(server):
    return server.call("arena_report")["battle"]


def battle_requests(game):
    """How often the battle screen has been asked for since the game started."""
    return game.status().screen_requests.get(str(BATTLE_SCREEN), 0)


def rows(game, table):
    """The rows of one team's table with their cells, top to bottom."""
    return sorted(game.tree(f"{table}/tableCellPrototype"), key=lambda row: row.y)


def cell(row, column):
    return next(control for control in row.walk() if control.name == column)


def test_the_loading_screen_shows_the_map_and_both_teams_until_the_battle_is_loaded(game, server, device):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="pine_ridge")
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    asked = battle_requests(game)
    game.tap("battleButton")
    game.wait_until(lambda: game.screen == "ArenaLoadingScreen", "the loading screen")
    save_shot(f"screens/loading-{device}", game.picture())

    assert game.text("mapName") == "Pine Ridge"
    assert game.find("back").sprite == "~res:/Gfx/UI/BattleLoadingScreen/pine_ridge/BackgroundLoading"
    assert game.text("hint/hintText")
    assert game.find("progress").sprite.endswith("/Progress")
    assert "~res:/Music/pine_ridge.wav" in game.active_sounds()
    report = battle(server)
    # The client is not ready before its battle is loaded, so only the bots are.
    assert "setClientReady" not in report["calls"]

    by_id = {vehicle["id"]: vehicle for vehicle in report["vehicles"]}
    own = next(vehicle for vehicle in report["vehicles"] if not vehicle["bot"])
    for table, ally in (("tableLeftBg", True), ("tableRightBg", False)):
        shown = rows(game, table)
        assert len(shown) == 7
        assert all((by_id[row.tag]["team"] == own["team"]) == ally for row in shown)
        for row in shown:
            assert cell(row, "nameColumn").text == by_id[row.tag]["name"]
            expected = DIM if row.tag == own["id"] else WHITE
            assert cell(row, "nameColumn").text_color == pytest.approx(expected)
            assert cell(row, "tankNameColumn").text_color == pytest.approx(expected)
            assert (row.sprite or "").endswith("/YourTank") == (row.tag == own["id"])
            assert cell(row, "tankLevelColumn").sprite.endswith("/Levels")

    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in battle(server)["calls"], "the client to say that it is ready")
    # The arena's first list of vehicles asks for the battle screen, and nothing after it does again.
    game.wait_until(lambda: game.find("HUDLayer/rightShoot"), "the HUD")
    game.advance(1)
    assert battle_requests(game) == asked + 1


def test_the_battle_screen_shows_one_blank_frame_and_then_the_battle(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: len([f for f in game.recent_frames() if f.screen == "BattleScreen"]) >= 3,
                    "a few frames of the battle")
    frames = game.recent_frames()
    first = next(index for index, frame in enumerate(frames) if frame.screen == "BattleScreen")
    assert frames[first - 1].screen == "ArenaLoadingScreen"
    assert frames[first].draw_calls == 0 and frames[first].triangles == 0, frames[first]
    # The next draws the ground, the flags and the vehicles.
    assert frames[first + 1].draw_calls > 50 and frames[first + 1].triangles > 10000, frames[first + 1]
