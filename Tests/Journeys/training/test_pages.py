"""What the training's pages and its task panel show stands clear of the HUD below them, and holds its text."""
from harness.battle import drive_to, map_object
from harness.training import CONTENT, DIALOG, enter_training, tap_until_gone, task_is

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


def test_a_task_of_two_lines_stays_within_its_panel(game, server, device):
    enter_training(game, server)
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, INTRODUCTION)
    first = game.wait_for(f"{DIALOG}/task/descriptionText")
    assert "joypad" in first.text, first
    one_line = first.text_size[1]
    drive_to(game, server, map_object(game, "select01.sc2"), lambda: task_is(game, "Turn and drive on"))
    game.advance(1)
    panel, text = game.find(f"{DIALOG}/bg"), game.find(f"{DIALOG}/task/descriptionText")
    assert text.text_size[1] > 1.5 * one_line, ("two lines, where the first task's took one", text, one_line)
    assert text.text_size[1] <= text.height, (text.text_size, text.rect)
    assert text.y + text.height <= panel.y + panel.height, (text.rect, panel.rect)
    game.shot("training/two-lines")
