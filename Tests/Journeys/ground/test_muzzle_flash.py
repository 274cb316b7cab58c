"""A shot as the player sees it from behind his own vehicle."""
import math
import time

from harness.battle import enter_battle, freeze_bots


def shells_in_flight(game):
    return [tracer for tracer in game.call("battle_scene")["tracers"] if tracer["flying"]]


def test_the_players_shot_leaves_the_muzzle_in_smoke(game, server):
    enter_battle(game, server)
    freeze_bots(server)

    # The server may run the battle a moment before the game hears of it, and a shot before then is refused: the
    # fire button is pressed again, two seconds on, while no shell has flown.
    pressed = [-math.inf]

    def fired():
        if shells_in_flight(game):
            return True
        if time.monotonic() - pressed[0] > 2:
            game.tap("HUDLayer/rightShoot", wait=False, force=True)
            pressed[0] = time.monotonic()
        return False

    # The flash, the smoke and the shell leave the muzzle together; the flash is gone within a tenth of a second.
    game.wait_until(fired, "the shell to leave the muzzle")
    game.shot("ground/muzzle-smoke", settle=0)
