"""The garage goes when the connection does, whatever it is in the middle of."""
import pytest

from harness.garage import enter_garage, open_menu, select_vehicle, wait_for_garage
from harness.login import log_in, wait_for_account


def open_details(game):
    game.tap("infoButton")
    game.wait_for("tankParams")


def join_queue(game):
    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")


def kick(game, server):
    server.call("kick", reason="The servers are being polished")
    game.wait_for_screen("LoginScreen")
    game.wait_for_text("The servers are being polished")


def test_a_kick_in_the_garage_leads_to_the_login_screen_with_its_reason(game, server, device):
    wait_for_garage(enter_garage(game))
    kick(game, server)
    game.shot("garage/kicked")


@pytest.mark.parametrize("go_on", [open_details, open_menu, join_queue])
def test_a_kick_from_a_page_of_the_garage_leads_to_the_login_screen(game, server, go_on):
    go_on(enter_garage(game))
    kick(game, server)


def test_a_locked_device_logs_in_again_by_itself(game, server):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Anvil")

    game.set_state("background")
    game.raise_event("lock")
    game.wait_until(lambda: not server.call("sessions")["sessions"], "the session to end")
    game.set_state("active")

    wait_for_account(game, "Veteran")
    server.call("player", credits=4321)
    game.wait_for_text("4 321", below="header")
    wait_for_garage(game)
    assert game.is_visible("repairButton")


def test_the_next_player_gets_a_garage_of_their_own(game):
    open_menu(enter_garage(game, "Veteran"))
    game.tap("logoutButton")
    game.wait_for_screen("LoginScreen")

    wait_for_garage(log_in(game, "Rookie"))
    assert {"Rookie", "20 000"} <= set(game.texts("header"))
    assert len(game.find_all("voduvList/list/:UIHangarTankCell")) == 3
