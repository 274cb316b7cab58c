"""Money spent and earned in the garage: what is taken or given is what the screen showed, and the header follows at
once. A repair and a module bought as it is mounted show their price beside their button."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle

REPAIR, BUY_AND_MOUNT, BUY, SELL = 106, 308, 301, 304
MODULES = "TreeScrollView/scrollContainerControl/TreeContent"


def account(server):
    return server.call("player")["player"]


def figure(game, slot):
    return int(game.text(f"dealInfo/{slot}/value").replace(" ", ""))


def written(amount):
    return f"{amount:,}".replace(",", " ")


def header_shows(game, server):
    """Once the server's balance stands in the header; the balance."""
    state = account(server)
    for currency in ("credits", "gold"):
        shown = written(state[currency])
        game.wait_until(lambda: any(game.find_all(f"{header}/@{shown}") for header in ("header", "Header")),
                        f"{shown} {currency} in the header")
    return state


def open_showcase(game, vehicle_type):
    game.call("showcase", type=vehicle_type, previous=2)
    game.wait_for_screen("Showcase")
    wait_until_idle(game)


def offered(game, text):
    game.wait_until(lambda: game.is_visible("getTankButton") and game.text("getTankButton") == text, text)
    wait_until_idle(game)


def test_a_vehicle_is_bought_and_sold_for_the_sums_that_the_showcase_shows(game, server, device):
    enter_garage(game, "Veteran")
    server.call("vehicle", name="Lammergeier", give="stock")
    lammergeier = owned(server, "Lammergeier")["type"]
    server.call("vehicle", name="Lammergeier", remove=True, researched=True)
    before = header_shows(game, server)
    open_showcase(game, lammergeier)
    offered(game, "Buy")
    # The vehicle and the shells it comes with, each shown before the one tap that buys them.
    price = figure(game, "price1") + figure(game, "price2")
    game.shot("shop/spending-purchase")
    wire = Wire(game)
    game.tap("getTankButton")
    wire.wait_for(BUY)
    game.wait_until(lambda: game.is_visible("trainingDialog"), "the crew's training")
    after = header_shows(game, server)
    assert before["credits"] - after["credits"] == price and after["gold"] == before["gold"]
    # The basic training costs nothing.
    game.tap("getTankButton")
    game.wait_until(lambda: game.is_visible("congratsDialog"), "the congratulation")
    game.tap("toHangarButton")
    wait_for_garage(game)
    assert header_shows(game, server)["credits"] == after["credits"]

    open_showcase(game, lammergeier)
    offered(game, "Sell")
    back = figure(game, "price2")
    assert back > 0
    # With its stock modules, it takes nothing with it that the words leave out.
    assert game.text("lockText") == "The vehicle is sold with its shells, consumables and devices."
    game.shot("shop/spending-sale")
    game.tap("getTankButton")
    wire.wait_for(SELL)
    wait_for_garage(game)
    sold = header_shows(game, server)
    assert sold["credits"] - after["credits"] == back and "Lammergeier" not in sold["vehicles"]


def test_a_premium_vehicle_takes_the_gold_and_the_credits_that_the_showcase_shows(game, server):
    enter_garage(game)
    server.call("player", gold=5000)
    before = header_shows(game, server)
    game.tap("voduvTreeButton", force=True)
    game.wait_for_screen("VoduvTechTreeScreen")
    wait_until_idle(game)
    game.tap("TreeScrollView/scrollContainerControl/NationContent/premTank_1")
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    game.tap("VehiclelPanel/BuyButton")
    game.wait_for_screen("Showcase")
    offered(game, "Buy")
    gold, credits = figure(game, "price1"), figure(game, "price2")
    assert game.find("dealInfo/price1/icon").frame != game.find("dealInfo/price2/icon").frame, "gold, then credits"
    wire = Wire(game)
    game.tap("getTankButton")
    wire.wait_for(BUY)
    # Its crew comes trained.
    game.wait_until(lambda: game.is_visible("congratsDialog"), "the congratulation")
    after = header_shows(game, server)
    assert (before["gold"] - after["gold"], before["credits"] - after["credits"]) == (gold, credits)


def test_a_repair_and_a_mounted_module_take_the_sums_shown_and_the_header_says_so(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Anvil")
    before = header_shows(game, server)
    shown = int("".join(word for word in game.text("repairText").split() if word.isdigit()))
    wire = Wire(game)
    game.tap("repairButton")
    wire.wait_for(REPAIR)
    game.wait_until(lambda: owned(server, "Anvil")["damage"] == 0, "the repair")
    repaired = header_shows(game, server)
    assert before["credits"] - repaired["credits"] == shown > 0
    assert game.is_visible("battleButton") and not game.is_visible("repairButton")

    # A turret researched but never bought is bought as it is mounted, and the one that it replaces is sold: the
    # panel says so before the tap, and the header moves by the sum that it shows. Mounting the first one again
    # buys it again, as its panel says in turn.
    select_vehicle(game, "Siskin")
    game.tap("modulesTreeButton", force=True)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    turrets = {game.text(f"{MODULES}/{found.name}/Name"): found
               for found in game.find_all(f"{MODULES}/:UIModuleTechTreeNode", hidden=True)
               if game.text(f"{MODULES}/{found.name}/Name").startswith("Siskin Type")}
    assert set(turrets) == {"Siskin Type A", "Siskin Type B"}
    assert game.is_visible(f"{MODULES}/{turrets['Siskin Type B'].name}/CheckMark")
    balance = repaired
    for times, (turret, former) in enumerate([("Siskin Type A", "Siskin Type B"), ("Siskin Type B", "Siskin Type A")], 1):
        game.tap(f"{MODULES}/{turrets[turret].name}", force=True)
        game.wait_until(lambda: game.text("ItemName") == turret, f"the panel of {turret}")
        told = game.wait_for("InstallPanel/DescriptionControl").text
        assert f"the {former} taken off" in told and "is sold for" in told, told
        assert game.text("InstallPanel/Price/label") == "You pay"
        shown = int(game.text("InstallPanel/Price/Value").replace(" ", ""))
        game.shot(f"shop/module-mounting-{turret.split()[-1].lower()}")
        game.tap("InstallPanel/InstallButton")
        wire.wait_for(BUY_AND_MOUNT, count=times)
        wait_until_idle(game)
        game.wait_until(lambda: game.is_visible(f"{MODULES}/{turrets[turret].name}/CheckMark"), f"{turret} mounted")
        mounted = header_shows(game, server)
        assert balance["credits"] - mounted["credits"] == shown > 0, (turret, told)
        balance = mounted

    # A module researched for the vehicle is bought and mounted with it: the research dialog names the experience.
    server.call("player", vehicle_xp={"Crucible": 100000})
    game.tap("Header/menuButton")
    wait_for_garage(game)
    select_vehicle(game, "Crucible")
    game.tap("modulesTreeButton", force=True)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    nodes = game.find_all(f"{MODULES}/:UIModuleTechTreeNode", hidden=True)
    researchable = [found for found in nodes if game.is_visible(f"{MODULES}/{found.name}/Price")]
    game.tap(f"{MODULES}/{researchable[0].name}", count=2, force=True)
    game.wait_for(":ResearchDialog")
    game.shot("shop/research-and-mount")
    price = int(game.text("purchasePriceText").replace(" ", ""))
    assert "taken off" in game.text("saleText") and game.text("total/label") == "You pay"
    total = int(game.text("totalPriceText").replace(" ", ""))
    assert 0 < total < price
    game.tap("researchButton")
    wire.wait_for(BUY_AND_MOUNT, count=3)
    wait_until_idle(game)
    researched = header_shows(game, server)
    assert balance["credits"] - researched["credits"] == total
