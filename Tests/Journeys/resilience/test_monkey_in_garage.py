"""Nothing that a player does in the garage, whatever the server does meanwhile, crashes the game."""
import pytest

from harness.garage import enter_garage
from harness.monkey import Monkey


@pytest.mark.parametrize("seed", range(10))
def test_a_monkey_does_no_harm(game, seed, device):
    enter_garage(game, "Veteran" if seed % 3 else "Rookie")
    Monkey(game, seed).play(steps=600)
