"""A stranger's account: its first log-in leads to the training battle, and the garage that follows to the lessons."""
import pytest

from harness.garage import Wire, wait_for_garage
from harness.login import fill_registration, open_registration, start_tutorial

EMAIL, PASSWORD = "stranger@example.com", "Yx4_unguessable"
COMPLETE_TUTORIAL = 1150
IN_PROGRESS = 0
# Each nation's page of the choice, its first vehicle as the garage names it, and the turret that the lesson has it
# research.
NATIONS = [
    ("ussr", "LT-1 Siskin", "Siskin"),
    ("germany", "LK 1 Rivet", "Rivet"),
    ("usa", "L1 Tenderfoot", "Tenderfoot"),
]
TRAINING_XP = 105


@pytest.mark.parametrize("nation, title, name", NATIONS, ids=[nation for nation, _, _ in NATIONS])
def test_a_registered_account_is_taken_to_the_training_and_then_to_the_first_lesson_in_its_vehicle(
        game, server, nation, title, name):
    open_registration(game)
    fill_registration(game, EMAIL, "Stranger", PASSWORD)
    game.wait_for_screen("TutorialVoduvScreen")
    assert server.call("player", login=EMAIL)["player"]["tutorial"] == {"lessons": 0, "status": IN_PROGRESS}
    game.tap(f"Nations/{nation}")
    game.wait_for_text(title)
    game.shot(f"lessons/new-account-nation-{nation}")

    # Kept in the queue until the game offers to go without the battle.
    server.call("training", queue=600)
    wire = Wire(game)
    start_tutorial(game)
    game.advance(21)
    game.tap("SkipButton")

    marked = wire.wait_for(COMPLETE_TUTORIAL)
    assert marked["arguments"][0] == 0, marked
    wait_for_garage(game)
    game.wait_for_text("Research and mount a better turret")
    player = server.call("player", login=EMAIL)["player"]
    assert player["tutorial"] == {"lessons": 1, "status": IN_PROGRESS}, player["tutorial"]
    # The garage shows the vehicle chosen for the training, with the experience that the training earned it.
    assert list(player["vehicles"]) == [name], player["vehicles"]
    assert str(TRAINING_XP) in game.texts("mainControls/modulesContainer"), "the training's experience"
    game.shot(f"lessons/new-account-first-lesson-{nation}")

    game.advance(2)
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.wait_for_text("These turrets fit your vehicle.")
    game.wait_for_text(title)
    game.advance(2)
    game.tap((512, 384), force=True)
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    assert wire.wait_for(COMPLETE_TUTORIAL, count=2)["arguments"][0] == 1
    game.wait_for_text("A better gun fits the new turret.")
