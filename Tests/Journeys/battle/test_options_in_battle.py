"""What the battle makes of options changed while it runs, and of what the garage set before it."""
import pathlib

from harness.garage import enter_garage, select_vehicle, wait_for_garage

ROOT = pathlib.Path(__file__).resolve().parents[3]


def calls(server):
    return server.call("arena_report")["battle"]["calls"]


def enter_random_battle(game, server, nickname="Veteran"):
    """From the login, or with no nickname from the garage, into a battle that waits half a minute to begin."""
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=30)
    if nickname:
        enter_garage(game, nickname)
        select_vehicle(game, "Siskin")
    game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in calls(server), "the battle to be shown")


def scroll_to(game, name):
    """Drags the developer options' list up until the row is on the screen."""
    for _ in range(40):
        found = [row for row in game.find_all(f"optionsList/{name}") if row.visible]
        if found:
            return found[0]
        box = game.find("optionsList")
        game.drag((box.centre[0], box.y + box.height * 0.8), by=(0, -box.height * 0.5), seconds=0.3, rest=0.3)
    raise AssertionError(f"no row {name} in the developer options")


def open_section(game, name):
    game.tap(scroll_to(game, name).centre)


def test_a_hand_layout_chosen_from_the_battle_menu_moves_the_controls_at_once(game, server):
    enter_random_battle(game, server)
    # Right-handed, the joypad's strip at the left is no place to turn the view from.
    layer = game.wait_for("InputLayer")
    assert layer.x > 0
    game.back()
    game.tap("GameMenuUI/playerOptionsButton")
    game.wait_for("PlayerOptionsDialog")
    game.tap("Layout/buttonPrevious")
    game.wait_for_text("Left-handed", below="Layout")
    game.back()
    game.wait_gone("PlayerOptionsDialog")
    # The strip moves to the right: the view turns from the left edge on.
    game.wait_until(lambda: game.find("InputLayer").x == 0, "the view's area to follow the layout")
    assert game.find("InputLayer").width == layer.width


def test_the_developer_options_dialog_reaches_the_battle(game, server):
    enter_random_battle(game, server)
    game.touch("down", (600, 300))
    game.touch("up", (600, 300))
    game.advance(0.2)
    assert not game.find_all("touchHighlight"), "no marks while the switch is off"

    game.call("developer_dialog", name="options")
    game.wait_for("optionsDialog")
    open_section(game, "General - Global")
    switch = scroll_to(game, "General.Highlight touches/checkBox")
    assert switch.frame == 0
    game.tap(switch.centre)
    game.wait_until(lambda: game.find("optionsList/General.Highlight touches/checkBox").frame == 1, "the switch to be on")
    game.tap("optionsDialog/okButton")
    game.wait_gone("optionsDialog")

    game.touch("down", (600, 300))
    try:
        game.wait_for("touchHighlight")
    finally:
        game.touch("up", (600, 300))
    game.wait_gone("touchHighlight")


def test_vehicles_are_drawn_at_the_battles_quality_after_the_garage_and_at_the_garages_after_the_battle(start_game,
                                                                                                         server):
    # The medium preset gives the vehicles of the garage a finer quality than those of a battle.
    options = (ROOT / "Data/optionsTablet.yaml").read_text()
    medium = options.replace("        value3: {string: High}\n        selected: {int32: 0}",
                             "        value3: {string: High}\n        selected: {int32: 2}")
    assert medium != options
    game = start_game(files={"optionsTablet.yaml": medium})
    enter_random_battle(game, server)
    assert game.call("material_quality", group="Tank") == "MEDIUM"
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
    assert game.call("material_quality", group="Tank") == "HIGH", "the garage's own"
    # A second battle, after the garage, is drawn at the battle's quality again.
    enter_random_battle(game, server, nickname=None)
    assert game.call("material_quality", group="Tank") == "MEDIUM"
