"""Nothing that a player does in a battle, with keys, fingers and a gamepad, crashes the game or leaks: 20,000 inputs
in all, in parallel parts."""
import contextlib

import pytest

from harness.battle import enter_battle, report
from harness.client import DriverError
from harness.garage import select_vehicle
from harness.monkey import BattleMonkey

PARTS = 4
STEPS = 20_000 // PARTS
VEHICLE = "Siskin"  # the one it takes into battle


def into_battle(game):
    """Back, as often as it takes to reach the garage with its battle button free, and into the next battle with a
    vehicle that is ready."""
    server = game.server

    def started():
        button = game.find_all("battleButton") if game.screen == "GarageScreen" else []
        with contextlib.suppress(DriverError):
            if button and button[-1].disabled:
                # The monkey may have chosen a vehicle that cannot fight, such as the veteran's Mallet, which stays
                # in battle, and left a menu or a dialog over the carousel: what covers it goes back first.
                select_vehicle(game, VEHICLE)
                if not game.find("battleButton").disabled:
                    return False
            elif button:
                game.tap("battleButton", wait=False)
                return True
        game.back()
        game.advance(0.5)
        return False

    game.wait_until(started, "the way back into a battle")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] >= 3, "the battle to run")


@pytest.mark.parametrize("seed", range(PARTS))
def test_a_monkey_in_battle_does_no_harm(game, server, seed):
    server.call("arena", battle=600)
    enter_battle(game, server)
    monkey = BattleMonkey(game, seed)
    monkey.play_battle(STEPS, into_battle)
    assert monkey.screens["BattleScreen"] > sum(monkey.screens.values()) / 2, f"it was mostly elsewhere: {monkey.screens}"
