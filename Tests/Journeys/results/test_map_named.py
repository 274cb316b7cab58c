"""The results of a battle name the map that it was fought on: on the garage's banner and in the news, after a battle
on each of the random battles' maps."""
from harness.battle import leave_battle, report
from harness.garage import enter_garage, open_menu, wait_for_garage

MAPS = [("salt_flats", "Salt Flats"), ("pine_ridge", "Pine Ridge"), ("old_foundry", "Old Foundry")]


def test_the_banner_and_the_news_name_the_map_of_each_battle(game, server, device):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Veteran")
    for key, name in MAPS:
        server.call("arena", map=key, seed=7, countdown=30)
        game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
        game.tap("battleButton")
        game.wait_for_screen("BattleScreen")
        game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to load")
        assert report(server)["map"] == key
        leave_battle(game)
        wait_for_garage(game)
        # The battle goes on without the player, and its results find him in the garage. The game is held from its
        # end to the last look at the banner, so that the banner stands through the looks for as long as it ships to.
        with game.held():
            assert server.call("arena_finish_left", winner=1)["battles"] == 1
            game.wait_until(lambda: game.is_visible("BattleResults") and game.find("BattleResults").y >= 0,
                            "the results' banner")
            game.wait_for_text(name, below="BattleResults")
            others = [other for _, other in MAPS if other != name]
            assert not any(other in text for text in game.texts("BattleResults") for other in others)
            game.shot(f"results/map-named-banner-{key}")

        open_menu(game)
        game.tap("hangarMenu/@News", force=True)
        game.wait_for_screen("NewsScreen")
        game.tap("tabs/notifications")
        game.wait_for("Notification0/Result")
        game.wait_for_text(name, below="Notification0")
        assert not any(other in text for text in game.texts("Notification0") for other in others)
        game.shot(f"results/map-named-news-{key}")
        game.back()
        wait_for_garage(game)
