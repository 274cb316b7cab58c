"""Registering with the portal, logging in with a password, and coming back with the token."""
import base64
import json

import pytest

from harness.garage import enter_garage, wait_for_garage_of
from harness.login import (fill_registration, open_entry, open_login_form, open_registration, pings_are_shown,
                           start_tutorial, submit_login, tap_to_play, wait_for_first_screen)

EMAIL, PASSWORD = "new.player@example.com", "Zq7_unguessable"


@pytest.fixture
def server(start_server):
    """These journeys follow the log-in, not the lessons: an account registered here begins in the plain garage."""
    return start_server(new_accounts_in_tutorial=False)


def register(game, nickname):
    fill_registration(game, EMAIL, nickname, PASSWORD)


def test_a_new_player_registers_and_is_let_in_again_by_token_until_that_is_refused(start_game, server, device):
    game = start_game(log_level=0)
    open_registration(game)
    game.shot("login/registration")
    register(game, "Veteran")
    game.wait_for_text("This nickname is taken", below="NameTextField/ErrorText")
    game.wait_gone(":FadePopup")
    assert not game.text("CaptchaTextField/TextField")
    game.shot("login/registration-refused")

    register(game, "Newcomer")
    assert wait_for_garage_of(game, "Newcomer")["auth_method"] == "basic"

    # As on the next day: the server too has been started anew, and its portal is on another port.
    game.quit()
    server.stop()
    server.start()
    game.start()
    assert wait_for_garage_of(game, "Newcomer")["auth_method"] == "token2"
    token = server.call("last_log_on")["token2"]
    game.quit()
    for file in [*game.documents.rglob("*"), game.folder / "log", server.folder / "log"]:
        for secret in (PASSWORD, token) if file.is_file() else ():
            for form in (secret.encode(), secret.encode("utf-32-le"), base64.b64encode(secret.encode())):
                assert form not in file.read_bytes(), file

    server.call("revoke_tokens", login=EMAIL)
    game.start()
    game.wait_for_screen(23)
    game.wait_for_text("Your session has expired", below="LoginErrorText")
    assert game.text("LoginTextField/TextField") == EMAIL and not game.text("PasswordTextField/TextField")
    game.shot("login/session-expired")


def test_the_registration_form_shows_all_its_faults_at_once_and_sends_nothing(game, server, device):
    open_registration(game)
    game.fill("NameTextField/TextField", "ab")
    game.tap("RegisterButton")
    for below, text in [("LoginTextField", "Enter an address"), ("NameTextField", "at least 3"),
                        ("PasswordTextField", "6 or more"), ("CaptchaInfoText", "Fill in this field")]:
        game.wait_for_text(text, below)
    assert "/registration/api/create" not in json.dumps(server.call("web_requests"))
    panel = game.find("Panel")
    assert panel.y >= 0 and panel.y + panel.height <= game.status().size[1]
    game.shot("login/registration-faults")


def test_a_captcha_that_does_not_come_can_be_asked_for_again(game, server, device):
    open_login_form(game)
    server.call("web_answer", path="/registration", status=404, times=1)
    game.tap("KVXRegistrationButton")
    game.wait_for_text("not available in your region")
    assert not game.is_visible("Panel")
    game.shot("login/registration-offline")
    game.tap(":WarningDialog/OkButton")
    game.wait_for("CaptchaImage")


def test_the_login_form_checks_its_fields_and_tells_of_a_wrong_password(game, server, device):
    open_entry(game)
    game.shot("login/entry")
    open_login_form(game)
    game.shot("login/form")

    submit_login(game, "rookie@tarvo", "abc-def")
    game.wait_for_text("Enter an address", below="LoginTextField")
    game.wait_for_text("6 or more", below="PasswordTextField")
    game.shot("login/form-faults")
    submit_login(game, "bot1@tarvo.test", "secret123")
    game.wait_for_text("are reserved", below="LoginErrorText")

    submit_login(game, "rookie@tarvo.test", "not_the_one")
    game.wait_for_text("Wrong e-mail address or password", below="LoginErrorText")
    assert not game.is_visible("ErrorText")
    game.shot("login/form-refused")
    game.fill("PasswordTextField/TextField", "r")
    game.wait_gone("LoginErrorText")

    game.tap("ChangePasswordButton")
    assert game.status().opened_urls[-1].startswith(server.info["web"])


def test_a_dropped_player_finds_the_token_in_place_of_the_password(game, server):
    enter_garage(game)
    server.call("log_off")
    game.wait_for_text("You were disconnected", below="LoginErrorText")
    assert len(game.text("PasswordTextField/TextField")) == len(server.account("Rookie")["password"])
    game.tap("LoginButton")
    assert wait_for_garage_of(game, "Rookie")["auth_method"] == "token2"

    # What is typed takes the place of the dots; it is not added to them.
    server.call("log_off")
    game.tap("PasswordTextField/TextField")
    game.type(server.account("Rookie")["password"])
    game.tap("LoginButton")
    assert wait_for_garage_of(game, "Rookie")["auth_method"] == "basic"

    # The token is of one region only.
    server.call("log_off")
    game.tap("RegionButton")
    game.tap("RegionsList/Europe")
    game.wait_for_screen("LoginScreen")
    assert game.text("RegionName") == "Europe" and not game.text("PasswordTextField/TextField")
    game.tap("LoginButton")
    game.wait_for_text("6 or more", below="PasswordTextField")


def test_an_account_is_known_only_in_the_region_it_was_made_in_and_the_samples_are_in_each(start_game, server):
    game = start_game(log_level=0)
    open_registration(game)
    register(game, "Newcomer")
    assert wait_for_garage_of(game, "Newcomer")["realm"] == "us"

    server.call("log_off")
    game.wait_for_screen("LoginScreen")
    game.tap("RegionButton")
    game.tap("RegionsList/Europe")
    game.wait_for_screen("LoginScreen")
    submit_login(game, EMAIL, PASSWORD)
    game.wait_for_text("Wrong e-mail address or password", below="LoginErrorText")

    veteran = server.account("Veteran")
    submit_login(game, veteran["login"], veteran["password"])
    european = wait_for_garage_of(game, "Veteran")
    assert european["realm"] == "eu"

    # The Veteran of North America is another account, with the same sample's login.
    server.call("log_off")
    game.wait_for_screen("LoginScreen")
    game.tap("RegionButton")
    game.tap("RegionsList/North America")
    game.wait_for_screen("LoginScreen")
    submit_login(game, veteran["login"], veteran["password"])
    american = wait_for_garage_of(game, "Veteran")
    assert american["realm"] == "us" and american["id"] != european["id"]


def test_the_regions_opened_from_the_form_mark_the_current_one_and_lead_back_to_it(start_game, device):
    game = start_game(log_level=0)
    open_login_form(game)
    game.tap("RegionButton")
    game.wait_for_screen("ChangeRegionScreen")
    assert game.is_visible("RegionsList/North America/Selection")
    assert not game.is_visible("RegionsList/Europe/Selection")
    game.wait_until(lambda: pings_are_shown(game), "the pings not to be red")
    game.shot("login/region-change")

    game.tap("BackButton")
    game.wait_for_screen("LoginScreen")
    assert game.text("RegionName") == "North America"

    game.tap("RegionButton")
    game.tap("RegionsList/Europe")
    game.wait_for_screen("LoginScreen")
    assert game.text("RegionName") == "Europe"
    game.tap("RegionButton")
    game.wait_for_screen("ChangeRegionScreen")
    assert game.is_visible("RegionsList/Europe/Selection") and game.is_visible("BackButton")


def test_a_player_who_has_logged_out_is_not_logged_in_again_unasked(game):
    enter_garage(game)
    game.tap("menuButton")
    game.tap("logoutButton")
    game.wait_for_screen("LoginScreen")
    game.restart()
    wait_for_first_screen(game)
    assert game.screen == "LoginScreen" and game.text("LoginTextField/TextField") == "rookie@tarvo.test"


def test_the_region_selector_reads_from_the_right_in_arabic(start_game):
    game = start_game(locale="ar")
    open_login_form(game)
    button, name, label = (game.find(f"Region/{part}") for part in ["RegionButton", "RegionName", "Label"])
    assert button.x + button.width <= name.x + 1 and name.x + name.width <= label.x + 1
    assert name.text == "\u200fNorth America"
    game.shot("login/form")


def test_a_form_makes_room_for_the_keyboard(start_game):
    game = start_game(device="phone")
    for open_form, last_field in [(open_login_form, "PasswordTextField"), (open_registration, "CaptchaTextField")]:
        open_form(game)
        resting = game.find("Panel").y
        game.tap("LoginTextField/TextField")
        while not game.find(f"{last_field}/TextField").focused:
            game.type(" ")
            game.key("Return")
        assert not game.text("LoginTextField/TextField")

        game.raise_event("keyboard_shown", [0, 380, 960, 260])
        game.advance(0.5)
        field = game.find(last_field)
        assert 0 < field.y and field.y + field.height < 380
        game.raise_event("keyboard_hidden")
        game.advance(0.7)
        assert game.find("Panel").y == resting


def test_a_second_copy_with_documents_of_its_own_leaves_the_remembered_log_in(start_player, start_game):
    first = start_player("Rookie")
    wait_for_garage_of(first, "Rookie")

    # The same user, and so the same device folder, with other documents: it picks a region and starts the training.
    second = start_game(environment={"XDG_DATA_HOME": str(first.folder)})
    tap_to_play(second)
    start_tutorial(second)

    first.quit()
    first.start()
    assert wait_for_garage_of(first, "Rookie")["auth_method"] == "token2"
    assert not first.is_visible("PasswordTextField")
