"""Where a player who comes back to the training resumes, how the training ends when it is lost, and the guest's
training."""
import base64
import time

import pytest

from harness.garage import Wire
from harness.program import PATIENCE
from harness.login import start_tutorial, tap_to_play
from harness.battle import report, vehicle
from harness.training import (CONTENT, DIALOG, enter_training, play_first_lessons, read_checkpoint, tap_until_gone,
                              tutorial_events, wait_for_task, write_checkpoint)

FOLLOW_AIM_NEVER = 1


def checkpoint_files(game):
    folder = game.documents / "tutorial_progress"
    return sorted(folder.iterdir()) if folder.exists() else []


def moment(game, shown, step=0.02):
    """When `shown()` came true, by the game's clock, which runs on between the commands: from before the last look
    that saw nothing to after the first that saw it. Frames pass in short steps meanwhile."""
    deadline = time.monotonic() + 2 * PATIENCE
    before = game.status().seconds
    assert not shown(), "already shown at the first look"
    while True:
        looked = game.status().seconds
        if shown():
            return before, game.status().seconds
        before = looked
        assert time.monotonic() < deadline, "it never showed"
        game.advance(step)


def owner_of(path):
    text = path.name
    return base64.b32decode(text + "=" * (-len(text) % 8)).decode()


def test_a_player_whose_game_died_resumes_at_the_last_checkpoint_with_the_same_controls(game, server, device):
    enter_training(game, server)
    play_first_lessons(game, server)
    [path] = game.wait_until(lambda: checkpoint_files(game), "the checkpoint")
    assert owner_of(path).endswith(";Rookie"), owner_of(path)
    saved = read_checkpoint(path)
    assert saved == {"finished": False, "lesson": 1, "task": 0, "step": 0, "joypad": True, "shootButtons": False,
                     "sniperButtons": False, "shellTypeSelector": False, "aim": FOLLOW_AIM_NEVER}, saved

    game.kill()
    game.start()
    battle = moment(game, lambda: (status := game.status()).screen == "BattleScreen" and not status.switching)
    # The controls come back at once; the lesson, after a moment to find one's bearings.
    game.wait_for("HUDLayer/joypadAn")
    lesson = moment(game, lambda: game.is_visible(DIALOG))
    earliest, latest = lesson[0] - battle[1], lesson[1] - battle[0]
    assert earliest < 2.2 and latest > 1.8, ("the lesson resumes two seconds after the battle shows", battle, lesson)
    wait_for_task(game, "Look around")
    assert [v["name"] for v in report(server)["vehicles"] if not v["bot"]] == ["Rookie"], "the same battle"
    assert not game.is_visible("HUDLayer/rightShoot") and not game.is_visible("HUDLayer/zoomButton")
    game.shot("training/resumed")
    # The bots on the horizon keep the names and health of their markers in view below the task, on a phone too.
    panel = game.find(f"{DIALOG}/tutorialDialog")
    boxes = [box for box in game.tree("uiLayer")[0].children if box.name.startswith("vehicle")]
    shown = [part for box in boxes for part in box.walk() if part.text]
    assert shown, "the bots' markers"
    for part in shown:
        beside = part.x >= panel.x + panel.width or part.x + part.width <= panel.x
        assert beside or part.y >= panel.y + panel.height, (part, panel)

    # Lost after all, the training is tried again: joining the queue starts it afresh.
    server.call("arena_vehicle", action="kill")
    game.wait_for("tutorialFinish/tapToContinue")
    game.tap("tutorialFinish")
    game.wait_for_screen("TutorialRetryScreen")
    assert checkpoint_files(game)
    game.tap("@Try again")
    game.wait_for_screen("TutorialVoduvScreen")
    start_tutorial(game)
    game.wait_for_screen("BattleScreen")
    game.wait_for(f"{CONTENT}/welcome")
    assert not checkpoint_files(game)


def test_a_player_destroyed_before_the_lesson_resumes_is_told_that_the_time_ran_out_and_gets_out(game, server):
    enter_training(game, server)
    play_first_lessons(game, server)
    game.wait_until(lambda: checkpoint_files(game), "the checkpoint")
    game.kill()
    game.start()
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/joypadAn")

    # Destroyed in the moment before the lesson resumes: the clock is held back until the news is in.
    server.call("arena_vehicle", action="kill")
    waited = 0.0
    while not game.is_visible("tutorialFinish"):
        assert waited < 1.5, "the news of the death to arrive before the lesson resumes"
        time.sleep(0.05)
        game.advance(0.02)
        waited += 0.02
    assert game.text("tutorialFinish/tutorialCompleteLabel") == "Training over: try once more"

    # Once the lesson would have resumed, the player still gets out: none has started behind the dialog.
    game.advance(2.5)
    assert tutorial_events(game).count("timeout_tutor") == 1
    game.wait_for("tutorialFinish/tapToContinue")
    game.tap("tutorialFinish")
    game.wait_for_screen("TutorialRetryScreen")


# A step of a type that the game does not know comes first: it is passed over.
UNKNOWN_FIRST_STEP = """lesson 1:
  archive:
    task 1:
      archive:
        step 1:
          archive:
            type: {string: "fly"}
        step 2:
          archive:
            type: {string: "set overlay visibility"}
            mode: {string: "fullscreen"}
        step 3:
          archive:
            type: {string: "show yaml"}
            file: {string: "TutorialWelcome.yaml"}
        step 4:
          archive:
            type: {string: "set overlay visibility"}
            mode: {string: "hidden"}
        step 5:
          archive:
            type: {string: "new step"}
            checkpoint: {bool: true}
            task: {string: "#battle_tutorial:move/task"}
        step 6:
          archive:
            type: {string: "wait"}
            time: {float: 600}
"""


@pytest.mark.parametrize("damage", ["lesson 9", "cut short"])
def test_an_unknown_step_and_a_checkpoint_of_no_lesson_or_a_damaged_one_start_the_training_afresh(start_game, server,
                                                                                                damage):
    game = start_game(files={"tutorial.yaml": UNKNOWN_FIRST_STEP})
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    wait_for_task(game, "Drive to the circle")
    [path] = game.wait_until(lambda: checkpoint_files(game), "the checkpoint")
    game.kill()
    if damage == "lesson 9":
        write_checkpoint(path, {"finished": False, "lesson": 8, "task": 0, "step": 0, "joypad": True})
    else:
        path.write_bytes(path.read_bytes()[:11])
    game.start()
    game.wait_for_screen("BattleScreen")
    # Back in the same battle, from the first lesson and at once.
    game.wait_for(f"{CONTENT}/welcome")
    assert not game.is_visible("HUDLayer/joypadAn")


def task_shown(game, text):
    return any(text in shown for shown in game.texts(DIALOG))


def test_a_player_destroyed_while_bots_live_is_told_that_the_time_ran_out_and_gets_out(game, server, device):
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    server.call("arena_vehicle", action="kill")
    game.wait_for("tutorialFinish")
    assert game.is_visible("tutorialFinish/finishDialog") and not game.is_visible("tutorialFinish/finishWithMoneyDialog")
    assert game.text("tutorialFinish/tutorialCompleteLabel") == "Training over: try once more"
    assert not game.is_visible("tutorialFinish/tutorialCompleteLabel2")
    # With no second line, the reason stands in the middle of its panel.
    panel, reason = game.find("tutorialFinish/finishDialog"), game.find("tutorialFinish/tutorialCompleteLabel")
    assert abs(reason.centre[1] - panel.centre[1]) <= 1, (panel, reason)
    assert tutorial_events(game).count("timeout_tutor") == 1
    # The way on comes 2 s later, and fades in.
    assert not game.is_visible("tutorialFinish/tapToContinue")
    game.wait_for("tutorialFinish/tapToContinue")
    game.wait_until(lambda: game.find("tutorialFinish/tapToContinue").text_color[3] >= 0.7, "the way on faded in")
    game.shot("training/timeout")
    game.tap("tutorialFinish")
    game.wait_for_screen("TutorialRetryScreen")


def test_a_guest_trains_without_a_checkpoint_and_hears_of_the_win(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("tutorial_wait", milliseconds=0)
    tap_to_play(game)
    game.tap("StartBtn")
    game.wait_for_screen("BattleScreen")
    game.wait_for(DIALOG)
    assert vehicle(server, "#tutorial_account")
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    for bot in ("Sparrow", "Bramble", "Thistle"):
        server.call("arena_vehicle", action="kill", vehicle=vehicle(server, bot)["id"])
    game.wait_for("tutorialFinish")
    assert game.is_visible("tutorialFinish/finishWithMoneyDialog")
    game.wait_for("tutorialFinish/tapToContinue")
    game.tap("tutorialFinish")
    # Told of the win, the guest goes on to an account of his own; a loss would bring the retry screen.
    game.wait_until(lambda: [s for s in server.call("sessions")["sessions"] if s["player"] == "Account"],
                    "the guest's new account")
    assert game.screen != "TutorialRetryScreen"
    assert not checkpoint_files(game)
