"""What a quest's conditions make of its page: the vehicles it takes and the progress it shows."""
import pytest

from harness.garage import enter_garage, wait_until_idle
from harness.quests import COLUMN, open_description

TABLE = f"{COLUMN}/VoduvTable"


def every_vehicle(game):
    """The vehicles' own names (without their designations) in the table, with the box cleared."""
    box = f"{COLUMN}/Voduv/InHangar"
    assert game.find(box).frame == 1, "owned vehicles only, at first"
    game.tap(box)
    game.wait_until(lambda: game.find(box).frame == 0, "the box cleared")
    game.advance(0.1)
    return {found.text.split()[-1] for found in game.find_all(f"{TABLE}/TableCellVehicle/Caption")}


@pytest.mark.parametrize("quest, vehicles", [
    # Two descriptions at once: Halmark, and heavy of level 5 or 6.
    ("heavy_metal", {"Anvil", "Crucible"}),
    ("old_friends", {"Siskin", "Rivet", "Tenderfoot"}),
])
def test_the_table_lists_exactly_the_vehicles_the_conditions_name(game, server, device, quest, vehicles):
    enter_garage(game)
    server.call("quest", slot=0, id=quest)
    open_description(game, 0)
    assert every_vehicle(game) == vehicles
    game.shot(f"quests/conditions-{quest}")


def test_levels_and_nations_narrow_the_table(game, server, device):
    enter_garage(game)
    server.call("quest", slot=0, id="young_guns")
    server.call("quest", slot=1, id="homeland")
    open_description(game, 0)
    every_vehicle(game)
    levels = {found.frame + 1 for found in game.find_all(f"{TABLE}/TableCellLevel/Image")}
    assert levels == {1, 2, 3}

    game.back()
    game.wait_gone("QuestDescription")
    wait_until_idle(game)
    game.tap("Content/Quests/Quest1")
    game.wait_for("QuestDescription")
    names = every_vehicle(game)
    assert {"Siskin", "Tenderfoot"} <= names and not names & {"Rivet", "Anvil"}, "Dravonia and Westmere only"


@pytest.mark.parametrize("quest, counters, shown", [
    ("surgeon", {"critTankman": 1}, "1 / 4"),
    # The upper limit on battles is no goal: only the kills count.
    ("sprint", {"vehicleKills": 2, "battlesCount": 1}, "2 / 3"),
    ("open_road", {}, None),
])
def test_the_progress_counts_the_goal_and_nothing_else(game, server, device, quest, counters, shown):
    enter_garage(game)
    server.call("quest", slot=0, id=quest)
    if counters:
        server.call("quest_counters", slot=0, counters=counters)
    open_description(game, 0)
    if shown is None:
        assert not game.is_visible(f"{COLUMN}/Progress")
    else:
        game.wait_until(lambda: game.text(f"{COLUMN}/Progress/Value") == shown, shown)
