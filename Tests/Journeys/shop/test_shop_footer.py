"""The shop's footer, which tells the balance after the trade: alike on the tab of credits and that of experience."""
import pytest

from harness.garage import enter_garage, wait_until_idle


def caption(game, tab):
    return game.find(f"{tab}/footerContainer/willAchieveLabel/text")


@pytest.mark.parametrize("sale", [False, True], ids=["plain", "sale"])
def test_the_balance_after_the_trade_is_introduced_alike_on_both_tabs_with_the_vehicles_beside(
    game, server, device, sale
):
    enter_garage(game, "Veteran")
    if sale:
        server.call("sale")
    server.call("player", vehicle_xp={"Siskin": 1010, "Goshawk": 40})
    game.tap("header/credits")
    game.wait_for_screen("exchangeScreen")
    wait_until_idle(game)
    if sale:
        game.wait_for_text("+25%", below="goldConversion/footerContainer")
    credits = caption(game, "goldConversion")
    game.tap("header/experience")
    if sale:
        game.wait_for_text("+20%", below="xpConversion/footerContainer")
    # With the list of vehicles open, which leaves the footer the least room.
    game.tap("voduvButton")
    game.wait_until(lambda: game.find("tankListContainer").x >= game.find("xpConversion").x, "the list to open")
    game.advance(0.5)
    game.shot("shop/experience-footer" + ("-sale" if sale else ""))
    experience = caption(game, "xpConversion")
    assert experience.text == credits.text == "You will have:"
    assert experience.text_size == credits.text_size, (experience, credits)
    # And its words stand clear of the figure that follows them.
    gold = game.find("xpConversion/footerContainer/afterTransferGoldText")
    assert experience.x + experience.text_size[0] < gold.x + gold.width - gold.text_size[0], (experience, gold)
