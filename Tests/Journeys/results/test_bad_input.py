"""Results that the client cannot fully read still open, and tell what they can."""
from harness.garage import enter_garage
from harness.results import return_from_battle

UNKNOWN_VEHICLE = 0x7FF1  # of no nation and no vehicle the definitions know


def digits(game, path):
    return sum(1 for root in game.tree(path) for control in root.walk() if control.type == "UIAnimatedDigit")


def rows(game, panel):
    return [c for root in game.tree(f"TeamPage/{panel}/TableContent") for c in root.walk() if c.name == "Name"]


def test_results_whose_shared_part_does_not_decode_open_without_players(game, server):
    enter_garage(game, "Veteran")
    game.expect_error("Wrong pickled data")
    game.expect_error("bad pickle")
    return_from_battle(game, server, vehicle="Bustard", won=False, credits=700, xp=200, broken_shared=True,
                       others=[{"name": "Raven", "vehicle": "Bustard", "team": 2}])
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Unknown player", below="PersonalPage/PlayerName")
    game.tap("Tabs/Team")
    game.wait_for("TeamPage/LeftPanel/TableContent")
    assert not rows(game, "LeftPanel") and not rows(game, "RightPanel")
    game.tap("Tabs/Details")
    game.wait_for_text("0", below="StatisticsPage/Shots")


def test_an_unknown_vehicle_and_factors_of_nothing_give_names_and_finite_sums(game, server):
    enter_garage(game, "Veteran")
    factors = {"aogasFactor10": 0, "premiumXPFactor10": 0, "premiumCreditsFactor10": 0, "dailyXPFactor10": 0}
    others = [{"name": "Raven", "vehicle": "Bustard", "team": 2, "figures": {"typeCompDescr": UNKNOWN_VEHICLE}}]
    return_from_battle(game, server, vehicle="Bustard", credits=1000, xp=600, figures=factors, others=others)
    game.wait_for_screen("BattleResultsScreen")
    # A factor of nothing counts as one: the figures are those of the battle.
    game.wait_until(lambda: digits(game, "WithoutPremium/Credits/Value") == 4, "1 000 credits")
    assert digits(game, "WithPremium/Credits/Value") == 4
    game.tap("Tabs/Team")
    game.wait_for_text("Unknown vehicle", below="TeamPage/RightPanel")
    game.tap("Tabs/Details")
    game.tap("DetailsTabs/Credits")
    game.wait_for_text("1 000", below="CreditsPage/Earned/WithoutPrem")
