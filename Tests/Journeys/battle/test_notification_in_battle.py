"""A notification tapped on the way into a battle does not pull the player out of it, and is not lost either: it
opens its screen once the player is back in the garage."""
from harness.battle import report
from harness.garage import enter_garage


def test_a_notification_tapped_on_the_way_into_a_battle_opens_its_screen_after_it(game, server):
    server.call("news", items=[{"slug": "patch", "title": "Patch notes", "text": "Tanks are faster now.",
                                "minutes_ago": 5}])
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    # The phone shows the notification while the game is behind it; the game comes back once the battle shows.
    game.set_state("inactive")
    game.raise_event("push", {"goto": "showNews", "slug": "patch"})
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to be shown")
    game.set_state("active")
    game.advance(1)
    assert game.screen == "BattleScreen"
    assert "leaveArena" not in report(server)["calls"]

    game.back()
    game.tap("GameMenuUI/exitButton")
    game.wait_for_text("Leave the battle?")
    game.tap("OkButton")
    game.wait_for_screen("NewsScreen")
    game.wait_for_text("Patch notes")
