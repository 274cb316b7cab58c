"""A row of the team page tells of that vehicle's battle and leads to its player's profile, bots' too."""
from harness.garage import Wire, enter_garage
from harness.results import return_from_battle

PLAYER_INFO = 503


def open_row(game, panel, name):
    game.tap("Tabs/Team")
    game.wait_for_text(name, below=f"TeamPage/{panel}")
    game.tap(f"TeamPage/{panel}/TableContent/@{name}")
    game.wait_for(":UIBattleResultsVehicleInfoDialog")


def test_a_bots_row_opens_its_battle_and_its_profile_is_fetched_once(game, server, device):
    enter_garage(game, "Veteran")
    others = [{"name": "Raven", "vehicle": "Bustard", "team": 2, "xp": 200, "kills": 1, "destroyed": True,
               "figures": {"shots": 12, "directHits": 8, "piercings": 6, "tkills": 1,
                                         "tdamageDealt": 90, "capturePoints": 40}}]
    return_from_battle(game, server, vehicle="Bustard", won=True, credits=800, xp=300, others=others)
    game.wait_for_screen("BattleResultsScreen")

    open_row(game, "RightPanel", "Raven")
    dialog = ":UIBattleResultsVehicleInfoDialog"
    game.wait_for_text("Raven", below=f"{dialog}/PlayerName")
    game.wait_for_text("12", below=f"{dialog}/LeftPanel/Shots")
    game.wait_for_text("8/6", below=f"{dialog}/LeftPanel/HitsAndPierced")
    game.wait_for_text("1/90", below=f"{dialog}/TeamDamageDealt")
    game.wait_for_text("40", below=f"{dialog}/RightPanel/CapturePoints")
    assert not game.is_visible(f"{dialog}/ScrollableMedalContainer"), "a vehicle without medals shows no strip"
    game.shot("results/player")

    wire = Wire(game)
    for visit in range(2):
        game.tap(f"{dialog}/ProfileButton")
        game.wait_for_screen("ProfileScreen")
        game.back()
        game.wait_for_screen("BattleResultsScreen")
        game.wait_for(dialog)
    assert len(wire.sent(PLAYER_INFO)) == 1, "the second visit takes the record kept by the screen"
    assert wire.sent(PLAYER_INFO)[0]["result"] == 0

    game.back()
    game.wait_gone(dialog)
    assert game.screen == "BattleResultsScreen", "the back key closes only the dialog"


def test_the_own_row_opens_the_own_profile_without_asking(game, server):
    enter_garage(game, "Veteran")
    return_from_battle(game, server, vehicle="Bustard", won=False, credits=500, xp=200)
    game.wait_for_screen("BattleResultsScreen")
    wire = Wire(game)
    open_row(game, "LeftPanel", "Veteran")
    game.tap(":UIBattleResultsVehicleInfoDialog/ProfileButton")
    game.wait_for_screen("ProfileScreen")
    assert not wire.sent(PLAYER_INFO)


def test_training_and_tutorial_battles_offer_no_profiles_and_no_sharing(game, server):
    enter_garage(game, "Veteran")
    others = [{"name": "Raven", "vehicle": "Bustard", "team": 2}]
    return_from_battle(game, server, vehicle="Bustard", credits=500, xp=200, others=others,
                       figures={"bonusType": 20})
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Victory!", below="Banner/ResultText")
    assert not game.is_visible("PersonalPage/ShareButton")
    open_row(game, "RightPanel", "Raven")
    assert not game.is_visible(":UIBattleResultsVehicleInfoDialog/ProfileButton")
    game.back()

    game.back()
    return_from_battle(game, server, vehicle="Bustard", credits=500, xp=200, figures={"bonusType": 6})
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Victory!", below="Banner/ResultText")
    assert not game.is_visible("Tabs")
    assert not game.is_visible("PersonalPage/ShareButton")
