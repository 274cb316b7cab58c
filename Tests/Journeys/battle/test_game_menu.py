"""The menu of a battle, the way out of it, and the developer's functions and touch marks."""
import pathlib

import pytest

from harness.program import PATIENCE

from harness.garage import enter_garage, select_vehicle, wait_for_garage
from harness.server import ServerError

ROOT = pathlib.Path(__file__).resolve().parents[3]
MENU_BUTTONS = ["cancelButton", "playerOptionsButton", "exitButton"]
DEV_ENTRIES = ["addAllybotFunc", "addEnemyBotFunc", "restoreHealthFunc", "reloadGunFunc", "startFireFunc",
               "explodeFunc", "deactivateCrewFunc", "destroySelfFunc", "bulletTestFunc", "contuseTankmanDlg",
               "destroyModuleDlg", "completeTuttorFunc"]


def calls(server):
    return server.call("arena_report")["battle"]["calls"]


def in_battle(server):
    try:
        return bool(server.call("arena_report"))
    except ServerError:
        return False


def enter_battle(game, server, **arena):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=30, **arena)
    enter_garage(game, "Veteran")
    # Its crew is a commander and a driver.
    select_vehicle(game, "Siskin")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in calls(server), "the battle to be shown")


def shown_buttons(game):
    return [control.name for control in game.tree("GameMenuUI/VerticalBox")[0].children if control.visible]


def test_the_menu_closes_on_the_back_key_and_its_exit_leaves_the_battle_after_asking(game, server, device):
    enter_battle(game, server)
    game.back()
    game.wait_for("GameMenuUI/menuDialog")
    assert shown_buttons(game) == MENU_BUTTONS
    game.shot("screens/game-menu")

    # The key closes the menu and goes no further: the battle goes on.
    game.back()
    game.wait_gone("GameMenuUI")
    game.advance(0.5)
    assert game.screen == "BattleScreen" and "leaveArena" not in calls(server)

    game.back()
    game.tap("GameMenuUI/exitButton")
    game.wait_for_text("Leave the battle?")
    assert not game.is_visible("GameMenuUI")
    game.shot("screens/leave-battle")
    game.tap("OkButton")
    # Long before its end, only the player's request takes the player out of the battle.
    game.wait_until(lambda: not in_battle(server), "the battle to be left")
    wait_for_garage(game)


def test_the_back_key_closes_the_open_command_wheel_and_only_the_next_one_opens_the_menu(game, server):
    enter_battle(game, server)
    game.wait_until(lambda: not game.find("HUDLayer/chatCommands").disabled, "the wheel to work")
    game.tap("HUDLayer/chatCommands")
    game.wait_for("HUDLayer/chatCommands/outerSector/command3")

    # The wheel is the topmost thing: the key closes it and the battle's menu stays shut.
    game.back()
    game.wait_gone("HUDLayer/chatCommands/outerSector")
    game.wait_gone("HUDLayer/chatCommands/innerSector")
    game.advance(0.5)
    assert not game.is_visible("GameMenuUI"), "the key went no further than the wheel"
    assert "gui/battle/qcommand_menu_close" in game.sounds(), "the wheel's closing sound"
    game.shot("battle/wheel-closed-by-back")

    game.back()
    game.wait_for("GameMenuUI/menuDialog")
    assert not game.is_visible("HUDLayer/chatCommands/outerSector")
    assert "chatCommand" not in " ".join(calls(server)), "no command was sent"


def test_a_battle_of_arena_kind_six_offers_no_exit(game, server):
    enter_battle(game, server, kind=6)
    game.back()
    game.wait_for("GameMenuUI/menuDialog")
    assert shown_buttons(game) == ["cancelButton", "playerOptionsButton"]
    # Two buttons of 56 and a gap of 8, with 80 above them and 24 below.
    assert game.find("GameMenuUI/menuDialog").height == pytest.approx(80 + 56 * 2 + 8 + 24, abs=6)


def test_the_developer_functions_add_bots_heal_and_stun_only_crew_that_the_vehicle_has(game, server, device):
    enter_battle(game, server)
    game.call("dev_functions")
    game.wait_for("devFunctionsDialog")
    cells = game.wait_until(lambda: sorted(game.find_all("optionsList/:UIListCell"), key=lambda cell: cell.y),
                            "the entries")
    names = [cell.name for cell in cells]
    # The phone's list scrolls; the tablet's shows them all.
    assert names == DEV_ENTRIES[:len(names)] and len(names) >= 9
    if device == "tablet":
        assert len(names) == 12 and cells[-1].text == "Complete Tutor"
    game.shot("screens/dev-functions")

    me = next(vehicle for vehicle in server.call("arena_report")["battle"]["vehicles"] if not vehicle["bot"])
    for _ in range(2):
        game.tap("addAllybotFunc")
    game.wait_until(lambda: calls(server).count(f"addBotToArena descriptor {me['team']}") == 2, "two ally bots")
    assert game.is_visible("devFunctionsDialog")

    game.tap("restoreHealthFunc")
    game.wait_until(lambda: "setDevelopmentFeature heal 1" in calls(server), "the heal")
    game.wait_gone("devFunctionsDialog")

    game.call("dev_functions")
    game.tap("contuseTankmanDlg")
    game.wait_for("tankmenDialog")
    assert not game.is_visible("devFunctionsDialog")
    assert game.is_visible("commanderButton") and game.is_visible("driverButton")
    assert not any(game.is_visible(role) for role in ("radioman1Button", "radioman2Button", "gunner1Button",
                                                      "gunner2Button", "loader1Button", "loader2Button"))
    box = game.find("tankmenDialog/verticalBox")
    assert game.find("tankmenDialog").height == pytest.approx(box.height + 115, abs=1)
    game.shot("screens/dev-tankmen")
    game.tap("commanderButton")
    game.wait_until(lambda: any(call.startswith("setDevelopmentFeature deactivate_tankman") for call in calls(server)),
                    "the commander stunned")
    game.tap("tankmenDialog/cancelButton")
    game.wait_gone("tankmenDialog")


def test_the_sniper_view_lays_a_shadow_under_the_heading_indicator_and_the_arcade_view_takes_it_away(game, server):
    enter_battle(game, server)
    game.wait_for("uiLayer/UISightCursor/arcadeSight")
    assert not game.is_visible("sniperTankShadow")
    game.key("Left Shift")
    game.wait_for("sniperTankShadow")
    shadow = game.find("sniperTankShadow")
    assert shadow.sprite.endswith("/SniperTankShadow")
    game.key("Left Shift")
    game.wait_gone("sniperTankShadow")


def test_with_touches_highlighted_a_finger_is_marked_where_it_rests_and_the_mark_fades_when_it_lifts(start_game, server):
    options = (ROOT / "Data/optionsGlobal.yaml").read_text()
    switched = options.replace("Highlight touches: {archive: {value: {bool: false}}}",
                               "Highlight touches: {archive: {value: {bool: true}}}")
    assert switched != options
    game = start_game(files={"optionsGlobal.yaml": switched})
    enter_battle(game, server)
    game.touch("down", (600, 300), finger=1)
    mark = game.wait_for("touchHighlight")
    assert mark.centre == pytest.approx((600, 300), abs=1)
    assert mark.color == pytest.approx([1, 1, 0, 1])
    game.touch("move", (640, 320), finger=1)
    game.wait_until(lambda: game.find("touchHighlight").centre == pytest.approx((640, 320), abs=1), "the mark to follow")
    game.touch("up", (640, 320), finger=1)
    game.wait_gone("touchHighlight")


def test_a_battle_left_by_its_menu_pays_its_results_in_the_garage_once_it_ends(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0, battle=20, results=30)
    enter_garage(game, "Veteran")
    login = server.account("Veteran")["login"]
    credits = server.call("player", login=login)["player"]["credits"]
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in calls(server), "the battle to be shown")

    game.back()
    game.tap("GameMenuUI/exitButton")
    game.tap("OkButton")
    wait_for_garage(game)
    assert server.call("player", login=login)["player"]["credits"] == credits, "the battle goes on without him"

    # It ends on its own, and the garage tells him how it went; its credits are his. The notice is tapped after a
    # shot and a look at the account: the game in the garage is held while the server plays the rest of the battle
    # out, so that only those steps spend the time the notice stands.
    with game.held():
        game.wait_until(lambda: game.find_all(":UIBattleResultsNotification/DetailsButton"), "the results' notice",
                        timeout=3 * PATIENCE)
        game.shot("garage/results-of-a-left-battle")
        assert server.call("player", login=login)["player"]["credits"] > credits
        game.tap(":UIBattleResultsNotification/DetailsButton")
    game.wait_for_screen("BattleResultsScreen")
