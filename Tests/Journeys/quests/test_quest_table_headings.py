"""The heading of a quest's vehicle table: it names its columns, and shows no vehicle of its own."""
from harness.garage import enter_garage
from harness.quests import COLUMN, open_description

TABLE = f"{COLUMN}/VoduvTable"


def test_the_columns_are_headed_by_their_names_over_rows_of_other_nations_and_classes(game, server, device):
    enter_garage(game)
    # Halmark's heavy vehicles, none of which is light or of another nation.
    server.call("quest", slot=0, id="heavy_metal")
    open_description(game, 0)
    # The new player owns none of them: every vehicle the quest takes, then.
    game.tap(f"{COLUMN}/Voduv/InHangar")
    game.wait_for(f"{TABLE}/TableCellVehicle")
    header = sorted(game.find_all(f"{TABLE}/:UIQuestTableHeaderColumn"), key=lambda found: found.x)
    assert [" ".join(game.texts(f"{TABLE}/{column.name}")) for column in header] == [
        "Nation", "Class", "Level", "Vehicle"]
    # A heading draws no picture that a row could show: no flag, class or level over the column's own.
    for column in header:
        shown = [part for part in game.tree(f"{TABLE}/{column.name}")[0].walk() if part.sprite and part.visible]
        assert all(part.name == "SortDirImage" for part in shown), (column.name, shown)
