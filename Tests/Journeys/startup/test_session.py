"""How the frame, the sound and the outside services follow a session."""
import pytest

from harness import BUILD
from harness.garage import enter_garage, wait_for_garage
from harness.login import log_in, open_entry, try_to_log_in

SYNC_DATA = 100


def crash_context(game, *keys):
    values = game.kit("crashReporter").values
    return [values[key] for key in keys]


def test_the_services_follow_a_player_into_the_garage_and_out(start_game, server):
    game = start_game(log_level=1)
    game.raise_event("push_token", "device")
    enter_garage(game)
    keys = "CONNECTION STATE", "PLAYER NAME", "SCREEN DID APPEAR"
    assert crash_context(game, *keys) == ["Logged on", "Rookie", "GarageScreen"]
    assert server.account("Rookie")["login"] not in str(game.kit("crashReporter").values)
    assert {"realm": "us", "locale": "en", "gameVersion": "1.8.0"}.items() <= game.kit("push").values.items()
    game.wait_until(lambda: not any("login" in sound for sound in game.active_sounds()), "the login ambience to end")

    server.call("kick", reason="Cheating", ban_expiry=4102444800)
    game.wait_for_text("You are blocked until", below="LoginErrorText")
    assert crash_context(game, *keys) == ["Logged off", "", "LoginScreen"]
    assert any("login" in sound for sound in game.active_sounds())


def test_the_partner_hears_of_the_installation_and_of_an_account_once(start_game, server):
    def wait_for_report(event):
        game.wait_for_log(f"'{event}' has been successfully sent")

    server.call("regions", patch={"Common": {"partnerAnalytics": server.info["web"] + "/partner/"}})
    server.call("web_answer", path="/partner/")
    game = start_game(log_level=1)
    wait_for_report("installation")
    enter_garage(game)
    wait_for_report("login")

    game.restart()
    wait_for_garage(game)
    assert game.log.count("Partner analytics: sending message") == 2


def test_a_log_on_that_the_partner_never_heard_of_is_reported_at_the_next(start_game, server):
    server.call("regions", patch={"Common": {"partnerAnalytics": server.info["web"] + "/partner/"}})
    server.call("web_stall", path="/partner/")
    game = start_game(log_level=1)
    enter_garage(game)
    game.wait_for_log("event='login'")

    # Closed before the partner has answered.
    game.restart()
    server.call("web_restore")
    server.call("web_answer", path="/partner/")
    wait_for_garage(game)
    game.wait_for_log("'login' has been successfully sent")

    game.restart()
    wait_for_garage(game)
    assert game.log.count("event='login'") == 2


@pytest.mark.parametrize("timeout, method", [(30, "token2"), (0, "basic")])
def test_a_frame_longer_than_the_server_waits_leads_to_a_new_log_on(start_server, start_game, timeout, method):
    def ways_of_logging_on():
        return [session["auth_method"] for session in game.server.call("sessions")["sessions"]]

    game = enter_garage(start_game(server=start_server(inactivity_timeout=timeout)))
    game.skip(60)
    game.advance(0.5)
    assert timeout or game.screen == "GarageScreen"
    game.wait_until(lambda: ways_of_logging_on() == [method], f"a session by {method}")
    wait_for_garage(game)


def test_an_account_whose_data_never_come_is_sent_back_to_the_form(game, server):
    server.call("empty_streams", id=SYNC_DATA, times=4)
    game.expect_error("SyncObject::OnStreamSyncComplete")
    try_to_log_in(game)
    game.wait_for_text("You were disconnected", below="LoginErrorText")
    game.advance(1)
    assert game.screen == "LoginScreen" and not game.is_visible(":FadePopup")

    game.tap("LoginButton")
    wait_for_garage(game)


@pytest.fixture
def novice(start_game):
    """A game that keeps the tutorial's progress itself, with no lesson taken."""
    options = (BUILD / "resources/optionsGlobal.yaml").read_text()
    before, group, rest = options.partition("Hangar Tutorial:")
    rest = rest.replace("Debug Mode: {archive: {value: {bool: false}}}", "Debug Mode: {archive: {value: {bool: true}}}", 1)
    return start_game(files={"optionsGlobal.yaml": before + group + rest})


def test_an_account_that_has_not_played_the_tutorial_chooses_a_nation_first(novice, server):
    log_in(novice)
    novice.wait_for_screen("TutorialVoduvScreen")
    novice.wait_gone(":FadePopup")
    novice.back()
    novice.wait_for_screen("LoginScreen")
    novice.wait_until(lambda: not server.call("sessions")["sessions"], "the session to end")
    assert not novice.is_visible("LoginErrorText")


def test_the_battle_that_a_guest_has_won_counts_for_the_new_account(novice, server):
    open_entry(novice)
    novice.tap("FB")
    novice.tap("@Register")
    novice.tap("StartBtn")
    novice.wait_for_screen("TutorialQueueScreen")
    server.call("finish_tutorial")
    novice.tap("ConfirmButton")
    novice.wait_for_screen("GarageScreen")
