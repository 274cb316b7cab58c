"""The research tree of vehicles, a nation at a time."""
from harness.garage import enter_garage, select_vehicle, wait_for_garage, wait_until_idle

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
    assert "Research tree: Halmark" in " ".join(game.texts("CurrentTechTreeText"))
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
    assert len(game.find_all(f"{TREE}/NationContent/:UIVehicleTechTreeNode", hidden=True)) == 9
    game.shot("research/tree-ussr")

    game.tap("usaButton")
    wait_until_idle(game)
    assert game.find("usaButton").selected and game.is_visible("PremiumInfoNode")
    assert len(game.find_all(f"{TREE}/NationContent/:UIVehicleTechTreeNode", hidden=True)) == 9
    game.shot("research/tree-usa")


def test_the_premium_card_explains_and_closes_three_ways(game, server, device):
    enter_garage(game, "Veteran")
    open_tree(game)
    game.tap("ussrButton")
    wait_until_idle(game)
    # The card's words are as large as those of the nodes beside it, and all of them are shown.
    hint = game.find("PremiumInfoNode/hint")
    assert hint.text == "Bought for gold, never researched", hint
    assert hint.text_size[0] <= hint.width and hint.text_size[1] >= 2 * 16, "two lines of full size"
    game.shot("research/premium-card")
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


def vehicle_node(game, name):
    """The path of the node whose name reads so."""
    for found in game.find_all(f"{TREE}/NationContent/:UIVehicleTechTreeNode", hidden=True):
        path = f"{TREE}/NationContent/{found.name}"
        if game.find_all(f"{path}/Name", hidden=True)[0].text == name:
            return path
    raise AssertionError(f"no node of the {name}")


def test_nodes_show_what_research_and_purchase_cost(game, server):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Bustard")
    open_tree(game)
    next_one = vehicle_node(game, "Lammergeier")
    assert game.text(f"{next_one}/Price/Value") == "27.0K"
    assert game.find(f"{next_one}/Price/Currency").frame == 3 and game.find(f"{next_one}/Price/Currency").color[3] == 1
    owned = vehicle_node(game, "Bustard")
    assert game.is_visible(f"{owned}/CheckMark") and not game.is_visible(f"{owned}/Price")

    game.tap("germanyButton")
    wait_until_idle(game)
    locked = vehicle_node(game, "Gimlet")
    assert game.find(f"{locked}/LevelIcon").color[3] == 0.5 and game.find(f"{locked}/ClassIcon").color[3] == 0.5
    assert [round(part, 2) for part in game.find(f"{locked}/Name").text_color] == [0.61, 0.61, 0.61, 1]

    # Given by the server, the open node turns owned.
    game.tap("ussrButton")
    wait_until_idle(game)
    server.call("vehicle", name="Lammergeier", give="stock")
    game.wait_until(lambda: game.is_visible(f"{next_one}/CheckMark"), "the Lammergeier's check mark")
    assert not game.is_visible(f"{next_one}/Price")


def test_the_experience_a_vehicle_needs_is_white_only_when_it_is_there(game, server, device):
    modules = "TreeScrollView/scrollContainerControl/TreeContent"
    enter_garage(game, "Veteran")
    select_vehicle(game, "Bustard")
    for bustard_xp, colour in [(26900, [1, 1, 1, 1]), (26899, [1, 0, 0, 1])]:
        server.call("player", free_xp=100, vehicle_xp={"Bustard": bustard_xp})
        game.tap("modulesTreeButton", force=True)
        game.wait_for_screen("ModulesTechTreeScreen")
        game.wait_for_text(f"{bustard_xp:,}".replace(",", " "), below="TankXP")
        game.wait_for_text("100", below="Header")
        # A double tap on the next vehicle puts its tree in place of this one.
        lammergeier = [found for found in game.find_all(f"{modules}/:UIVehicleTechTreeNode", hidden=True)
                       if game.text(f"{modules}/{found.name}/Name") == "Lammergeier"][0]
        view = game.find("TreeScrollView")
        game.drag(view.centre, by=(-view.width, 0))
        game.advance(1)
        game.tap(f"{modules}/{lammergeier.name}", count=2)
        game.wait_until(lambda: "Lammergeier" in game.text("TreeInfo/TankName"), "the Lammergeier's tree")
        wait_until_idle(game)
        assert game.text("VehiclelPanel/XpCost/Value") == "27 000"
        assert game.find("VehiclelPanel/XpCost/Value").text_color == colour, bustard_xp
        if bustard_xp == 26899:
            game.shot("research/modules-lammergeier")
        game.back()
        wait_for_garage(game)


def test_a_discount_shows_on_the_node_and_the_panel(game, server, device):
    enter_garage(game, "Veteran")
    server.call("sale")
    select_vehicle(game, "Bustard")
    open_tree(game)
    plover = vehicle_node(game, "Plover")
    game.wait_until(lambda: game.text(f"{plover}/Price/Value") == "2 800", "the Plover's price on sale")
    assert game.text(f"{plover}/Discount/value") == "-20%"
    view = game.find("TreeScrollView")
    game.drag(view.centre, by=(view.width, 0))
    game.advance(1)
    game.tap(plover)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    assert game.text("VehiclelPanel/CreditPrice/Value") == "2 800"
    assert game.text("VehiclelPanel/CreditPrice/Discount/value") == "-20%"
    game.shot("research/modules-plover-sale")


def test_each_vehicle_tapped_in_the_tree_opens_its_own_module_tree(game, server):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Anvil")
    open_tree(game)
    for vehicle in ["Anvil", "Crucible"]:
        game.tap(vehicle_node(game, vehicle))
        game.wait_for_screen("ModulesTechTreeScreen")
        wait_until_idle(game)
        assert game.text("TreeInfo/TankName").endswith(vehicle)
        game.back()
        game.wait_for_screen("VoduvTechTreeScreen")
        wait_until_idle(game)


def test_a_premium_vehicle_is_bought_for_gold_without_research(game, server):
    enter_garage(game)
    open_tree(game)
    game.tap(f"{TREE}/NationContent/premTank_1")
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    assert game.is_visible("VehiclelPanel/BuyButton") and not game.is_visible("VehiclelPanel/ResearchButton")
    assert not game.is_visible("VehiclelPanel/XpCost")
    assert game.find("VehiclelPanel/CreditPrice/Currency").frame == 0, "gold"
