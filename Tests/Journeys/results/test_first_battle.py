"""The tutorial's first battle: its results end on what it paid, and the garage shows that when the player is back."""
from harness.garage import enter_garage, wait_for_garage
from harness.results import figure, figures_at_rest

COMPLETE_TUTORIAL = 1150


def test_the_first_battle_pays_a_basic_account_what_its_results_end_on(game, server, device):
    enter_garage(game)
    server.call("tutorial", lessons=2)  # the training battle and the turret
    game.restart()
    wait_for_garage(game)
    before = server.call("player")["player"]
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    game.wait_for("TutorialLayer/tapHookControl")
    game.wait_until(lambda: not game.find("mainControls/topPanel/battleButton").disabled, "the battle button")
    game.tap("mainControls/topPanel/battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in server.call("arena_report")["battle"]["calls"], "the battle to load")
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for("btnGet")
    game.advance(1)
    # The offer compares 1000 credits and 200 experience with a premium account's 1500 and 300; its button shows the
    # battle as a premium account's, which is what it paid.
    offer = "dialog/content/benefits/"
    assert game.text(offer + "creditsIncomePrem/creditsValuePrem/text") == "1 500" or \
        game.text(offer + "creditsIncomePrem/creditsValuePrem/text") == "1500"
    game.tap("btnGet")
    game.wait_for_text("Your account: Premium account", below="AccountInfo")
    game.wait_until(lambda: figures_at_rest(game), "the figures to come to rest")
    game.shot("results/first-battle")
    game.wait_until(lambda: any(command["arguments"][0] == 3 for command in
                                server.call("account_commands")["commands"] if command["id"] == COMPLETE_TUTORIAL),
                    "the lesson completed")
    game.tap("Header/menuButton")
    wait_for_garage(game)

    after = server.call("player")["player"]
    assert after["credits"] - before["credits"] == 1500, "nothing paid besides, the starter repairs for nothing"
    gained = {name: owned["xp"] - before["vehicles"][name]["xp"] for name, owned in after["vehicles"].items()
              if owned["xp"] != before["vehicles"][name]["xp"]}
    assert list(gained.values()) == [300]
    vehicle = next(iter(gained))
    game.wait_for(f"header/@{figure(after['credits'])}")
    game.wait_until(lambda: game.text("tankXp") == figure(after["vehicles"][vehicle]["xp"]), "the vehicle's experience")
