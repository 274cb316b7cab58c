"""The own vehicle's damage in a battle: the text lines and the damage panel follow what the server reports."""
from harness.battle import enter_battle
from harness.program import PATIENCE

ENGINE = 128
GUN = 134


def lines(game):
    return [line.text for line in game.find_all(":TextNotificationControl/:UIStaticText")]


def test_the_engine_damaged_destroyed_and_mended_shows_in_the_lines_and_on_its_icon(game, server):
    enter_battle(game, server)
    for state, text, frame in [("damaged", "Engine damaged", 12), ("destroyed", "Engine destroyed", 19),
                               ("repaired", "Back in order", 5)]:
        server.call("arena_vehicle", action="module", extra=ENGINE, state=state)
        game.wait_until(lambda: text in lines(game), text)
        if state != "repaired":
            game.wait_until(lambda: game.find(f"devicePanel/extra{ENGINE}").frame == frame, f"frame {frame}")
            game.shot(f"status/engine-{state}")
    game.wait_until(lambda: not game.is_visible("devicePanel"), "the device panel to leave")


def test_a_destroyed_gun_blinks_on_its_own_frame_until_it_is_repaired(game, server):
    enter_battle(game, server)
    server.call("arena_vehicle", action="module", extra=GUN, state="destroyed")
    gun = game.wait_for(f"devicePanel/extra{GUN}")
    game.wait_until(lambda: game.find(f"devicePanel/extra{GUN}").frame == 16, "the destroyed gun")
    assert "Gun destroyed" in lines(game)
    game.shot("status/gun-destroyed")
    # The server repairs a destroyed device to damaged on its own: the strip rises until then.
    game.wait_until(lambda: game.find(f"devicePanel/extra{GUN}").frame == 9, "the gun repaired to damaged",
                    timeout=2 * PATIENCE)
    assert gun
