"""Nothing that a player does in a battle, with keys, fingers and a gamepad, crashes the game or leaks: 20,000 inputs
in all, in parallel parts."""
import pytest

from harness.battle import enter_battle, report
from harness.garage import wait_for_garage
from harness.monkey import BattleMonkey

PARTS = 4
STEPS = 20_000 // PARTS


def into_battle(game):
    """Back, as often as it takes to reach the garage, and into the next battle."""
    server = game.server

    def in_the_garage():
        if game.screen == "GarageScreen":
            return True
        game.back()
        game.advance(0.5)
        return False

    game.wait_until(in_the_garage, "the way back to the garage")
    wait_for_garage(game)
    game.tap("battleButton")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] >= 3, "the battle to run")


@pytest.mark.parametrize("seed", range(PARTS))
def test_a_monkey_in_battle_does_no_harm(game, server, seed):
    server.call("arena", battle=600)
    enter_battle(game, server)
    monkey = BattleMonkey(game, seed)
    monkey.play_battle(STEPS, into_battle)
    assert monkey.screens["BattleScreen"] > sum(monkey.screens.values()) / 2, f"it was mostly elsewhere: {monkey.screens}"
