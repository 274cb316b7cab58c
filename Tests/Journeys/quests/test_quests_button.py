"""The garage's quests button counts the quest slots' news that the player has not seen."""
from harness.garage import enter_garage

BADGE = "questsButton/Indicator"

MORE_QUESTS = ["school_run", "veteran_eye", "tank_hunter", "medium_rare", "long_shot", "plain_sailing", "grand_tour",
               "crack_shot", "light_touch", "iron_wall"]


def badge(game):
    return game.text(BADGE) if game.is_visible(BADGE) else ""


def settle(game, server, credits):
    """Until the server's changes so far have reached the game: they arrive in order, the money last."""
    server.call("player", credits=credits)
    game.wait_for_text(f"{credits:,}".replace(",", " "), below="header")


def test_new_quests_count_progress_does_not_and_the_count_stops_at_nine(game, server, device):
    enter_garage(game)
    # The first three quests of a new account are news too.
    settle(game, server, 123_456)
    assert badge(game) == "3"

    server.call("quest_counters", slot=2, counters={"xp": 10})
    server.call("quest", slot=0, id="school_run")
    server.call("quest", slot=1, id="veteran_eye")
    settle(game, server, 123_457)
    assert badge(game) == "5"
    game.shot("quests/button")

    for quest in MORE_QUESTS[2:]:
        server.call("quest", slot=0, id=quest)
    settle(game, server, 123_458)
    assert badge(game) == "9"
