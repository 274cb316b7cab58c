"""A quest's page: its vehicles, the way to each of them, and the day's skip."""
from harness.garage import Wire, enter_garage, wait_until_idle
from harness.quests import COLUMN, open_description

SKIP = 124
SWAP_QUESTION = "Swap this quest for another? Its progress will be lost. You can do this once a day."


def test_the_page_lists_owned_vehicles_first_and_skips_once(game, server, device):
    enter_garage(game)
    server.call("quest", slot=0, id="plain_sailing")
    open_description(game, 0)
    assert "Plain Sailing" in game.texts("Header")
    assert game.texts("Reward/Content") == ["Reward:", "10 000"], "five battles are paid for"
    # A quest without vehicle conditions takes every vehicle; the caption counts the owned ones and all.
    owned = len(server.call("player")["player"]["vehicles"])
    matched, _, total = game.text(f"{COLUMN}/Voduv/InHangarCaptionMatch").split()[:3]
    assert int(matched) == owned and int(total) > owned
    game.shot("quests/description")

    wire = Wire(game)
    game.tap("SkipButton")
    game.wait_for_text(SWAP_QUESTION)
    game.shot("quests/description-skip")
    game.tap(":WarningDialog/OkButton")
    skip = wire.wait_for(SKIP)
    assert skip["arguments"][1:] == [0, 0], "slot 0"
    game.wait_gone("QuestDescription")
    wait_until_idle(game)

    game.advance(3)
    game.tap("Content/Quests/Quest1")
    game.wait_for("QuestDescription")
    assert not game.is_visible("SkipButton")


def test_a_swap_says_that_the_quest_s_progress_is_lost_as_it_then_is(game, server, device):
    enter_garage(game)
    server.call("quest", slot=0, id="sprint")
    server.call("quest_counters", slot=0, counters={"vehicleKills": 2})
    open_description(game, 0)
    game.wait_until(lambda: game.text(f"{COLUMN}/Progress/Value") == "2 / 3", "the quest's progress")
    game.tap("SkipButton")
    game.wait_for_text(SWAP_QUESTION)
    game.tap(":WarningDialog/OkButton")
    game.wait_gone("QuestDescription")
    wait_until_idle(game)

    # The quest dealt in its place starts from nothing, as the question said.
    game.advance(3)
    assert "Sprint" not in game.texts("Content/Quests")
    card = game.texts("Content/Quests/Quest0")
    assert card[-1].startswith("0 / "), card


def test_the_table_sorts_by_a_pressed_column_and_the_box_shows_every_vehicle(game, server, device):
    enter_garage(game)
    server.call("quest", slot=0, id="plain_sailing")
    open_description(game, 0)
    table = f"{COLUMN}/VoduvTable"
    owned_rows = len(game.find_all(f"{table}/TableCellVehicle"))
    game.tap(f"{COLUMN}/Voduv/InHangar")
    game.wait_until(lambda: len(game.find_all(f"{table}/TableCellVehicle")) > owned_rows, "every vehicle")

    def names():
        return [found.text for found in sorted(game.find_all(f"{table}/TableCellVehicle/Caption"), key=lambda c: c.y)]

    def levels():
        return [found.frame for found in sorted(game.find_all(f"{table}/TableCellLevel/Image"), key=lambda c: c.y)]

    header = [found for found in game.find_all(f"{table}/:UIQuestTableHeaderColumn")]
    by_x = sorted(header, key=lambda found: found.x)
    game.tap(f"{table}/{by_x[2].name}")
    game.advance(1)  # or the next tap would make a double tap of it
    first = levels()
    assert first == sorted(first) and len(set(first)) > 1, "ascending at first"
    assert [round(part, 6) for part in game.find(f"{table}/{by_x[2].name}").color] == [0.627451, 0.733333, 0.815686, 1]
    game.tap(f"{table}/{by_x[2].name}")
    game.advance(1)  # or the next tap would make a double tap of it
    assert levels() == sorted(first, reverse=True)

    game.tap(f"{table}/{by_x[3].name}")
    game.advance(1)  # or the next tap would make a double tap of it
    once = names()
    game.tap(f"{table}/{by_x[3].name}")
    game.advance(1)  # or the next tap would make a double tap of it
    assert names() == list(reversed(once)) and len(once) > owned_rows
    # The word on the light plate of the sorting column reads dark, as the icons do.
    assert game.find(f"{table}/{by_x[3].name}/caption").text_color == [0, 0, 0, 0.75]
    game.shot("quests/description-sorted")
