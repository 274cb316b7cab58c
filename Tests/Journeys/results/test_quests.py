"""The slot quests that a battle completed fly from its results into the quests bag."""
from harness.garage import enter_garage
from harness.results import return_from_battle

OVERLAY = ":UIBattleResultsQuests"
BAG = "ScrollableMedalContainer/QuestsButton"


def complete_first_quest(game, server):
    enter_garage(game, "Veteran")
    return_from_battle(game, server, vehicle="Bustard", credits=800, xp=300, quests={"0": {"bonusCount": 1}})
    game.wait_for_screen("BattleResultsScreen")


def test_a_completed_quest_shows_its_reward_and_flies_into_the_bag(game, server, device):
    complete_first_quest(game, server)
    game.wait_for(OVERLAY)
    assert not game.is_visible(BAG), "the bag waits for the quest"
    game.shot("results/quest-completed", settle=0.9)
    game.wait_gone(OVERLAY)
    assert game.is_visible(BAG)
    sounds = game.sounds()
    landed = [i for i, sound in enumerate(sounds) if "module_install" in sound.lower()]
    flown = [i for i, sound in enumerate(sounds) if "move_to_case" in sound.lower()]
    assert landed and flown and landed[-1] < flown[-1], sounds


def test_a_tap_ends_the_flight_at_once(game, server):
    complete_first_quest(game, server)
    game.wait_for(OVERLAY)
    game.tap(OVERLAY)
    game.wait_gone(OVERLAY)
    assert game.is_visible(BAG)
