"""Nothing that a player does on the way to the garage crashes the game or finds content missing."""
import pytest

from harness.login import open_login_form
from harness.monkey import Monkey


@pytest.mark.parametrize("seed", range(10))
def test_a_monkey_does_no_harm(game, seed, device):
    open_login_form(game)
    Monkey(game, seed).play(steps=400)
