"""What the phone does to the game, and what the outside services hear of it."""
import pytest

from harness.login import open_intro, wait_for_first_screen
from harness.startup import analytics_events


def app_state(game):
    return game.kit("crashReporter").values["APP STATE"]


@pytest.mark.parametrize("option, kind, size", [("phone", "Phone", [960, 640]), ("minitablet", "MiniTablet", [1024, 768]),
                                                ("tablet", "Tablet", [1024, 768])])
def test_the_screen_gives_the_kind_of_device(start_game, option, kind, size):
    game = start_game(device=option, scale=2, log_level=2, server=None)
    assert f"Device kind: {kind}\n" in game.log and "resource folder: Gfx2" in game.log
    assert game.status().size == size


def test_the_log_level_file_is_read_at_the_start(game):
    assert "OnAppStarted" not in game.log
    (game.documents / "loglevel").write_bytes(b"\1\0\0\0")
    game.restart()
    assert "OnAppStarted done" in game.log
    assert any("OnAppStarted done" in line for line in game.kit("crashReporter").log)


def test_going_away_and_coming_back_reaches_sound_analytics_and_crash_reports(game):
    def observed():
        return game.is_sound_suspended(), game.kit("analytics").in_session, app_state(game)

    wait_for_first_screen(game)
    assert observed() == (False, True, "Foreground")
    game.set_state("inactive")
    assert observed() == (True, False, "Foreground")
    game.raise_event("lock")
    assert observed() == (True, False, "Background")
    game.set_state("active")
    assert observed() == (False, True, "Foreground")
    assert len(game.kit_calls("attribution", "MeasureSession")) == 2
    # The platform's own log has them whatever the game's log level.
    for line in ("applicationWillResignActive", "applicationWillEnterForeground", "applicationDidBecomeActive"):
        assert line in game.log


@pytest.mark.parametrize("public", [True, False])
def test_only_a_public_region_gets_custom_events(start_game, server, public):
    server.call("regions", patch={"Common": {"public": public}})
    game = start_game()
    open_intro(game)
    assert ("show_tap_to_play" in analytics_events(game)) == public


def test_the_installation_is_reported_once(game):
    assert "install" in analytics_events(game)
    game.kill()
    game.start()
    assert "install" not in analytics_events(game)


def test_the_platform_s_messages_reach_the_kits(start_game):
    game = start_game(launch=False)
    game.kit("push", badge=3)
    game.launch(payload={"goto": "showNews"})
    assert len(game.kit_calls("push", "TrackApplicationOpen")) == 1 and game.kit("push").badge == 0

    game.raise_event("push_token", "s3cret")
    assert game.kit("push").has_device_token
    assert game.raise_event("open_url", "tarvo://garage")
    assert not game.raise_event("open_url", "Tarvo://garage")
    game.raise_event("memory_warning")
    assert "Memory in use" in game.log and "s3cret" not in game.log
