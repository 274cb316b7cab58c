"""The tutorial's first battle: its results end on what it paid, and the garage shows that when the player is back."""
from harness.battle import into_the_first_battle
from harness.garage import enter_garage, wait_for_garage
from harness.results import figure, figures_at_rest

COMPLETE_TUTORIAL = 1150


def test_the_first_battle_pays_a_basic_account_what_its_results_end_on(game, server, device):
    enter_garage(game)
    before = server.call("player")["player"]
    wire = into_the_first_battle(game, server)
    server.call("arena_finish", winner=1)
    # The lesson shows the battle as a basic account's, 1000 credits and 200 experience, beside a premium account's
    # 1500 and 300; its button then shows the battle as a premium account's, which is what it paid.
    game.tap("btnGet")
    game.wait_for_text("Your account: Premium account", below="AccountInfo")
    game.wait_until(lambda: figures_at_rest(game), "the figures to come to rest")
    game.shot("results/first-battle")
    game.wait_until(lambda: any(command["arguments"][0] == 3 for command in wire.sent(COMPLETE_TUTORIAL)),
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
