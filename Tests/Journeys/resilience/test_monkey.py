"""Nothing that a player can do crashes the game or finds missing content. TARVO_SEED picks other monkeys."""
import os

import pytest

from harness.garage import enter_garage
from harness.login import open_login_form
from harness.monkey import Monkey

SEED = os.environ.get("TARVO_SEED", "1")
STEPS = 2500


def in_the_garage_of(nickname):
    return lambda game: enter_garage(game, nickname)


STARTS = {"login": open_login_form, "rookie": in_the_garage_of("Rookie"), "veteran": in_the_garage_of("Veteran"),
          "veteran-again": in_the_garage_of("Veteran")}


@pytest.mark.parametrize("start", STARTS)
def test_a_monkey_does_no_harm(game, start, device):
    STARTS[start](game)
    game.expect_error(".")  # refused commands and cut connections are errors
    monkey = Monkey(game, f"{SEED} {start} {device}")
    monkey.play(STEPS)
    print(monkey.screens, set(game.errors))
    assert len(monkey.screens) > 1, "it was stuck from the start"
