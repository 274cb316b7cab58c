"""The developer dialogs, which no button reaches: the options, the graphics, the battle map and a console."""
from harness.garage import enter_garage


def developer(game, name, **arguments):
    game.call("developer_dialog", name=name, **arguments)


def test_the_options_dialog_lists_the_groups_closed_and_cancel_closes_it(game, device):
    enter_garage(game)
    developer(game, "options")
    game.wait_for("optionsDialog")
    rows = game.wait_until(lambda: game.texts("optionsList"), "the rows")
    first = rows[0]
    assert game.find(f"optionsList/{first}").height == 45, "a group is a closed section of its own"
    game.shot("settings/developer_options")

    game.tap(f"optionsList/{first}")
    game.wait_until(lambda: len(game.texts("optionsList")) > len(rows), "the section's options")
    game.shot("settings/developer_options_open")
    game.tap("cancelButton")
    game.wait_gone("optionsDialog")


def test_the_graphics_level_shows_in_a_hint_for_three_seconds(game, device):
    enter_garage(game)
    developer(game, "graphics")
    game.wait_for("graphicsOptionsDialog")
    game.shot("settings/developer_graphics")

    # The row names the desktop's preset; the hint repeats it.
    level = lambda: [text for text in game.texts() if text.endswith(" graphics")]
    game.wait_until(lambda: level() == ["high graphics"], "the level row")
    game.tap("optionsList/Graphics level/valueBox")
    game.wait_until(lambda: level() == ["high graphics"] * 2, "the hint")
    game.advance(3.2)
    assert level() == ["high graphics"], "only the row itself still says it"
    game.tap("okButton")
    game.wait_gone("graphicsOptionsDialog")


def test_the_maps_list_begins_with_random_and_never_lists_the_tutorial(game, device):
    enter_garage(game)
    developer(game, "maps")
    game.wait_for("mapsListDialog")
    names = game.wait_until(lambda: game.texts("MapsList"), "the maps")
    assert names[0] == "Random map"
    assert "Proving Ground" not in names
    game.shot("settings/maps_list")
    game.tap("MapsList/pine_ridge")
    game.tap("OkButton")
    game.wait_gone("mapsListDialog")


def test_a_console_shows_the_newest_lines_at_its_end(game, device):
    enter_garage(game)
    developer(game, "console", lines=[f"line {number}" for number in range(40)])
    game.wait_for("consoleLog/line39")
    game.shot("settings/console")
