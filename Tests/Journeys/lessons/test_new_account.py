"""A stranger's account: its first log-in leads to the training battle, and the garage that follows to the lessons."""
from harness.garage import Wire, wait_for_garage
from harness.login import fill_registration, open_registration, start_tutorial

EMAIL, PASSWORD = "stranger@example.com", "Yx4_unguessable"
COMPLETE_TUTORIAL = 1150
IN_PROGRESS = 0


def test_a_registered_account_is_taken_to_the_training_and_then_to_the_first_lesson(game, server):
    open_registration(game)
    fill_registration(game, EMAIL, "Stranger", PASSWORD)
    game.wait_for_screen("TutorialVoduvScreen")
    assert server.call("player", login=EMAIL)["player"]["tutorial"] == {"lessons": 0, "status": IN_PROGRESS}
    game.shot("lessons/new-account-nation")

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
    tutorial = server.call("player", login=EMAIL)["player"]["tutorial"]
    assert tutorial == {"lessons": 1, "status": IN_PROGRESS}, tutorial
    game.shot("lessons/new-account-first-lesson")

    game.advance(2)
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.wait_for_text("These turrets fit your vehicle.")
    game.advance(2)
    game.tap((512, 384), force=True)
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    assert wire.wait_for(COMPLETE_TUTORIAL, count=2)["arguments"][0] == 1
