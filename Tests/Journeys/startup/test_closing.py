"""Closing the window ends the game at once and cleanly, wherever it is and whatever it waits for."""
import time

import pytest

from harness.garage import enter_garage
from harness.login import log_in, open_entry, open_intro, open_login_form, try_to_log_in, wait_for_first_screen

DOWNLOAD_SCREEN = 21

# Closing takes a fraction of a second. The limit allows for a busy machine, and lies below any request's time-out.
LONGEST_CLOSING = 8


def stall(game, path, send_request=lambda: None):
    """Leaves the game waiting for the answer to a request."""
    def count():
        return sum(path in request for request in game.server.call("web_requests")["requests"])

    game.server.call("web_stall", path=path)
    before = count()
    send_request()
    game.wait_until(lambda: count() > before, f"a request for {path}")


def first_frame(game):
    game.launch()


def regions_being_downloaded(game):
    stall(game, "/config/", game.launch)


def regions_being_pinged(game):
    game.server.call("stall", party="login")
    game.launch()
    game.wait_for_screen("ChangeRegionScreen")


def intro(game):
    game.launch()
    open_intro(game)


def content_being_checked(game):
    game.launch()
    wait_for_first_screen(game)
    stall(game, "/content/", lambda: game.call("show_screen", id=DOWNLOAD_SCREEN))


def social_sign_in(game):
    game.launch()
    open_entry(game)
    stall(game, "/id/token/external/", lambda: game.tap("FB"))


def login_form_being_typed_in(game):
    game.launch()
    open_login_form(game)
    game.fill("LoginTextField/TextField", "half an address")


def captcha_being_downloaded(game):
    game.launch()
    open_login_form(game)
    stall(game, "/registration", lambda: game.tap("KVXRegistrationButton"))


def silent_login_server(game):
    game.launch()
    open_login_form(game)
    game.server.call("stall", party="login")
    try_to_log_in(game)
    game.wait_until(lambda: game.kit("crashReporter").values["CONNECTION STATE"] == "Login request", "the log-on")


def login_queue(game):
    game.server.call("login_queue", position=3)
    game.launch()
    try_to_log_in(game)
    game.wait_for_screen("LoginQueueScreen")


def choice_of_nation(game):
    intro(game)
    game.tap("Background")
    game.wait_for_screen("TutorialVoduvScreen")


def tutorial_queue(game):
    choice_of_nation(game)
    game.tap("StartBtn")
    game.wait_for_screen("TutorialQueueScreen")


def account_being_loaded(game):
    game.launch()
    log_in(game, "Veteran")
    game.server.call("stall", party="base")


def garage(game):
    game.launch()
    enter_garage(game, "Veteran")


def battle_queue_of_a_silent_server(game):
    game.launch()
    enter_garage(game).tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    game.server.call("stall", party="base")


def background(game):
    garage(game)
    game.set_state("background")


PLACES = [first_frame, regions_being_downloaded, regions_being_pinged, intro, content_being_checked, social_sign_in,
          login_form_being_typed_in, captcha_being_downloaded, silent_login_server, login_queue, choice_of_nation,
          tutorial_queue, account_being_loaded, garage, battle_queue_of_a_silent_server, background]


@pytest.mark.parametrize("reach", PLACES, ids=lambda reach: reach.__name__)
def test_closing_waits_for_nothing(start_game, reach):
    game = start_game(launch=False)
    reach(game)
    start = time.monotonic()
    game.close_window()
    assert time.monotonic() - start < LONGEST_CLOSING
