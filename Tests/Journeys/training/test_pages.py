"""What the training's pages and its task panel show stands clear of the HUD below them, and holds its text."""
from harness.training import CONTENT, enter_training, tap_until_gone

INTRODUCTION = f"{CONTENT}/tutorialControlIntroduction"


def overlap(one, other):
    return (one.x < other.x + other.width and other.x < one.x + one.width and one.y < other.y + other.height and
            other.y < one.y + one.height)


def drawn_texts(game, path):
    """The controls below a place that show a text, as drawn."""
    return [control for root in game.tree(path) for control in root.walk() if control.text]


def test_the_prompt_to_tap_on_a_control_s_page_leaves_the_speed_and_the_health_in_view(game, server, device):
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    prompt = game.wait_for(f"{INTRODUCTION}/tapToContinue")
    below = drawn_texts(game, "HUDLayer/UIBottomHud")
    assert any("km/h" in control.text for control in below), below
    covered = [control for control in below if overlap(prompt, control)]
    assert not covered, (prompt, covered)
    # Nor does it lie over the control that the page shows, enlarged, as it glides to its place, or once it is there.
    for _ in range(8):
        game.advance(0.5)
        joypad = game.find("HUDLayer/joypadAn")
        assert not overlap(game.find(f"{INTRODUCTION}/tapToContinue"), joypad), joypad
    game.shot("training/control-introduction")
    tap_until_gone(game, INTRODUCTION)
