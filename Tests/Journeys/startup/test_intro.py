"""The first screen of a new player."""
from harness.login import open_intro
from harness.startup import analytics_events


def test_the_hint_fades_in_and_then_pulses(game, device):
    open_intro(game)
    game.wait_for("TooltipLabel")
    alphas = []
    for _ in range(40):
        game.advance(0.25)
        alphas.append(game.find("TooltipLabel").text_color[3])
    pulse = alphas[20:]
    assert max(pulse) > 0.85 and 0.39 < min(pulse) < 0.55

    game.wait_until(lambda: game.find("TooltipLabel").text_color[3] < 0.6)
    game.advance(0.5)
    game.shot("startup/intro")


def test_the_back_key_asks_before_it_leaves_the_game(game):
    open_intro(game)
    game.back()
    game.tap(":ExitConfirmDlg/CancelButton")
    game.wait_gone(":ExitConfirmDlg")
    assert "stat_start_new_game" not in analytics_events(game)

    game.back()
    game.tap(":ExitConfirmDlg/OkButton")
    game.wait_for_exit()
