"""The congratulations on a crew's progress, shown over the garage until the notifications show them."""
import pytest

from harness.crew import open_crew_screen
from harness.garage import enter_garage, owned, wait_for_garage

MEDIUM, HEAVY = 1, 2
# Steady hand trains while smooth ride reaches a level; the heavy crews know everything.
SMOOTH_RIDE, STEADY_HAND = 0, 1
SKILL_TRAINED = 28
CLASSES = {"mediumTank": MEDIUM, "heavyTank": HEAVY}
SCHOOLS = "CrewScreen/Train/SchoolType"
TRAIN = "CrewScreen/Footer/TrainAvatarButton"
CASES = {
    "SkillTrainedDialog": {"tank_class": MEDIUM, "skill": SMOOTH_RIDE},
    "AllSkillsTrainedDialog": {"tank_class": HEAVY, "skill": 0},
    "MasteryAchievedDialog": {"vehicle": "Goshawk"},
    "MasteryAchievedWithAllSkillsDialog": {"vehicle": "Bustard"},
}


@pytest.mark.parametrize("button", ["Footer/BtnSelectSkill", "Footer/BtnRecommendedSkill"])
def test_each_dialog_closes_on_either_button(game, server, button, device):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "mediumTank", "active": STEADY_HAND, "levels": [3, 2, 0, 0, 0]})
    server.call("crew", **{"class": "heavyTank", "active": -1, "levels": [5, 5, 5, 5, 5]})
    # Updates arrive in order: once the money has changed, so have the crews.
    server.call("player", credits=4321)
    game.wait_for_text("4 321", below="header")
    for name, case in CASES.items():
        request = dict(case)
        if "vehicle" in request:
            request = {"type": owned(server, request.pop("vehicle"))["type"]}
        assert game.call("crew_dialog", **request)["shown"], name
        game.wait_for(name)
        # Dimmed behind, as every dialog is: the dialog spans the screen, its panel the middle of it.
        assert [round(side) for side in game.find(name).rect[2:]] == list(game.status().size), name
        # Where nothing is left to learn, the buttons offer no skill: one opens the crew, the other closes.
        words = ["To the crew", "Close"] if "AllSkills" in name else ["Choose a skill", "Keep training"]
        assert game.texts(f"{name}/Footer") == words, name
        if name == "SkillTrainedDialog":
            texts = game.texts(f"{name}/Content")
            assert "Steady hand" in texts and "Smooth ride" in texts
        game.shot(f"crew_{name}")
        game.tap(f"{name}/{button}")
        game.wait_gone(name)
        if button == "Footer/BtnSelectSkill":
            # From the garage it leads to the crew screen, and back.
            game.wait_for_screen("CrewScreen")
            game.tap("CrewScreen/menuButton")
            wait_for_garage(game)


# Over the skills page, where the congratulations also come, the crew's button of a dialog with a skill to choose
# uncovers the page where it is chosen, and the other button leads back to the garage.
OVER_THE_CREW_SCREEN = {
    "nothing left to learn": {
        "heavy": {"active": -1, "levels": [5, 5, 5, 5, 5]},
        "mastery": ("MasteryAchievedWithAllSkillsDialog", ["Close", "To the garage"]),
        # The medium crews' last skill reaches its top level: every crew then knows everything.
        "trained": ("mediumTank", 4, [5, 5, 5, 5, 5], "AllSkillsTrainedDialog", ["Close", "To the garage"]),
    },
    "a skill in training": {
        "heavy": {"active": STEADY_HAND, "levels": [4, 2, 0, 0, 0]},
        "mastery": ("MasteryAchievedDialog", ["Choose a skill", "To the garage"]),
        "trained": ("heavyTank", STEADY_HAND, [4, 3, 0, 0, 0],
                    "SkillTrainedDialog", ["Choose a skill", "To the garage"]),
    },
}


@pytest.mark.parametrize("case", OVER_THE_CREW_SCREEN)
def test_over_the_crew_screen_each_button_says_what_it_does(game, server, case, device):
    case = OVER_THE_CREW_SCREEN[case]
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "heavyTank", **case["heavy"], "mastery": {"Crucible": 75}})
    server.call("crew", **{"class": "mediumTank", "active": 4, "levels": [5, 5, 5, 5, 4]})
    server.call("player", gold=1000)
    open_crew_screen(game, "Crucible")
    # The crew reaches full mastery at the war college, and the skills page takes the training page's place.
    game.tap(f"{SCHOOLS}/@100%", force=True)
    game.tap(TRAIN)
    name, words = case["mastery"]
    game.wait_for(name)
    assert game.texts(f"{name}/Footer") == words
    game.shot(f"crew_{name}_on_crew")
    game.tap(f"{name}/Footer/BtnSelectSkill")
    game.wait_gone(name)
    game.advance(1)
    assert game.status().screen_name == "CrewScreen"
    assert game.is_visible("CrewScreen/SkillDescription")

    # A battle brings a skill a level up, as the server tells it.
    tank_class, skill, levels, name, words = case["trained"]
    server.call("system_message", type=SKILL_TRAINED, data={str(CLASSES[tank_class]): skill}, numbered_keys=True)
    server.call("crew", **{"class": tank_class}, levels=levels)
    game.wait_for(name)
    assert game.texts(f"{name}/Footer") == words
    game.shot(f"crew_{name}_on_crew")
    game.tap(f"{name}/Footer/BtnRecommendedSkill")
    game.wait_gone(name)
    wait_for_garage(game)
