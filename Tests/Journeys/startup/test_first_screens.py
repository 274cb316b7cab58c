"""Where a start ends: on a fresh device, on a known one, and with nobody to talk to."""
import pytest

from harness.login import log_in, open_login_form
from harness.program import PATIENCE
from harness.startup import analytics_events

LOG_ON_SECONDS = 30  # how long a login server that is not there is tried
TIME_LIMIT = 2.1  # just over that of a tap sequence
NO_CONNECTION = "Curl: Couldn't connect"


def regions_on_offer(game):
    game.wait_for("RegionsList/RegionName")
    return [name.text for name in game.find_all("RegionsList/RegionName")]


def wait_for_choice(game, screen):
    game.wait_for_screen(screen)
    game.wait_gone(":FadePopup")


def test_a_first_start_ends_with_the_regions_and_the_intro_and_a_later_one_on_the_entry_screen(start_game, server):
    server.call("web_stall", path="/config/")
    game = start_game()
    game.wait_for_text("Looking for the nearest region", below=":FadePopup")
    game.wait_for_screen("ConnectingScreen")
    server.call("web_restore")

    wait_for_choice(game, "ChangeRegionScreen")
    assert not game.is_visible("BackButton")
    game.tap("RegionsList/Europe")
    wait_for_choice(game, "IntroScreen")
    steps = ["stat_launch", "stat_regions_selection", "show_tap_to_play"]
    assert [event for event in analytics_events(game) if event in steps] == steps
    assert any("ambient" in sound for sound in game.active_sounds())

    game.restart()
    wait_for_choice(game, "EntryScreen")
    assert [event for event in analytics_events(game) if event in steps] == ["stat_launch"]
    assert not any("/content/" in request for request in server.call("web_requests")["requests"])
    open_login_form(game)
    assert game.text("RegionName") == "Europe"


def test_a_first_start_that_is_closed_before_the_choice_asks_again(game):
    game.wait_for_screen("ChangeRegionScreen")
    game.restart()
    wait_for_choice(game, "ChangeRegionScreen")


def test_a_remembered_login_name_without_a_token_leads_to_the_form(game, server):
    login = server.account("Rookie")["login"]
    log_in(game)
    game.quit()
    server.call("revoke_tokens", login=login)

    # The first of these starts finds out that the token is refused; the second knows it.
    for _ in range(2):
        game.start()
        wait_for_choice(game, "LoginScreen")
        assert game.text("LoginTextField/TextField") == login
        told = game.is_visible("LoginErrorText")
        game.quit()
    assert not told


@pytest.mark.parametrize("script", [{"available": False}, {"available": True, "signedIn": False}])
def test_a_game_centre_without_a_player_does_not_hold_up_the_start(start_game, script):
    game = start_game(launch=False)
    game.kit("gameCenter", **script)
    game.launch()
    wait_for_choice(game, "ChangeRegionScreen")


def test_with_every_server_down_a_first_start_offers_the_regions_that_ship(start_game, server):
    server.stop()
    game = start_game()
    game.expect_error(NO_CONNECTION)
    wait_for_choice(game, "ChangeRegionScreen")
    game.tap(f"RegionsList/{regions_on_offer(game)[0]}")
    wait_for_choice(game, "IntroScreen")

    game.restart()
    wait_for_choice(game, "EntryScreen")


def test_with_every_server_down_an_automatic_log_on_ends_in_a_question(start_player, server):
    game = start_player()
    game.quit()
    server.stop()
    game.expect_error(NO_CONNECTION)
    game.start()
    game.wait_unanswered(lambda: game.is_visible(":WarningDialog"), "the log-on to fail", timeout=LOG_ON_SECONDS + PATIENCE)
    assert not game.is_visible(":FadePopup")
    game.back()
    wait_for_choice(game, "LoginScreen")


def test_the_hidden_taps_switch_to_the_development_regions_and_back(game):
    def enter_sequence(pause=0):
        game.wait_for_screen("LoginScreen")
        # The sequence's time limit runs on the game's clock from its first tap, and the game is held through it, so
        # that only the taps and the pause count against it and no pause of the wall's between two taps does.
        with game.held():
            game.advance(TIME_LIMIT)
            game.tap("Panel/Top", count=2)
            game.tap((200, 400), count=2)
            game.advance(pause)
            game.tap("RegionButton")
        offered = regions_on_offer(game)
        game.back()
        return offered

    open_login_form(game)
    published = ["North America", "Europe"]
    assert enter_sequence(pause=TIME_LIMIT) == published, "a sequence that outlasts its limit does nothing"
    assert enter_sequence() == ["AUTOTESTS_TRUNK"]
    assert enter_sequence() == published
    log_in(game)
