"""The congratulations on a crew's progress, shown over the garage until the notifications show them."""
import pytest

from harness.crew import open_crew_screen
from harness.garage import enter_garage, owned, wait_for_garage

MEDIUM, HEAVY = 1, 2
# Steady hand trains while smooth ride reaches a level; the heavy crews know everything.
SMOOTH_RIDE, STEADY_HAND = 0, 1
SKILL_TRAINED = 28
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


def test_where_nothing_is_left_to_learn_each_button_says_what_it_does_over_the_crew_screen(game, server, device):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "heavyTank", "active": -1, "levels": [5, 5, 5, 5, 5], "mastery": {"Crucible": 75}})
    server.call("crew", **{"class": "mediumTank", "active": 4, "levels": [5, 5, 5, 5, 4]})
    server.call("player", gold=1000)
    open_crew_screen(game, "Crucible")
    # The crew reaches full mastery at the war college: the congratulation comes over the skills page, where the
    # crew's button would lead nowhere, so it only closes, and the other one leads back to the garage.
    game.tap(f"{SCHOOLS}/@100%", force=True)
    game.tap(TRAIN)
    game.wait_for("MasteryAchievedWithAllSkillsDialog")
    assert game.texts("MasteryAchievedWithAllSkillsDialog/Footer") == ["Close", "To the garage"]
    game.shot("crew_MasteryAchievedWithAllSkillsDialog_on_crew")
    game.tap("MasteryAchievedWithAllSkillsDialog/Footer/BtnSelectSkill")
    game.wait_gone("MasteryAchievedWithAllSkillsDialog")
    game.advance(1)
    assert game.status().screen_name == "CrewScreen"

    # A battle brings the medium crews' last skill to its top level, as the server tells it.
    server.call("system_message", type=SKILL_TRAINED, data={str(MEDIUM): 4}, numbered_keys=True)
    server.call("crew", **{"class": "mediumTank"}, levels=[5, 5, 5, 5, 5])
    game.wait_for("AllSkillsTrainedDialog")
    assert game.texts("AllSkillsTrainedDialog/Footer") == ["Close", "To the garage"]
    game.shot("crew_AllSkillsTrainedDialog_on_crew")
    game.tap("AllSkillsTrainedDialog/Footer/BtnRecommendedSkill")
    game.wait_gone("AllSkillsTrainedDialog")
    wait_for_garage(game)
