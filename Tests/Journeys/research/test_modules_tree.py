"""A vehicle's module tree: where its entries stand, what each costs, and researching and mounting modules."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle

REPAIR, RESEARCH, BUY_AND_MOUNT = 106, 201, 308
TREE = "TreeScrollView/scrollContainerControl/TreeContent"


def open_modules(game, vehicle):
    select_vehicle(game, vehicle)
    game.tap("modulesTreeButton", force=True)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)


def nodes(game):
    return [found for kind in ["UIVehicleTechTreeNode", "UIModuleTechTreeNode"]
            for found in game.find_all(f"{TREE}/:{kind}", hidden=True)]


def node(game, name):
    """The node whose name label reads so."""
    return [found for found in nodes(game)
            if any(part.text == name for part in game.find_all(f"{TREE}/{found.name}/Name", hidden=True))][0]


def panel(game):
    shown = [name for name in ["ResearchPanel", "InstallPanel", "EmptyPanel", "VehiclelPanel"]
             if game.is_visible(f"StateControl/{name}")]
    assert len(shown) == 1, shown
    return shown[0]


def select(game, name):
    game.tap(f"{TREE}/{node(game, name).name}", force=True)
    game.advance(0.5)  # or the next tap would make a double tap of it


def test_the_tree_stands_in_columns_from_the_stock_modules(game, server, device):
    enter_garage(game, "Veteran")
    open_modules(game, "Goshawk")
    root, rook, bustard = node(game, "Goshawk"), node(game, "Rook"), node(game, "Bustard")
    assert rook.x < root.x, "the vehicle before it stands on its left"
    column_one = sorted(game.find_all(f"{TREE}/:UIModuleTechTreeNode", hidden=True), key=lambda n: n.x)
    first = sorted((found for found in column_one if found.x == column_one[0].x), key=lambda n: n.y)
    assert [game.find(f"{TREE}/{found.name}/ModuleIcon").sprite.split("/")[-1]
            for found in first] == ["vehicleGun", "vehicleTurret", "vehicleEngine", "vehicleChassis"]
    assert bustard.x > root.x
    # What runs on past the panel's edge fades out there, and at the tree's end every node stands whole.
    view = game.find("TreeScrollView")
    edge = view.x + view.width
    assert any(found.x + found.width > edge for found in nodes(game))
    cut = [found for found in nodes(game) if found.x < edge < found.x + found.width]
    fade = game.find("RightFade")
    assert game.is_visible("RightFade") and fade.x + fade.width == edge
    assert all(found.x >= fade.x for found in cut), (cut, fade)
    game.shot("research/modules-goshawk")

    # The stock gun is researched and not mounted: mounting it sells the gun on the vehicle, and says so. The mounted
    # one has nothing to do.
    game.tap(f"{TREE}/{first[0].name}", force=True)
    game.advance(0.5)
    assert panel(game) == "InstallPanel"
    told = game.text("InstallPanel/DescriptionControl")
    assert told.startswith("It costs ") and " taken off " in told and " sold for " in told, told
    assert game.text("InstallPanel/Price/label") in ["You pay", "You get"]
    mounted = [found for found in game.find_all(f"{TREE}/:UIModuleTechTreeNode")
               if game.is_visible(f"{TREE}/{found.name}/CheckMark")]
    guns = [found for found in mounted if game.find(f"{TREE}/{found.name}/ModuleIcon").sprite.endswith("vehicleGun")]
    for _ in range(2):
        game.drag(view.centre, by=(-view.width / 2, 0))
        game.advance(1)
    game.wait_until(lambda: not game.is_visible("RightFade"), "the fade gone at the tree's end")
    assert all(found.x + found.width <= edge for found in nodes(game))
    game.tap(f"{TREE}/{guns[0].name}")
    game.advance(0.5)
    assert panel(game) == "EmptyPanel"
    game.shot("research/modules-mounted")


def test_a_stock_vehicle_offers_its_upgrades_for_experience(game, server, device):
    enter_garage(game, "Veteran")
    open_modules(game, "Crucible")
    locked = [found for found in game.find_all(f"{TREE}/:UIModuleTechTreeNode")
              if game.is_visible(f"{TREE}/{found.name}/Price")]
    assert locked
    game.tap(f"{TREE}/{locked[0].name}", force=True)
    game.advance(0.5)
    assert panel(game) == "ResearchPanel"
    assert game.text("ResearchPanel/Price/Value").replace(" ", "").isdigit()
    game.shot("research/modules-research")


def open_research_dialog(game, name):
    """Double-taps the module's node and waits for its research dialog at rest. Returns the node, its research cost
    and the wire from before the tap."""
    found = node(game, name)
    cost = int(game.text(f"{TREE}/{found.name}/Price/Value").replace(" ", ""))
    wire = Wire(game)
    game.tap(f"{TREE}/{found.name}", count=2, force=True)
    game.wait_for(":ResearchDialog")
    game.advance(0.5)
    return found, cost, wire


def test_a_module_is_researched_and_mounted_with_a_double_tap(game, server, device):
    enter_garage(game)
    server.call("player", free_xp=0, vehicle_xp={"Siskin": 1000})
    open_modules(game, "Siskin")
    game.wait_for_text("1 000", below="TankXP")
    gun, cost, wire = open_research_dialog(game, "42 mm P-3")
    game.shot("research/dialog")
    game.tap("researchButton")
    wire.wait_for(BUY_AND_MOUNT)
    wait_until_idle(game)
    research, mount = wire.sent(RESEARCH)[0], wire.sent(BUY_AND_MOUNT)[0]
    siskin = owned(server, "Siskin")
    assert research["arguments"][0] == siskin["type"] and research["arguments"][2] == 0
    assert mount["arguments"][2:] == [siskin["id"], 0, 0, 0]
    game.wait_until(lambda: game.is_visible(f"{TREE}/{gun.name}/CheckMark"), "the check mark")
    game.wait_for_text(f"{1000 - cost:,}".replace(",", " "), below="TankXP")
    # The panel follows the selection again: the gun is mounted now.
    game.wait_until(lambda: game.is_visible("StateControl/EmptyPanel"), "the mounted gun's panel")
    assert panel(game) == "EmptyPanel"

    game.restart()
    wait_for_garage(game)
    open_modules(game, "Siskin")
    assert game.is_visible(f"{TREE}/{node(game, '42 mm P-3').name}/CheckMark")


def test_a_module_short_of_experience_is_offered_with_nothing_after_its_research(game, server, device):
    enter_garage(game)
    server.call("player", free_xp=10, credits=1000000, vehicle_xp={"Siskin": 20})
    open_modules(game, "Siskin")
    gun, cost, wire = open_research_dialog(game, "42 mm P-3")
    assert game.text("youNeedText") == f"{cost - 30:,}".replace(",", " ")
    assert not game.is_visible("researchButton")
    assert not [row for row in ["purchase", "notMounted", "sale", "total"] if game.is_visible(row)]
    game.shot("research/dialog-short-of-experience")
    game.tap("cancelButton")
    game.wait_until(lambda: not game.find_all(":ResearchDialog"), "the dialog closed")
    assert not wire.sent(RESEARCH) and not wire.sent(BUY_AND_MOUNT)


def test_a_damaged_vehicle_is_repaired_before_a_module_is_mounted(game, server, device):
    enter_garage(game, "Veteran")
    open_modules(game, "Anvil")
    cost = f"{owned(server, 'Anvil')['repair_cost']:,}".replace(",", " ")
    # The vehicle's own panel offers the repair with its price.
    select(game, "Anvil")
    assert panel(game) == "VehiclelPanel" and game.is_visible("VehiclelPanel/RepairButton")
    assert game.text("RepairDescription") == f"The vehicle is damaged. Repair it for {cost} credits before battle."
    game.shot("research/vehicle-repair")
    spare = [found for found in game.find_all(f"{TREE}/:UIModuleTechTreeNode")
             if not game.is_visible(f"{TREE}/{found.name}/Price")
             and not game.is_visible(f"{TREE}/{found.name}/CheckMark")]
    wire = Wire(game)
    game.tap(f"{TREE}/{spare[0].name}", count=2, force=True)
    game.wait_for_text(f"The vehicle is damaged. Repair it for {cost} credits before you change its modules?")
    game.shot("research/modules-repair")
    game.tap(":WarningDialog/OkButton")
    wire.wait_for(REPAIR)
    wait_until_idle(game)
    assert [command["id"] for command in wire.sent(REPAIR, RESEARCH, BUY_AND_MOUNT)] == [REPAIR]
    assert wire.sent(REPAIR)[0]["arguments"][0] == owned(server, "Anvil")["id"]


def test_a_refused_research_changes_nothing_and_the_panel_follows_again(game, server):
    enter_garage(game)
    server.call("player", free_xp=0, vehicle_xp={"Siskin": 1000})
    open_modules(game, "Siskin")
    game.wait_for_text("1 000", below="TankXP")
    server.call("refuse_command", id=RESEARCH)
    gun = node(game, "42 mm P-3")
    wire = Wire(game)
    game.tap(f"{TREE}/{gun.name}", count=2, force=True)
    game.tap("researchButton")
    wire.wait_for(RESEARCH)
    wait_until_idle(game)
    assert game.text("TankXP") == "1 000" and not game.is_visible(f"{TREE}/{gun.name}/CheckMark")
    assert wire.sent(BUY_AND_MOUNT) == []
    select(game, "Siskin Type A")
    assert panel(game) in ["InstallPanel", "EmptyPanel"]



def test_another_turret_for_the_same_gun_keeps_the_shells_on_board(game, server):
    enter_garage(game, "Veteran")
    before = owned(server, "Siskin")
    assert sum(count for _, count in before["shells"]) == 90
    open_modules(game, "Siskin")
    turret = f"{TREE}/{node(game, 'Siskin Type A').name}"
    assert game.is_visible(f"{TREE}/{node(game, '42 mm P-3').name}/CheckMark")
    assert not game.is_visible(f"{turret}/CheckMark")
    wire = Wire(game)
    game.tap(turret, count=2, force=True)
    wire.wait_for(BUY_AND_MOUNT)
    wait_until_idle(game)
    after = owned(server, "Siskin")
    assert after["type"] == before["type"] and after["shells"] == before["shells"], "the 42 mm gun keeps its shells"

    game.tap("Header/menuButton")
    wait_for_garage(game)
    game.tap("tankInventory/tankAmmo")
    game.wait_for_screen("inventoryScreen")
    wait_until_idle(game)
    game.wait_for_text("Total ammo 90/90", below="filling")
    game.shot("research/turret-keeps-shells")


def credits(server):
    return server.call("player")["player"]["credits"]


def reveal(game, name):
    """The node, once the tree has been dragged along until it stands whole in the view."""
    view = game.find("TreeScrollView")
    for _ in range(4):
        found = node(game, name)
        if view.x <= found.x and found.x + found.width <= view.x + view.width:
            return found
        game.drag(view.centre, by=(-view.width / 3, 0))
        game.advance(1)
    return node(game, name)


def research_the_plover_turret(game, server):
    """A player with a stock Plover researches its larger turret, which is mounted for the total that the dialog
    shows. Returns the wire."""
    enter_garage(game)
    server.call("vehicle", name="Plover", give="stock", researched=True, xp=100000)
    server.call("player", free_xp=0, credits=100000)
    open_modules(game, "Plover")
    wire = Wire(game)
    turret = node(game, "Plover Type B")
    before = credits(server)
    game.tap(f"{TREE}/{turret.name}", count=2, force=True)
    game.wait_for(":ResearchDialog")
    assert game.is_visible("purchase")
    total = int(game.text("totalPriceText").replace(" ", ""))
    assert game.text("total/label") == "You pay" and not game.is_visible("notMounted")
    game.tap("researchButton")
    wire.wait_for(BUY_AND_MOUNT)
    wait_until_idle(game)
    game.wait_until(lambda: game.is_visible(f"{TREE}/{turret.name}/CheckMark"), "the larger turret mounted")
    assert before - credits(server) == total
    return wire


def expect_refused_by_panel(game, name, reason, shot):
    """Selects the researched module: its panel gives the reason and no sum, and its button's tap gives the same."""
    select(game, name)
    assert panel(game) == "InstallPanel"
    assert game.text("InstallPanel/DescriptionControl") == reason
    assert not game.is_visible("InstallPanel/Price")
    game.shot(shot)
    game.tap("InstallPanel/InstallButton")
    game.wait_for_text(reason, below=":ErrorDialog")
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")


def test_a_gun_that_the_mounted_turret_cannot_carry_is_researched_only_and_its_panel_says_why(game, server, device):
    wire = research_the_plover_turret(game, server)
    # The stock turret again, which carries only the stock gun.
    small = node(game, "Plover Type A")
    game.tap(f"{TREE}/{small.name}", count=2, force=True)
    wire.wait_for(BUY_AND_MOUNT, count=2)
    wait_until_idle(game)
    game.wait_until(lambda: game.is_visible(f"{TREE}/{small.name}/CheckMark"), "the stock turret mounted")

    gun = reveal(game, "47 mm P-7")
    before = credits(server)
    game.tap(f"{TREE}/{gun.name}", count=2, force=True)
    game.wait_for(":ResearchDialog")
    game.advance(0.5)
    assert not game.is_visible("purchase") and not game.is_visible("total")
    assert game.text("notMountedText") == ("It will be researched but not mounted. "
                                           "The mounted turret cannot carry this gun. Mount a turret that can first.")
    game.shot("research/dialog-not-mounted")
    game.tap("researchButton")
    wire.wait_for(RESEARCH, count=2)
    wait_until_idle(game)
    game.wait_until(lambda: not game.is_visible(f"{TREE}/{gun.name}/Price"), "the gun researched")
    assert not game.find_all(":ErrorDialog"), "nothing is refused after the tap that the dialog did not say"
    assert len(wire.sent(BUY_AND_MOUNT)) == 2 and credits(server) == before
    assert not game.is_visible(f"{TREE}/{gun.name}/CheckMark")

    # Its panel says why it stays off where a sum would stand, as the button's tap then does.
    expect_refused_by_panel(game, "47 mm P-7",
                            "The mounted turret cannot carry this gun. Mount a turret that can first.",
                            "research/panel-not-mounted")
    assert len(wire.sent(BUY_AND_MOUNT)) == 2 and credits(server) == before

    # With the larger turret on again the gun fits: the panel shows what mounting it takes, and the tap takes that.
    large = node(game, "Plover Type B")
    game.tap(f"{TREE}/{large.name}", count=2, force=True)
    wire.wait_for(BUY_AND_MOUNT, count=3)
    wait_until_idle(game)
    game.wait_until(lambda: game.is_visible(f"{TREE}/{large.name}/CheckMark"), "the larger turret mounted")
    select(game, "47 mm P-7")
    assert panel(game) == "InstallPanel"
    assert game.text("InstallPanel/DescriptionControl").startswith("It costs ")
    assert game.text("InstallPanel/Price/label") == "You pay"
    total = int(game.text("InstallPanel/Price/Value").replace(" ", ""))
    game.shot("research/panel-mounted")
    before = credits(server)
    game.tap("InstallPanel/InstallButton")
    wire.wait_for(BUY_AND_MOUNT, count=4)
    wait_until_idle(game)
    game.wait_until(lambda: game.is_visible(f"{TREE}/{gun.name}/CheckMark"), "the gun mounted")
    assert before - credits(server) == total


def test_a_gun_that_the_mounted_turret_carries_is_mounted_for_what_the_dialog_says(game, server, device):
    wire = research_the_plover_turret(game, server)
    gun = reveal(game, "47 mm P-7")
    before = credits(server)
    game.tap(f"{TREE}/{gun.name}", count=2, force=True)
    game.wait_for(":ResearchDialog")
    game.advance(0.5)
    assert game.is_visible("purchase") and not game.is_visible("notMounted")
    assert "taken off" in game.text("saleText") and game.text("total/label") == "You pay"
    total = int(game.text("totalPriceText").replace(" ", ""))
    game.shot("research/dialog-mounted")
    game.tap("researchButton")
    wire.wait_for(BUY_AND_MOUNT, count=2)
    wait_until_idle(game)
    game.wait_until(lambda: game.is_visible(f"{TREE}/{gun.name}/CheckMark"), "the gun mounted")
    assert before - credits(server) == total


def test_the_sale_of_a_vehicle_names_the_turret_mounted_and_not_the_stock_gun_on_it(game, server, device):
    wire = research_the_plover_turret(game, server)
    # Back to the stock turret and on to the larger one again from the store: the larger turret carries the stock
    # gun too, which came with the vehicle as the stock turret's did.
    for name, mounts in [("Plover Type A", 2), ("Plover Type B", 3)]:
        turret = node(game, name)
        game.tap(f"{TREE}/{turret.name}", count=2, force=True)
        wire.wait_for(BUY_AND_MOUNT, count=mounts)
        wait_until_idle(game)
        game.wait_until(lambda: game.is_visible(f"{TREE}/{turret.name}/CheckMark"), f"the {name} mounted")
    game.call("showcase", type=owned(server, "Plover")["type"], previous=2)
    game.wait_for_screen("Showcase")
    wait_until_idle(game)
    game.wait_until(lambda: game.is_visible("lockText") and game.text("lockText").startswith("The vehicle is sold"),
                    "the sale's words")
    assert game.text("lockText") == ("The vehicle is sold with its shells, consumables and devices. "
                                     "The module that you mounted goes with it for nothing: Plover Type B.")
    game.shot("research/showcase-sale-turret")


def test_a_module_of_a_vehicle_not_owned_says_that_the_vehicle_is_bought_first(game, server, device):
    # The veteran has researched the Plover and not bought it.
    enter_garage(game, "Veteran")
    server.call("player", vehicle_xp={"Plover": 1000})
    select_vehicle(game, "Bustard")
    game.tap("voduvTreeButton", force=True)
    game.wait_for_screen("VoduvTechTreeScreen")
    wait_until_idle(game)
    view = game.find("TreeScrollView")
    nodes_of_tree = "TreeScrollView/scrollContainerControl/NationContent"
    plover = [f"{nodes_of_tree}/{found.name}" for found in game.find_all(f"{nodes_of_tree}/:UIVehicleTechTreeNode",
                                                                          hidden=True)
              if game.find_all(f"{nodes_of_tree}/{found.name}/Name", hidden=True)[0].text == "Plover"][0]
    game.drag(view.centre, by=(view.width, 0))
    game.advance(1)
    game.tap(plover)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)

    # The larger turret is researched for experience alone, as nothing can be mounted on a vehicle not owned.
    wire = Wire(game)
    turret = node(game, "Plover Type B")
    game.tap(f"{TREE}/{turret.name}", count=2, force=True)
    game.wait_for(":ResearchDialog")
    assert not game.is_visible("purchase")
    game.tap("researchButton")
    wire.wait_for(RESEARCH)
    wait_until_idle(game)
    game.wait_until(lambda: not game.is_visible(f"{TREE}/{turret.name}/Price"), "the turret researched")

    # Its panel says so where a price would stand, and the button's tap says the same.
    expect_refused_by_panel(game, "Plover Type B",
                            "Buy the vehicle first: only a vehicle in your garage can be fitted.",
                            "research/panel-not-owned")
    assert wire.sent(BUY_AND_MOUNT) == []
