"""The congratulations on a crew's progress, shown over the garage until the notifications show them."""
import pytest

from harness.garage import enter_garage, owned, wait_for_garage

MEDIUM, HEAVY = 1, 2
# Steady hand trains while smooth ride reaches a level; the heavy crews know everything.
SMOOTH_RIDE, STEADY_HAND = 0, 1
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
