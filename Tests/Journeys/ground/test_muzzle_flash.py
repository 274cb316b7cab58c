"""A shot as the player sees it from behind his own vehicle."""
from harness.battle import enter_battle, freeze_bots


def shells_in_flight(game):
    return [tracer for tracer in game.call("battle_scene")["tracers"] if tracer["flying"]]


def test_the_players_shot_leaves_the_muzzle_in_smoke(game, server):
    enter_battle(game, server)
    freeze_bots(server)
    game.tap("HUDLayer/rightShoot", force=True)
    # The flash, the smoke and the shell leave the muzzle together; the flash is gone within a tenth of a second.
    game.wait_until(lambda: shells_in_flight(game), "the shell to leave the muzzle")
    game.shot("ground/muzzle-smoke", settle=0)
