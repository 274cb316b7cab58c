"""A new player drives to the training's circles on the keyboard, by what the view shows him."""
from harness.training import (CIRCLES, CONTENT, KeyDriver, enter_training, hold_both_buttons, tap_until_gone, task_is,
                              wait_for_task)

# Of play, for each circle: one that a player can see takes a few seconds to reach.
SECONDS = 45


def test_a_player_who_follows_the_markers_and_the_arrow_reaches_each_circle_by_keys(game, server, device):
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    driver = KeyDriver(game)
    first, second, third = CIRCLES
    driver.drive(*first, lambda: task_is(game, "Turn and drive on"), SECONDS)
    driver.drive(*second, lambda: game.is_visible(f"{CONTENT}/tutorialHoldTip"), SECONDS)
    hold_both_buttons(game)
    wait_for_task(game, "drive on to the next circle")
    game.shot("training/third-circle")
    driver.drive(*third, lambda: task_is(game, "Look around"), SECONDS)
