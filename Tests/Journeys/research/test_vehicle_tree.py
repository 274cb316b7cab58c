"""The research tree of vehicles, a nation at a time."""
from harness.garage import enter_garage, select_vehicle, wait_until_idle

STEP = 224  # the grid's column step
TREE = "TreeScrollView/scrollContainerControl"


def open_tree(game):
    game.tap("voduvTreeButton", force=True)
    game.wait_for_screen("VoduvTechTreeScreen")
    wait_until_idle(game)


def nation_content(game):
    return game.find(f"{TREE}/NationContent")


def scrolled(game):
    """How far right the tree is scrolled."""
    return game.find("TreeScrollView").x - game.find(TREE).x


def test_the_tree_opens_at_the_selected_vehicle_and_switches_nations(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Anvil")
    open_tree(game)
    assert game.find("germanyButton").selected and not game.find("ussrButton").selected
    assert "Research tree: Halmark" in "".join(game.texts("CurrentTechTreeText"))
    nodes = game.find_all(f"{TREE}/NationContent/:UIVehicleTechTreeNode", hidden=True)
    assert sorted(node.name for node in nodes) == sorted(f"tank_{i}" for i in range(1, 10))
    assert not game.is_visible("PremiumInfoNode")
    view, content = game.find("TreeScrollView"), nation_content(game)
    assert scrolled(game) == min(4 * STEP, content.width - view.width)
    game.shot("research/tree-germany")

    # The level labels stand over their columns wherever the tree is scrolled.
    level5 = [cell for cell in game.find_all("LevelSlider/LevelText") if cell.text == "V"][0]
    anvil = game.find(f"{TREE}/NationContent/@Anvil")
    assert abs(level5.centre[0] - anvil.centre[0]) < STEP / 2

    game.tap("ussrButton")
    wait_until_idle(game)
    assert game.find("ussrButton").selected and game.is_visible("PremiumInfoNode")
    assert game.find(f"{TREE}/NationContent/premTank_1")
    assert scrolled(game) == min(4 * STEP, nation_content(game).width - view.width)
    game.shot("research/tree-ussr")


def test_the_premium_card_explains_and_closes_three_ways(game, server, device):
    enter_garage(game, "Veteran")
    open_tree(game)
    game.tap("ussrButton")
    wait_until_idle(game)
    for close in ["button", "tap", "back"]:
        game.tap("PremiumInfoNode/InfoButton")
        game.wait_for("PremiumVehicleInfoDialog")
        assert not game.is_visible("Content")
        if close == "button":
            game.shot("research/premium-dialog")
            game.tap("PremiumVehicleInfoDialog/ExitButton")
        elif close == "tap":
            game.tap("PremiumVehicleInfoDialog/shade")
        else:
            game.back()
        game.wait_gone("PremiumVehicleInfoDialog")
        game.wait_for("Content")



def test_a_broken_tree_file_leaves_its_nation_empty_and_the_others_whole(start_game, server):
    game = start_game(files={"UI/TechTree/germany_tree.yaml": "voduv: [unclosed"})
    game.expect_problem("germany_tree.yaml")
    enter_garage(game, "Veteran")
    select_vehicle(game, "Anvil")
    open_tree(game)
    assert game.find_all(f"{TREE}/NationContent/:UIVehicleTechTreeNode", hidden=True) == []
    for nation in ["ussr", "usa"]:
        game.tap(f"{nation}Button")
        wait_until_idle(game)
        assert game.find_all(f"{TREE}/NationContent/:UIVehicleTechTreeNode", hidden=True)
    assert [problem for problem in game.status().problems if "tree" in problem] == [
        "research tree: ~res:/UI/TechTree/germany_tree.yaml"]
