"""Every map as the player first sees it in battle, from behind his vehicle at the spawn."""
import numpy
import pytest

from harness.battle import freeze_bots, report
from harness.garage import enter_garage

FOG = numpy.array((0.74, 0.8, 0.86)) * 255  # the maps' haze, which is also the sky at the horizon and below it


@pytest.mark.parametrize("arena_map", ["salt_flats", "pine_ridge", "old_foundry"])
def test_a_battle_opens_on_ground_that_goes_on_to_the_horizon(game, server, arena_map):
    enter_garage(game, "Veteran")
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map=arena_map, seed=7, countdown=0)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")
    freeze_bots(server)
    game.shot(f"ground/battle-{arena_map}")
    pixels = numpy.asarray(game.picture(), float)
    below = pixels[pixels.shape[0] * 2 // 3:]
    assert (numpy.abs(below - FOG).max(axis=2) < 4).mean() < 0.001, "the ground fills the view below the horizon"
