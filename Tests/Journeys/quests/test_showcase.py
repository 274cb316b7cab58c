"""The showcase: a vehicle's research, purchase, crew training and sale beside its model."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle

RESEARCH, BUY, SETTING, MASTERY, SELL = 201, 301, 107, 151, 304
MODULES = "TreeScrollView/scrollContainerControl/TreeContent"
GREEN, ORANGE, RED_BUTTON = 2, 3, 1
WHITE, RED = [1, 1, 1, 1], [1, 0, 0, 1]


def figure(game, slot):
    return int(game.text(f"dealInfo/{slot}/value").replace(" ", ""))


def open_showcase(game, vehicle_type, previous=2):
    game.call("showcase", type=vehicle_type, previous=previous)
    game.wait_for_screen("Showcase")
    wait_until_idle(game)


def action(game):
    """The action button's text and frame; none while it is hidden."""
    if not game.is_visible("getTankButton"):
        return None
    button = game.find("getTankButton")
    return button.text, button.frame


def vehicle_type(server, name):
    """The type of a vehicle that the player does not own, and leaves it researched."""
    server.call("vehicle", name=name, give="stock")
    found = owned(server, name)["type"]
    server.call("vehicle", name=name, remove=True, researched=True)
    return found


def test_research_purchase_and_academy_lead_to_the_garage_with_the_new_vehicle(game, server, device):
    enter_garage(game, "Veteran")
    server.call("player", free_xp=0, credits=5_000_000, vehicle_xp={"Bustard": 27000})
    select_vehicle(game, "Bustard")
    game.tap("modulesTreeButton", force=True)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    view = game.find("TreeScrollView")
    game.drag(view.centre, by=(-view.width, 0))
    game.advance(1)
    next_one = [found for found in game.find_all(f"{MODULES}/:UIVehicleTechTreeNode", hidden=True)
                if game.text(f"{MODULES}/{found.name}/Name") == "Lammergeier"][0]
    game.tap(f"{MODULES}/{next_one.name}", count=2)
    game.wait_until(lambda: "Lammergeier" in game.text("TreeInfo/TankName"), "the Lammergeier's tree")
    wait_until_idle(game)
    game.tap("VehiclelPanel/ResearchButton")
    game.wait_for_screen("Showcase")
    wait_until_idle(game)

    # Exactly the cost: white, and the research is offered.
    assert figure(game, "priceBig") == 27000 and game.find("dealInfo/priceBig/value").text_color == WHITE
    assert figure(game, "info1") == 27000 and figure(game, "info2") == 0
    assert action(game) == ("Research", GREEN)
    assert "Lammergeier" in "".join(game.texts("tankName"))
    game.shot("quests/showcase-research")
    wire = Wire(game)
    game.tap("getTankButton")
    research = wire.wait_for(RESEARCH)
    assert research["arguments"][0] == owned(server, "Bustard")["type"] and research["arguments"][2] == 0
    game.wait_until(lambda: action(game) == ("Buy", GREEN), "the purchase")
    wait_until_idle(game)
    game.shot("quests/showcase-purchase")

    game.tap("getTankButton")
    bought = wire.wait_for(BUY)
    assert bought["arguments"][2:] == [0x11, 2]
    setting = wire.wait_for(SETTING)
    assert setting["arguments"] == [owned(server, "Lammergeier")["id"], 14, 1]
    game.wait_until(lambda: game.is_visible("trainingDialog"), "the crew's training")
    wait_until_idle(game)
    options = [name for name in ["baseTraining", "regimentSchool", "tankAcademy"]
               if game.is_visible(f"trainingDialog/{name}")]
    assert options == ["baseTraining", "regimentSchool", "tankAcademy"]
    assert game.text("baseTraining/levelText") == "50%"
    assert game.is_visible("baseTraining/selection") and action(game) == ("Train", GREEN)
    game.shot("quests/showcase-training")

    game.tap("trainingDialog/tankAcademy")
    game.advance(0.5)
    assert game.is_visible("tankAcademy/selection") and not game.is_visible("baseTraining/selection")
    assert figure(game, "priceBig") > 0
    game.tap("getTankButton")
    mastery = wire.wait_for(MASTERY)
    assert mastery["arguments"][1:] == [owned(server, "Lammergeier")["type"], 100]
    game.wait_until(lambda: game.is_visible("congratsDialog"), "the congratulation")
    wait_until_idle(game)
    assert not game.is_visible("dealInfo") and not game.is_visible("getTankButton")
    game.shot("quests/showcase-congratulation")

    payments = [(event["st2"], event["name"], int(event["v"])) for event in game.kit_calls("analytics", "SendCustomEvent")
                if event.get("st1") == "Monetization" and event.get("st2") == "crew"]
    assert payments == [("crew", "academy", 40 * 6)], "the academy of a level VI vehicle"

    game.tap("toHangarButton")
    wait_for_garage(game)
    # The full mastery is congratulated in the garage.
    game.wait_for("MasteryAchievedDialog")
    game.tap("MasteryAchievedDialog/Footer/BtnRecommendedSkill")
    game.wait_gone("MasteryAchievedDialog")
    game.tap("infoButton")
    game.wait_until(lambda: "Lammergeier" in " ".join(game.texts("tankName")), "the new vehicle selected")


def test_a_full_garage_and_short_credits_send_the_player_to_buy(game, server, device):
    enter_garage(game, "Veteran")
    lammergeier = vehicle_type(server, "Lammergeier")
    slots = len(server.call("player")["player"]["vehicles"])
    server.call("player", slots=slots, credits=10_000_000)
    open_showcase(game, lammergeier)
    game.wait_for_text("Every garage slot holds a vehicle.")
    assert game.is_visible("lockText") and action(game) == ("Buy a slot", ORANGE)
    shown = [slot for slot in ["info1", "info2", "infoBig", "price1", "price2", "priceBig"]
             if game.is_visible(f"dealInfo/{slot}")]
    assert shown == ["infoBig"]
    game.shot("quests/showcase-no-slots")
    game.tap("getTankButton")
    game.wait_for_screen("SlotPurchaseScreen")
    game.back()
    game.wait_for_screen("Showcase")
    wait_until_idle(game)

    # One credit short of the vehicle and its shells together. The panel follows the money.
    server.call("player", slots=slots + 1, credits=10_000_001)
    game.wait_until(lambda: (action(game) or [""])[0] == "Buy", "the purchase")
    total = figure(game, "price1") + figure(game, "price2")
    server.call("player", credits=total - 1)
    game.wait_until(lambda: action(game) == ("Exchange gold", ORANGE), "the shortfall")
    assert game.text("lockText") == "You do not have enough credits for this vehicle and its shells."
    assert game.find("dealInfo/price2/value").text_color == RED
    game.shot("quests/showcase-no-credits")
    game.tap("getTankButton")
    game.wait_for_screen("exchangeScreen")


def test_a_sale_is_refused_while_locked_or_out_of_sales_and_otherwise_goes_back(game, server, device):
    enter_garage(game, "Veteran")
    open_showcase(game, owned(server, "Bustard")["type"])
    game.wait_until(lambda: action(game) == ("Sell", RED_BUTTON), "the sale")

    # The open panel follows the vehicle into a battle and back, and the day's sales.
    server.call("vehicle", name="Bustard", lock=1)
    game.wait_for_text("The vehicle is in a battle.")
    assert not game.is_visible("getTankButton") and figure(game, "priceBig") > 0
    game.shot("quests/showcase-sale-locked")

    server.call("vehicle", name="Bustard", lock=0)
    game.wait_until(lambda: action(game) == ("Sell", RED_BUTTON), "the sale after the battle")
    server.call("player", sales_left=0)
    game.wait_for_text("You have sold as many vehicles today as you may. Come back tomorrow.")
    assert not game.is_visible("getTankButton")

    server.call("player", sales_left=1)
    game.wait_until(lambda: action(game) == ("Sell", RED_BUTTON), "the sale")
    assert figure(game, "price2") == figure(game, "price1") + figure(game, "info1") + figure(game, "info2")
    # The modules mounted in the place of the stock ones go with it, and the words say so, each by its name.
    told = game.text("lockText")
    assert told.startswith("The vehicle is sold with its shells, consumables and devices. "), told
    assert " that you mounted go with it for nothing: " in told and "Bustard Type B" in told, told
    game.shot("quests/showcase-sale")
    wire = Wire(game)
    game.tap("getTankButton")
    wire.wait_for(SELL)
    wait_for_garage(game)
    assert "Bustard" not in server.call("player")["player"]["vehicles"]
