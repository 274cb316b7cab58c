"""The details of a battle: its figures, the enemies the player dealt with, and the pay line by line."""
from harness.garage import enter_garage
from harness.results import return_from_battle


def test_the_details_tell_the_figures_the_enemies_and_the_pay(game, server, device):
    enter_garage(game, "Veteran")
    others = [
        {"name": "Raven", "vehicle": "Bustard", "team": 2, "destroyed": True,
         "dealt": {"killed_by": "fire", "pierced": 2, "damage": 350, "damaged_devices": [1, 5],
                   "destroyed_devices": [5], "injured_crew": [0]}},
        {"name": "Osprey", "vehicle": "Bustard", "team": 2, "dealt": {"spotted": True, "assisted_radio": 80}},
        {"name": "Hawk", "vehicle": "Bustard", "team": 1},
    ]
    figures = {"mileage": 1234, "shots": 9, "directHits": 7, "piercings": 5, "tkills": 1, "tdamageDealt": 120,
               "creditsPenalty": 500, "creditsContributionOut": 200, "lifeTime": 200}
    return_from_battle(game, server, vehicle="Bustard", won=False, credits=1000, xp=640, duration=425,
                       figures=figures, others=others)

    game.wait_for_screen("BattleResultsScreen")
    game.tap("Tabs/Details")
    game.wait_for_text("7:05", below="StatisticsPage/ArenaDuration")
    game.wait_for_text("1.23", below="StatisticsPage/Mileage")
    game.wait_for_text("1/120", below="StatisticsPage/TeamDamageDealt")
    assert not game.is_visible("StatisticsPage/LifeTime"), "a survivor has no time in battle"
    game.shot("results/details-figures")

    game.tap("DetailsTabs/Efficiency")
    game.wait_for_text("Raven", below="EfficiencyPage/VehicleList")
    game.wait_for_text("Osprey", below="EfficiencyPage/VehicleList")
    game.wait_for_text("By a fire you started", below="KillPanel")
    game.wait_for_text("350", below="DamagePanel/DamageDealt")
    assert game.find("CriticalPanel/Module4").frame == 2 + 14, "a gun damaged and destroyed shows destroyed"
    game.shot("results/details-efficiency")
    game.tap("EfficiencyPage/VehicleList/@Osprey")
    game.wait_for_text("80", below="AssistPanel/AssistedTotal")
    assert game.is_visible("SpotPanel") and not game.is_visible("KillPanel")

    game.tap("DetailsTabs/Credits")
    game.wait_for_text("-700", below="CreditsPage/ContributionOut/WithoutPrem")
    game.wait_for_text("-700", below="CreditsPage/ContributionOut/WithPrem")
    assert not game.is_visible("CreditsPage/Quests"), "no quest paid anything"
    game.shot("results/details-credits")

    game.tap("DetailsTabs/Experience")
    game.wait_for_text("640", below="ExperiencePage/Earned/WithoutPrem")
    game.shot("results/details-experience")
