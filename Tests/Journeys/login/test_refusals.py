"""What the player sees when a server says no, says nothing, or says wait."""
import json

import pytest

from harness.garage import wait_for_garage_of
from harness.login import open_intro, open_login_form, pings_are_shown, try_to_log_in, wait_for_first_screen
from harness.program import PATIENCE

PING_SECONDS = 30  # at most: four pings of two seconds to each of three hosts
BAN = json.dumps({"bans": json.dumps({"reason": "Team killing", "expiryTime": 3800000000})})


def choose_europe(game):
    open_login_form(game)
    game.tap("RegionButton")
    game.tap("RegionsList/Europe")
    game.wait_for_screen("LoginScreen")


def test_refusals_that_are_told_on_the_form(game, server, device):
    for status, message, text in [(253, BAN, "Team killing"), (254, "Wipe at noon", "refused the login: Wipe at noon"),
                                  (69, "1.7.9", "has not been updated"), (252, "", "queue is full"),
                                  (200, "", "Something went wrong")]:
        server.call("refuse", status=status, message=message)
        try_to_log_in(game)
        game.wait_for_text(text, below="LoginErrorText")
        assert game.status().screen_id == 23
        if status == 253:
            game.shot("login/banned")


def test_refusals_that_are_told_in_a_dialog(game, server, device):
    server.call("refuse", status=69, message="1.9.2")
    try_to_log_in(game)
    game.wait_for_text("A new version", below=":ErrorDialog")
    game.shot("login/update")
    game.tap("@Update")
    game.wait_for_screen("LoginScreen")
    assert len(game.status().opened_urls) == 1

    server.call("refuse", status=249)
    try_to_log_in(game)
    game.wait_for_text("Account not activated")
    game.shot("login/not-activated")
    game.tap(":ErrorDialog/OkButton")
    game.wait_for_screen("LoginScreen")

    server.call("refuse", status=81, times=2)
    try_to_log_in(game)
    game.wait_for_text("closed for maintenance", below=":WarningDialog")
    game.shot("login/retry")
    game.back()
    game.wait_for_screen("LoginScreen")
    try_to_log_in(game)
    game.tap("@Try again")
    game.shot("login/connecting")
    wait_for_garage_of(game, "Rookie")


def test_of_three_hosts_only_the_available_one_is_used(game, server):
    server.call("availability", hosts=[-1, 1, -1])
    choose_europe(game)
    try_to_log_in(game)
    wait_for_garage_of(game, "Rookie")
    assert server.call("last_log_on")["host"] == 1


def test_with_all_hosts_silent_the_player_may_try_again(game, server):
    # They fall silent while the list of regions is pinging them. What they answered until then must not count.
    open_login_form(game)
    game.tap("RegionButton")
    game.wait_for_screen("ChangeRegionScreen")
    game.advance(0.2)
    server.call("stall", party="login")
    game.tap("RegionsList/Europe")
    game.wait_for_screen("LoginScreen")
    try_to_log_in(game)
    game.wait_for_screen("ConnectingScreen")
    assert game.text("RegionName") == "Europe" and game.find("RegionButton").disabled
    game.wait_unanswered(lambda: game.is_visible(":WarningDialog"), "the pings to time out",
                         timeout=PING_SECONDS + PATIENCE)
    game.wait_for_text("Cannot find the server", below=":WarningDialog")

    server.call("stall", party="login", on=False)
    game.tap("@Try again")
    wait_for_garage_of(game, "Rookie")


def test_the_queue_shows_the_place_and_lets_the_player_leave_or_in(game, server, device):
    server.call("login_queue", position=5_000_000_000)
    try_to_log_in(game)
    game.wait_for_text("Your place: 5000000000")
    server.call("login_queue", position=17)
    game.wait_for_text("Your place: 17")
    game.wait_for_text("Time waited: 00:")
    game.shot("login/queue")

    game.tap("CancelButton")
    game.wait_for_screen("LoginScreen")
    game.wait_until(lambda: not server.call("sessions")["sessions"])
    game.tap("LoginButton")
    game.wait_for_screen("LoginQueueScreen")
    server.call("login_queue", position=0)
    wait_for_garage_of(game, "Rookie")

    # The garage has unloaded the queue's screen, which must not come back with two dialogs.
    server.call("login_queue", position=4)
    server.call("log_off")
    game.tap("LoginButton")
    game.wait_for_text("Your place: 4")
    assert len(game.find_all("PositionText")) == 1


@pytest.mark.parametrize("command, arguments", [("log_off", {}), ("redirect", {"periphery": 99})])
def test_a_wait_that_is_cut_off_leads_back_to_the_form(game, server, command, arguments):
    server.call("login_queue", position=3)
    try_to_log_in(game)
    game.wait_for_screen("LoginQueueScreen")
    server.call(command, **arguments)
    game.wait_for_text("You were disconnected", below="LoginErrorText")
    game.advance(1)
    assert game.screen == "LoginScreen" and not game.is_visible(":FadePopup")


def test_a_waiting_player_follows_the_server_to_another_periphery(game, server):
    server.call("availability", hosts=[1, -1, -1])
    server.call("login_queue", position=3)
    choose_europe(game)
    try_to_log_in(game)
    game.wait_for_screen("LoginQueueScreen")
    server.call("redirect", periphery=3)
    game.wait_until(lambda: server.call("last_log_on")["host"] == 2)
    server.call("login_queue", position=0)
    assert wait_for_garage_of(game, "Rookie")["auth_method"] == "token2"


def test_the_regions_outlive_their_configuration_servers(start_game, server, device):
    def regions():
        game.wait_for("RegionsList/RegionName")
        return [name.text for name in game.find_all("RegionsList/RegionName")]

    def cache():
        return [file.read_text() for file in (game.documents / "region_cache").iterdir()]

    server.call("web_answer", path="/config/a", status=404)
    game = start_game(log_level=0)
    wait_for_first_screen(game)
    assert regions() == ["North America", "Europe"] and not game.is_visible("BackButton")
    game.wait_until(lambda: pings_are_shown(game), "the pings not to be red")
    game.shot("login/regions")
    good = [server.call("regions")["text"]]
    assert cache() == good
    open_intro(game)

    # Whether the servers are down or talk nonsense, the player sees the regions of the last good download.
    game.expect_error("partial file")
    missing, failing, cut = ("web_answer", {"status": 404}), ("web_answer", {"status": 500}), ("web_cut", {})
    rubbish = ("web_answer", {"body": "<html>rubbish</html>"})
    for a, b in [(missing, failing), (cut, cut), (missing, rubbish)]:
        server.call("web_restore")
        for path, (command, arguments) in [("/config/a", a), ("/config/b", b)]:
            server.call(command, path=path, **arguments)
        game.restart()
        open_login_form(game)
        game.tap("RegionButton")
        assert regions() == ["North America", "Europe"] and game.is_visible("North America/Selection")
        assert cache() == good
