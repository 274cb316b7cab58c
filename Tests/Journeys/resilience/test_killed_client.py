"""A phone ends a game whenever it likes, and its storage fills up."""
import os
import random
import subprocess
import time

import pytest

from harness.battle import enter_battle, report
from harness.garage import enter_garage, owned, select_vehicle, wait_for_garage
from harness.login import open_login_form

KILLS = 12
BATTLE = 3


def toggle_favourite(game):
    """A setting that is kept on the device."""
    select_vehicle(game, "Rivet")
    game.tap("infoButton")
    game.tap("header/favoriteButton")
    game.back()
    wait_for_garage(game)


def is_favourite(game):
    select_vehicle(game, "Rivet")
    game.tap("infoButton")
    return game.wait_for("header/favoriteButton/icon").frame == 0


def test_killed_at_random_moments_it_keeps_its_settings_and_its_login(game):
    toggle_favourite(enter_garage(game))
    game.quit()
    game.start(launch=False)
    began = time.monotonic()
    game.launch()
    wait_for_garage(game)
    way_to_the_garage = time.monotonic() - began

    chance = random.Random(1)
    for _ in range(KILLS):
        game.kill(at_once=True)
        game.start(launch=False)
        game.post("launch")
        for _ in range(100):
            game.post("advance", seconds=0.05)
        time.sleep(chance.uniform(0, 1.2 * way_to_the_garage))  # waits for nothing: it picks the moment

    game.kill(at_once=True)
    game.start()
    wait_for_garage(game)
    assert "Rookie" in game.texts("header") and is_favourite(game)


def make_read_only(game):
    for path in [game.documents, *game.documents.rglob("*")]:
        path.chmod(0o500 if path.is_dir() else 0o400)
    if os.geteuid() == 0:
        game.wrapper = ["setpriv", "--bounding-set=-dac_override"]
        if subprocess.run([*game.wrapper, "touch", game.documents / "probe"], capture_output=True).returncode != 1:
            pytest.skip("nothing is read-only to this user")


def make_full(game):
    game.wrapper = ["sh", "-c", 'trap "" XFSZ; ulimit -f 0; exec "$@"', "sh"]


@pytest.mark.parametrize("spoil", [make_read_only, make_full])
def test_it_plays_on_when_nothing_can_be_written_and_loses_nothing(game, spoil):
    toggle_favourite(enter_garage(game))
    game.quit()
    spoil(game)
    game.expect_error(".")  # every save complains, as it should
    game.start()
    wait_for_garage(game)
    toggle_favourite(game)
    game.set_state("background")
    game.quit()

    for path in [game.documents, *game.documents.rglob("*")]:
        path.chmod(0o700)
    game.wrapper = ()
    game.start()
    wait_for_garage(game)
    assert is_favourite(game), "taking the mark away could not be saved"


@pytest.mark.parametrize("spoil", [make_read_only, make_full])
def test_a_first_start_that_can_write_nothing_offers_the_regions_that_ship(start_game, spoil):
    game = start_game(launch=False)
    game.quit()
    game.documents.mkdir(exist_ok=True)
    spoil(game)
    game.expect_error(".")
    game.start()
    game.tap("RegionsList/Local")
    open_login_form(game)


def battle_from_the_garage(game, server):
    game.tap("battleButton")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to run")


def test_killed_in_battle_it_finds_its_account_its_vehicle_and_then_the_results(game, server):
    enter_battle(game, server)
    game.kill()
    game.start()
    wait_for_garage(game)
    assert owned(server, "Siskin")["lock"] == 0, "the battle has let its vehicle go"

    battle_from_the_garage(game, server)
    server.call("arena_finish", winner=1)
    game.kill()
    game.start()
    wait_for_garage(game)
    # The server has the results of the battle that ended without the game, and hands them over.
    game.wait_for_text("Victory!")
    game.wait_for_text("Salt Flats")
