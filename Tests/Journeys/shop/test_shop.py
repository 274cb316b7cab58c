"""The shop: gold for credits, experience set free, premium time."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle

EXCHANGE, CONVERT_XP, BUY_PREMIUM = 202, 203, 204
DAY = 86400


def monetization(game):
    return [(event["st2"], event["name"], int(event["v"]))
            for event in game.kit_calls("analytics", "SendCustomEvent") if event.get("st1") == "Monetization"]


def open_shop(game, place="header/shopButton"):
    game.tap(place)
    game.wait_for_screen("exchangeScreen")
    wait_until_idle(game)


def figure(number):
    return f"{number:,}".replace(",", " ")


def set_gold(game, server, gold, **others):
    """The balances change in more than one message: wait until the header shows each that the header holds."""
    server.call("player", gold=gold, **others)
    game.wait_for("header/@" + figure(gold))
    if "credits" in others:
        game.wait_for("header/@" + figure(others["credits"]))


def shown_tab(game):
    return [name for name in ["buyPremium", "goldConversion", "xpConversion"] if game.is_visible(name)]


def test_credits_are_bought_for_what_is_missing(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Homesteader")
    cost = owned(server, "Homesteader")["repair_cost"]
    set_gold(game, server, 50, credits=cost - 500)
    game.tap("repairButton")
    game.wait_for_text("you are 500 short")
    game.tap(":WarningDialog/OkButton")
    game.wait_for_screen("exchangeScreen")
    wait_until_idle(game)
    assert shown_tab(game) == ["goldConversion"]
    # 500 credits at 400 a gold take 2 gold, which buy 800.
    assert game.text("goldTextField") == "2" and game.text("silverTextField") == "800"
    assert game.text("afterTransferGoldText") == "48"
    game.shot("shop/credits")

    wire = Wire(game)
    game.tap("convertButton")
    assert wire.wait_for(EXCHANGE)["arguments"][1:] == [2, 0]
    game.wait_for("header/@" + f"{cost + 300:,}".replace(",", " "))
    assert game.text("goldTextField") == "0" and game.find("convertButton").disabled
    assert monetization(game) == [("credits", "credits", 2)]

    game.fill("goldTextField", "60")
    game.tap("goldConversion/main/title")  # the field gives up the focus
    game.wait_until(lambda: game.text("silverTextField") == "24 000", "the credits to follow")
    game.tap("convertButton")
    game.wait_for_text("You do not have enough gold for this.")
    game.shot("shop/not-enough-gold")
    game.tap("CancelButton")
    game.wait_gone("DialogControl")
    assert game.is_visible("goldTextField")
    assert wire.sent(EXCHANGE)[1:] == []


def test_the_header_leads_to_each_tab(game, server, device):
    enter_garage(game)
    open_shop(game)
    assert shown_tab(game) == ["buyPremium"]
    game.tap("header/credits")
    assert shown_tab(game) == ["goldConversion"]
    game.tap("header/experience")
    assert shown_tab(game) == ["xpConversion"]
    game.tap("tabsContainer/premium")
    assert shown_tab(game) == ["buyPremium"]
    game.back()
    game.wait_for_screen("GarageScreen")

    open_shop(game, "header/experience")
    assert shown_tab(game) == ["xpConversion"]
    game.shot("shop/experience-none")


def test_elite_experience_is_set_free_and_the_choice_kept(game, server, device):
    enter_garage(game, "Veteran")
    set_gold(game, server, 30, vehicle_xp={"Siskin": 1010, "Goshawk": 40})
    open_shop(game, "header/experience")
    game.wait_until(lambda: game.text("textFieldEliteXp") == "750", "the most that the gold frees")
    assert game.text("textFieldGold") == "30" and game.text("totalEliteXpText") == "1 050"
    game.tap("voduvButton")
    game.wait_until(lambda: game.find("tankListContainer").x >= game.find("xpConversion").x, "the list to open")
    game.shot("shop/experience")

    wire = Wire(game)
    game.tap("convertButton")
    sent = wire.wait_for(CONVERT_XP)["arguments"]
    assert sent[1] == 750 and len(sent) == 4 and sent[2] < sent[3]
    assert monetization(game) == [("experience", "experience", 30)]
    wait_until_idle(game)

    # Leaving a vehicle out is remembered.
    set_gold(game, server, 30, vehicle_xp={"Siskin": 1010, "Goshawk": 40})
    game.tap("eliteVoduvList/@Goshawk")
    game.wait_until(lambda: game.text("totalEliteXpText") == "1 010", "the vehicle to be left out")
    game.restart()
    wait_for_garage(game)
    open_shop(game, "header/experience")
    game.wait_until(lambda: game.text("totalEliteXpText") == "1 010", "the choice to be kept")


def test_premium_is_bought_in_packages_up_to_a_year(game, server, device):
    enter_garage(game)
    set_gold(game, server, 5000)
    open_shop(game, "leftContent/premium")
    cells = [cell for cell in ["PremiumCell_1", "PremiumCell_3", "PremiumCell_7", "PremiumCell_30", "PremiumCell_180"]
             if game.find_all(cell)]
    assert len(cells) == 5
    assert game.is_visible("PremiumCell_1/selection") and game.text("buyButton") == "Buy"
    game.shot("shop/premium")

    game.tap("PremiumCell_30")
    assert game.text("premiumPriceText") == "2 500"
    wire = Wire(game)
    game.tap("buyButton")
    assert wire.wait_for(BUY_PREMIUM)["arguments"][1:] == [30, 0]
    game.wait_until(lambda: game.text("buyButton") == "Prolong", "the button to offer more")
    # The purchase is announced back in the garage, where a full screen may cover it.
    assert not game.is_visible("PremiumBought")
    game.back()
    wait_for_garage(game)
    game.wait_for("PremiumBought")
    assert "Premium account: 30 days" in game.texts("PremiumBought")
    game.back()
    game.wait_gone("PremiumBought")


    # The limit is looked at as the shop opens, and every minute while it holds.
    server.call("player", premium_seconds=370 * DAY)
    game.restart()
    wait_for_garage(game)
    open_shop(game, "leftContent/premium")
    game.wait_for_text("370 days", below="buyPremium")
    assert "in 11 days" in game.text("tooMuchPremiumError") and not game.is_visible("packages")
    game.shot("shop/premium-too-much")
    server.call("player", premium_seconds=359 * DAY + 20)
    game.wait_for_text("359 d", below="header")
    game.skip(60)
    game.wait_until(lambda: game.is_visible("packages"), "the packages to come back")



def test_a_sale_shows_the_bonus_of_every_rate(game, server, device):
    enter_garage(game)
    server.call("sale")
    open_shop(game, "header/credits")
    game.wait_for_text("+25%", below="goldConversion/main")
    assert game.text("exchangeRateText") == "500"
    game.shot("shop/credits-sale")
    game.tap("header/experience")
    game.wait_for_text("+20%", below="xpConversion/main")
    game.shot("shop/experience-sale")
    game.tap("tabsContainer/premium")
    game.wait_for_text("-20%", below="PremiumCell_30")
    game.shot("shop/premium-sale")
