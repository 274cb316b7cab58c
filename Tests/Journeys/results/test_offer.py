"""After an excellent battle the results offer to pay it as for a premium account, for gold."""
from harness.garage import Wire, enter_garage, wait_for_garage
from harness.results import come_back, return_from_battle

BUY_OFFER = 206


def digits(game, path):
    return sum(1 for root in game.tree(path) for control in root.walk() if control.type == "UIAnimatedDigit")


def overlap(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def assert_offer_stands_apart(game):
    """The offer lies over nothing of the page: no earnings column, figure, text or picture of it."""
    button = game.find("PersonalPage/button")
    page = game.tree("PersonalPage")[-1]
    shown = [control for child in page.children if child.path != button.path for control in child.walk()
             if control.text or control.sprite or control.type == "UIAnimatedDigit"]
    columns = [game.find("PersonalPage/WithoutPremium"), game.find("PersonalPage/WithPremium")]
    assert any(control.type == "UIAnimatedDigit" for control in shown), shown
    assert [control for control in columns + shown if overlap(button, control)] == []


def open_offer(game, server, gold):
    enter_garage(game, "Veteran")
    server.call("player", gold=gold)
    game.wait_for_text(f"{gold:,}".replace(",", " "), below="header")
    arena = return_from_battle(game, server, vehicle="Bustard", won=True, credits=1000, xp=600, offer=True)
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for("PersonalPage/button")
    game.wait_until(lambda: game.find("PersonalPage/button").x + game.find("PersonalPage/button").width
                    <= game.find("PersonalPage").x + game.find("PersonalPage").width, "the offer to slide in")
    game.advance(1.5)  # the rest of the slide
    assert_offer_stands_apart(game)
    game.shot("results/offer-button")
    game.tap("PersonalPage/button")
    game.wait_for("dialog/frame")
    game.wait_for_text("150", below="dialog/offerPrice")
    game.wait_for_text("40%", below="dialog/discount")
    return arena


def test_buying_the_offer_pays_the_battle_as_for_premium(game, server, device):
    arena = open_offer(game, server, gold=500)
    game.wait_for_text("1 000", below="dialog/creditsValueBase")
    game.wait_for_text("1 500", below="dialog/creditsValuePrem")
    game.shot("results/offer")
    banner = game.find("PersonalPage/Banner").height
    wire = Wire(game)

    game.tap("dialog/btnBuy")
    bought = wire.wait_for(BUY_OFFER)
    assert bought["result"] == 0
    game.wait_gone("dialog/frame")
    game.wait_gone("PersonalPage/button")
    # Paid as for premium now: the premium column is the one that counts.
    game.wait_until(lambda: game.find("WithPremium/Content").color[3] == 1.0, "the premium column to count")
    assert game.find("WithoutPremium/Content").color[3] == 0.25
    assert game.find("PersonalPage/Banner").height == banner
    assert len(wire.sent(BUY_OFFER)) == 1

    # The results remember the bought offer.
    game.restart()
    wait_for_garage(game)
    come_back(game, arena)
    game.wait_for_screen("BattleResultsScreen")
    game.wait_until(lambda: game.find("WithPremium/Content").color[3] == 1.0, "the premium column to count")
    assert not game.is_visible("PersonalPage/button")


def test_too_little_gold_leads_to_the_shop_and_buys_nothing(game, server):
    open_offer(game, server, gold=100)
    wire = Wire(game)
    game.tap("dialog/btnBuy")
    game.wait_for(":UIControl/DialogControl/PurchaseButton")
    game.shot("results/offer-no-gold")
    assert not wire.sent(BUY_OFFER)
    game.tap("DialogControl/PurchaseButton")
    game.wait_for_screen("ShopScreen")


def test_an_account_that_turns_premium_loses_the_offer_at_once(game, server):
    enter_garage(game, "Veteran")
    return_from_battle(game, server, vehicle="Bustard", won=True, credits=1000, xp=600, offer=True)
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for("PersonalPage/button")
    server.call("player", premium_seconds=3600)
    game.wait_gone("PersonalPage/button")
