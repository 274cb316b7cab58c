"""The account screen: a guest completes the account, a player renames it and binds outside services."""
from harness.garage import enter_garage, open_menu, wait_for_garage_of, wait_until_idle
from harness.login import start_tutorial, tap_to_play


def become_guest(game, server):
    """A new player who has taken the training and been given a guest account; its nickname."""
    tap_to_play(game)
    start_tutorial(game)
    server.call("finish_tutorial", ticket=77)
    sessions = game.wait_until(lambda: [s for s in server.call("sessions")["sessions"] if s["player"] == "Account"])
    return wait_for_garage_of(game, sessions[0]["nickname"])["nickname"]


def open_account(game):
    open_menu(game)
    game.tap("menuList/@Account", force=True)
    game.wait_for_screen("AccountScreen")
    wait_until_idle(game)


def test_a_guest_sees_the_account_screen(game, server, device):
    become_guest(game, server)
    open_account(game)
    game.wait_for("KorvexBlock/CompleteButton")
    game.shot("account/guest")
