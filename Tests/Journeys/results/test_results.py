"""The screen that a player back from battle sees first."""
from harness.garage import enter_garage, wait_for_garage

GARAGE, CONNECTING = 2, 28


def return_from_battle(game, server, **result):
    """A screen of another group stands in for the battle, so that the garage is loaded afresh."""
    game.call("show_screen", id=CONNECTING)
    game.wait_for_screen(CONNECTING)
    game.call("battle_ended", arena=server.call("battle_result", **result)["arena"])
    game.call("show_screen", id=GARAGE)


def defeat_music(game):
    return [sound for sound in game.sounds() if sound.endswith("Music/defeat.wav")]


def test_a_lost_battle_is_followed_by_its_results_with_music_once_and_back_leads_to_the_garage(game, server):
    enter_garage(game, "Veteran")
    return_from_battle(game, server, vehicle="Bustard", won=False, credits=1000, xp=640, finish_reason=1)

    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Battle results", below="header")
    assert game.is_visible("Tabs")
    game.wait_for_text("Defeat", below="Banner/ResultText")
    game.wait_for_text("All allied vehicles destroyed", below="Banner/ReasonText")
    game.wait_for_text("Your account: Basic account", below="AccountInfo")
    game.wait_for_text("1000", below="WithoutPremium/Credits/Value")
    game.wait_for_text("1500", below="WithPremium/Credits/Value")
    game.wait_for_text("640", below="WithoutPremium/Experience/Value")
    game.wait_for_text("960", below="WithPremium/Experience/Value")
    assert game.is_visible("PersonalPage/ShareButton")
    game.wait_until(lambda: defeat_music(game), "the music of a defeat")
    game.shot("results/personal")

    game.tap("PersonalPage/BuyPremiumButton")
    game.wait_for_screen("ShopScreen")
    game.back()
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("1500", below="WithPremium/Credits/Value")

    game.back()
    wait_for_garage(game)
    assert len(defeat_music(game)) == 1
