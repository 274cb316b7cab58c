"""The screen that a player back from battle sees first."""
from harness.garage import enter_garage, wait_for_garage
from harness.results import figures_at_rest, return_from_battle


def digits(game, path):
    """How many rolling digits a figure shows; their sums are checked by the page's own tests."""
    return sum(1 for root in game.tree(path) for control in root.walk() if control.type == "UIAnimatedDigit")


def medals(game, strip):
    return [c for root in game.tree(f"{strip}/Medals") for c in root.walk() if c.type == "UIAchievementItem"]


def defeat_music(game):
    return [sound for sound in game.sounds() if sound.endswith("Music/defeat.wav")]


def test_a_lost_battle_is_followed_by_its_results_with_music_once_and_back_leads_to_the_garage(game, server, device):
    enter_garage(game, "Veteran")
    return_from_battle(game, server, vehicle="Bustard", won=False, credits=1000, xp=640, finish_reason=1)

    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Battle results", below="Header")
    assert game.is_visible("Tabs")
    game.wait_for_text("Defeat", below="Banner/ResultText")
    game.wait_for_text("All allied vehicles destroyed", below="Banner/ReasonText")
    game.wait_for_text("Your account: Standard account", below="AccountInfo")
    figures = {"WithoutPremium/Credits/Value": 4, "WithPremium/Credits/Value": 4}
    figures |= {"WithoutPremium/Experience/Value": 3, "WithPremium/Experience/Value": 3}
    for path, count in figures.items():
        game.wait_until(lambda path=path, count=count: digits(game, path) == count, f"{count} digits in {path}")
    assert game.is_visible("PersonalPage/ShareButton")
    game.wait_until(lambda: defeat_music(game), "the music of a defeat")
    game.wait_until(lambda: figures_at_rest(game), "the figures to come to rest")
    game.shot("results/personal")

    game.tap("PersonalPage/BuyPremiumButton")
    game.wait_for_screen("ShopScreen")
    game.back()
    game.wait_for_screen("BattleResultsScreen")
    game.wait_until(lambda: digits(game, "WithPremium/Credits/Value") == 4, "the premium credits again")

    game.back()
    wait_for_garage(game)
    assert len(defeat_music(game)) == 1


def test_the_medals_of_a_victory_pop_into_their_strip_and_a_tap_tells_of_one(game, server, device):
    enter_garage(game, "Veteran")
    others = [
        {"name": "Hawk", "vehicle": "Bustard", "team": 1, "squad": 7, "xp": 500, "damage": 1500},
        {"name": "Raven", "vehicle": "Bustard", "team": 2, "xp": 200, "kills": 1, "destroyed": True},
    ]
    return_from_battle(game, server, vehicle="Bustard", credits=800, xp=300, squad=7, others=others,
                       medals=["warrior", "invader", "sniper"])

    game.wait_for_screen("BattleResultsScreen")
    strip = "ScrollableMedalContainer/Content"
    game.wait_until(lambda: len(medals(game, strip)) == 3, "three medals")
    # The banner gives up half the strip's height, and the strip keeps the colour of the victory.
    assert game.find("PersonalPage/Banner").height < 150
    assert {game.find(f"{strip}/MedalsBg/{part}").frame for part in ("LeftImagePart", "RightImagePart")} == {0}
    game.wait_until(lambda: not game.find_all(f"{strip}/AnimationLayer/*"), "the medals to settle")
    game.wait_until(lambda: figures_at_rest(game), "the figures to come to rest")
    game.shot("results/medals")

    game.tap(medals(game, strip)[1].centre)
    game.wait_for(":UIMedalInfoDialog")
    game.wait_for_text("Flag Taker", below=":UIMedalInfoDialog")
    game.shot("results/medal-info")
    game.back()
    game.wait_gone(":UIMedalInfoDialog")

    game.tap("Tabs/Team")
    game.wait_for_text("Veteran", below="TeamPage/LeftPanel")
    game.wait_for_text("Raven", below="TeamPage/RightPanel")
    left = [c for root in game.tree("TeamPage/LeftPanel/TableContent") for c in root.walk()]
    rows = sorted((c for c in left if c.name == "Name"), key=lambda c: c.y)
    assert [row.text for row in rows] == ["Hawk", "Veteran"], "by experience, largest first"
    own = next(c for c in left if c.name == "Squad" and abs(c.centre[1] - rows[1].centre[1]) < 20)
    assert own.frame == 2, "the player's squad is the first"
    game.shot("results/team")

    game.tap("Tabs/Achievements")
    game.wait_for_text("Earned in this battle", below="AchievementPage")
    assert not game.is_visible("AchievementPage/NoMedalLabel")
    game.shot("results/achievements")
