"""The ways to an account that lead through the tutorial: an outside service, and a guest account."""
import json
import re
import shutil

import pytest

from harness import BUILD, wait_until
from harness.garage import wait_for_garage_of
from harness.login import open_entry, open_intro, start_tutorial, tap_to_play
from harness.program import HERE


def reach_nickname_dialog(game, service="FB"):
    open_entry(game)
    game.tap(service)
    game.tap("@Register")
    start_tutorial(game)
    game.tap("SkipButton")
    game.wait_for(":NicknameDialog")


def refuse_registration(server, code, kind="external"):
    server.call("web_answer", path=f"/registration/api/create/{kind}/", times=1,
                body=json.dumps({"status": "error", "error_code": code}))


def restart_logged_off(game):
    """So that the old session is not taken for a new one. The game is left waiting for its launch."""
    game.restart(launch=False)
    wait_until(lambda: not game.server.call("sessions")["sessions"], "the session to end")


def wait_for_guest(game):
    """The nickname that the portal has made up, once its owner is in the garage."""
    sessions = game.wait_until(lambda: [s for s in game.server.call("sessions")["sessions"] if s["player"] == "Account"])
    return wait_for_garage_of(game, sessions[0]["nickname"])["nickname"]


def with_choices(choices):
    """The `files` of a game whose developer has selected these entries of these combo options."""
    options = (HERE.parents[2] / "Data/optionsGlobal.yaml").read_text()
    for name, index in choices.items():
        options = re.sub(rf"({name}:.*?selected: {{int32: )0", rf"\g<1>{index}", options, count=1, flags=re.DOTALL)
    return {"optionsGlobal.yaml": options}


def test_a_social_network_user_registers_after_skipping_the_tutorial(game, server, device):
    open_entry(game)
    game.kit("social", name="Big Tank")
    game.tap("FB")
    game.wait_for_text("Big Tank, your")
    game.shot("login/register-offer")
    game.tap("@Register")

    game.wait_for_text("LT-1 Siskin")
    game.shot("login/nation-first")
    game.tap("Nations/usa")
    game.wait_for_text("L1 Tenderfoot")
    game.shot("login/nation-last")
    game.flick((300, 350), by=(400, 0))
    game.wait_for_text("LK 1 Rivet")
    assert game.is_visible("Nations/germany/Selection") and len(game.find_all("Nations/Selection")) == 1
    assert not game.texts("Nations"), "the nations are told apart by their emblems"

    start_tutorial(game)
    assert game.is_visible("SkipButton") and game.text("WaitTimeHolder/Value") == "10:00"
    header, reward = game.find("RewardHeader"), game.find("AlignControl")
    assert reward.centre == pytest.approx(header.centre, abs=1) and 300 < reward.width < header.width
    game.shot("login/tutorial-queue")
    game.tap("SkipButton")

    assert game.wait_for("NicknameTextField/TextField").text == "Big_Tank"
    game.shot("login/nickname")
    game.fill("NicknameTextField/TextField", "ab")
    game.tap("ConfirmButton")
    game.wait_for_text("Use 3 to 24", below="ErrorText")
    game.fill("NicknameTextField/TextField", "Veteran")
    game.tap("ConfirmButton")
    suggestion = game.wait_for("SuggestionButton1").text
    game.shot("login/nickname-taken")
    game.tap("SuggestionButton1")
    game.tap("ConfirmButton")
    assert wait_for_garage_of(game, suggestion)["auth_method"] == "token"
    assert server.call("last_log_on")["externals"] == ["facebook"]


def test_each_refusal_of_an_external_registration_leaves_a_way_on(game, server, device):
    reach_nickname_dialog(game)
    refuse_registration(server, "timeout")
    game.tap("ConfirmButton")
    game.wait_for_text("taking too long", below="ErrorText")

    refuse_registration(server, "invalid_external_parameters")
    game.tap("ConfirmButton")
    game.wait_for_text("could not be reached")
    game.shot("login/service-unavailable")

    refuse_registration(server, "txa_conflicted_login")
    game.tap("RetryButton")
    game.wait_for(":EmailTakenDialog")
    game.shot("login/email-taken")
    game.tap("LoginButton")
    game.wait_for_screen("LoginScreen")
    assert "@" in game.text("LoginTextField/TextField")


def test_a_profile_without_an_address_is_sent_to_the_form(game, server, device):
    reach_nickname_dialog(game)
    refuse_registration(server, "no_external_email")
    game.tap("ConfirmButton")
    game.wait_for_text("shares no e-mail address")
    game.shot("login/no-email")
    game.tap(":ErrorDialog/OkButton")
    game.wait_for("CaptchaImage")


def test_a_cancelled_sign_in_returns_to_the_entry_screen(game, device):
    open_entry(game)
    game.kit("social", login="cancel")
    game.tap("FB")
    game.wait_until(lambda: game.screen == "EntryScreen" and game.is_visible(":ErrorDialog"))
    assert not game.is_visible(":FadePopup")
    game.shot("login/entry-error")


def test_declining_the_offer_signs_out_and_an_accepted_one_can_be_left(game):
    open_entry(game)
    game.tap("FB")
    game.tap(":WarningDialog/CancelButton")
    game.tap("FB")
    game.tap("@Register")
    assert len(game.kit_calls("social", "OpenInteractively")) == 2
    game.wait_for_screen("TutorialVoduvScreen")
    game.back()
    game.wait_for_screen("EntryScreen")


def test_a_developer_can_simulate_the_failures_of_a_service(start_game, server):
    game = start_game(files=with_choices({"External login error reason": 2}))
    open_entry(game)
    game.tap("FB")
    game.wait_for_text("did not share your profile", below=":ErrorDialog")

    game = start_game(files=with_choices({"External registration error reason": 1}))
    reach_nickname_dialog(game)
    game.tap("ConfirmButton")
    game.tap("RetryButton")
    game.tap("RegisterDemoButton")
    game.wait_for("CaptchaImage")
    assert "/registration/api/create" not in json.dumps(server.call("web_requests"))


def test_a_game_centre_player_comes_back_by_token_and_outlives_its_refusal(start_game, server):
    def start(**player):
        game.kit("gameCenter", available=True, signedIn=True, **player)
        game.launch()

    server.call("external_account", external="gamecenter", uid="G:1000001", nickname="Centred")
    game = start_game(launch=False)
    start()
    open_intro(game)
    game.tap("Background")
    session = wait_for_garage_of(game, "Centred")
    assert session["auth_method"] == "token"

    for revoked, method in [(False, "token2"), (True, "token")]:
        restart_logged_off(game)
        if revoked:
            server.call("revoke_tokens", login=session["login"])
        start()
        assert wait_for_garage_of(game, "Centred")["auth_method"] == method

    game.restart(launch=False)
    start(playerId="G:2")
    game.wait_for_screen("EntryScreen")


def test_a_game_centre_that_fails_during_the_registration_is_replaced_by_a_guest_account(start_game, device):
    game = start_game(launch=False)
    game.kit("gameCenter", available=True, signedIn=True)
    game.launch()
    reach_nickname_dialog(game, "GC")
    game.kit("gameCenter", signatureFailures=100)
    game.tap("ConfirmButton")
    game.wait_for_text("could not confirm who you are", below=":ErrorDialog")
    game.shot("login/service-failed")
    game.tap("@Make a new account")
    assert wait_for_guest(game).startswith("Guest")


def test_skipping_the_tutorial_with_no_service_leads_to_the_ways_of_logging_in(game):
    tap_to_play(game)
    game.back()
    game.wait_for_screen("IntroScreen")
    tap_to_play(game)
    start_tutorial(game)
    game.tap("SkipButton")
    game.wait_for_screen("EntryScreen")
    game.tap("KVXLoginButton")
    game.tap("KVXRegistrationButton")
    game.wait_for("CaptchaImage")


@pytest.mark.parametrize("road", ["IntroScreen", "EntryScreen"])
def test_a_training_tried_again_can_still_be_left_for_where_it_began(game, server, road):
    if road == "IntroScreen":
        tap_to_play(game)
    else:
        open_entry(game)
        game.tap("FB")
        game.tap("@Register")
        game.wait_for_screen("TutorialVoduvScreen")
    start_tutorial(game)
    server.call("finish_tutorial", passed=False)
    game.wait_for_screen("TutorialRetryScreen")
    game.tap("@Try again")
    game.wait_for_screen("TutorialVoduvScreen")
    game.back()
    game.wait_for_screen(road)


@pytest.mark.parametrize("signed_in, wait, shown, patience", [(False, 120_000, "02:00", 20), (True, -1, "--:--", 10)])
def test_a_bearable_wait_can_be_skipped_only_after_a_while(start_game, server, signed_in, wait, shown, patience):
    server.call("tutorial_wait", milliseconds=wait)
    game = start_game(launch=False)
    game.kit("gameCenter", available=True, signedIn=signed_in)
    game.launch()
    tap_to_play(game)
    before = game.seconds
    start_tutorial(game)
    assert game.text("WaitTimeHolder/Value") == shown

    for _ in range(patience + 1):
        game.advance(1)
        # Not merely hidden: until it is offered, nothing can find the panel.
        offered = bool(game.find_all("SkipTutorialPanel", hidden=True))
        assert not offered or game.seconds - before >= patience, f"offered after {game.seconds - before:.2f} s"
    assert game.is_visible("SkipButton")


def test_a_guest_account_that_the_portal_refuses_leads_to_the_form(game, server, device):
    tap_to_play(game)
    start_tutorial(game)
    refuse_registration(server, "fatal_error", kind="demo")
    server.call("finish_tutorial", ticket=77)
    game.wait_for_text("A guest account could not be made")
    game.shot("login/guest-refused")
    game.tap("@Make a new account")
    game.wait_for("CaptchaImage")


def test_a_guest_account_is_earned_in_the_tutorial_and_follows_the_player_to_a_fresh_device(game, server, device):
    tap_to_play(game)
    start_tutorial(game)
    server.call("finish_tutorial", passed=False)
    game.wait_for_screen("TutorialRetryScreen")
    game.shot("login/tutorial-retry")
    game.tap("@Try again")
    start_tutorial(game)
    refuse_registration(server, "txa_conflicted_login", kind="demo")
    server.call("finish_tutorial", ticket=77)
    guest = wait_for_guest(game)
    assert server.call("last_log_on")["externals"] == []

    restart_logged_off(game)
    game.launch()
    wait_for_garage_of(game, guest)

    game.quit()
    shutil.rmtree(game.documents)
    game.start()
    open_entry(game)
    game.wait_for_text(f"Play as {guest}")
    game.shot("login/entry-guest")
    game.tap("DemoLoginButton")
    wait_for_garage_of(game, guest)

    # A guest whom the server no longer knows is forgotten.
    game.quit()
    server.call("refuse", status=67)
    game.start()
    game.wait_for_screen("EntryScreen")
    assert not game.is_visible("DemoLoginButton")


def test_on_the_server_that_play_starts_a_stranger_who_taps_to_play_is_soon_in_the_training_battle(start_server,
                                                                                                   start_game):
    # The journeys keep guests waiting; the server of `./dev play` soon gives them their battle.
    played = json.loads((BUILD / "devserver.json").read_text())["training_wait_seconds"]
    game = start_game(server=start_server(training_wait_seconds=played))
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    tap_to_play(game)
    start_tutorial(game)
    game.wait_for_screen("BattleScreen")
