"""The garage of a player who is still being taught."""
from harness.garage import enter_garage, select_vehicle, wait_for_garage

# How many lessons are completed once each of these has been taken.
FIRST_RESEARCH, SECOND_VEHICLE, MASTERY, ALL = 2, 12, 13, 18
FOR_GRADUATES = ["infoButton", "chatButton", "questsButton", "xpBonusResetTimer", "shopButton"]

POINTED_AT = [
    "mainControls/topPanel/battleButton",
    "mainControls/topPanel/crewContainer/crewButton",
    "mainControls/modulesContainer/modulesTreeButton",
    "mainControls/modulesContainer/tankXp/star",
    "mainControls/chatButton",
    "voduvPanel/voduvList/voduvTreeButton",
    "voduvList/list",
    "hangarMenu/menu",
    "infoButton",
    "shopButton",
    "tankAmmo",
    "tankEquipment",
]


def test_each_control_that_a_lesson_points_at_is_there_once(game):
    enter_garage(game)
    for path in POINTED_AT:
        assert [control.path.endswith(path) for control in game.find_all(path, hidden=True)] == [True], path
    assert len(game.find_all("voduvList/list/class")) == len(game.find_all("voduvList/list/level")) == 3


def test_the_garage_fills_up_as_the_lessons_are_completed(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Bustard")
    lowest = game.find("tankInventory").y

    # The lesson that follows has the player go to battle, so the battle button is the one to be let through.
    server.call("tutorial", lessons=FIRST_RESEARCH)
    game.wait_gone("infoButton")
    game.restart()  # a client never takes a completed lesson back
    wait_for_garage(game)
    assert not any(map(game.is_visible, [*FOR_GRADUATES, "crewButton", "voduvPanel", "tankAmmo"]))
    # The lesson's objective keeps its title inside its panel, with a margin on either side.
    game.advance(1)
    task, title = game.find("tutorialObjective/task"), game.find("tutorialObjective/task/title")
    assert title.x - task.x >= 16 and task.x + task.width - (title.x + title.width) >= 16, (task, title)
    game.shot("garage/tutorial-first")

    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    assert "Siskin" in game.texts("TankCell") and not game.is_visible("chatButton")
    game.back()
    wait_for_garage(game)

    server.call("tutorial", lessons=SECOND_VEHICLE)
    game.wait_for("voduvPanel")
    assert game.find("tankInventory").y == lowest and not game.is_visible("crewButton")
    server.call("tutorial", lessons=MASTERY)
    game.wait_for("crewButton")
    assert game.find("tankInventory").centre[0] == game.find("tankEquipment").x == game.find("battleButton").centre[0]
    game.shot("garage/tutorial-late")

    server.call("tutorial", lessons=ALL)
    for control in FOR_GRADUATES:
        game.wait_for(control)
