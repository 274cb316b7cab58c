"""A battle that the player leaves goes on without him, and its results find him in the garage when it ends."""
from harness.battle import leave_battle, player, report
from harness.garage import CAROUSEL, enter_garage, open_menu, select_vehicle, wait_for_garage
from harness.results import figure, figures_at_rest

BATTLE = 3
# How long a notice stands in the garage, as the options ship. The journeys that tap one hold the game from the
# battle's end to the tap, so that only their own steps spend that time.
WAIT_TIME = 4


def siskin_cell(game):
    """The visible parts of the vehicle's cell in the carousel, by name."""
    cell = next(cell for cell in game.tree(f"{CAROUSEL}/:UIHangarTankCell")
                if any(part.name == "name" and part.text == "Siskin" for part in cell.walk()))
    return {part.name: part for part in cell.walk()}


def leave_the_battle_once_ready(game, server):
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle")
    leave_battle(game)


def test_a_battle_left_midway_tells_its_results_in_the_garage_whose_figures_follow_at_once(game, server, device):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=30)
    enter_garage(game, "Veteran")
    select_vehicle(game, "Siskin")
    before = server.call("player")["player"]
    leave_the_battle_once_ready(game, server)
    wait_for_garage(game)
    game.wait_for(f"header/@{figure(before['credits'])}")
    assert game.text("tankXp") == figure(before["vehicles"]["Siskin"]["xp"])
    assert siskin_cell(game)["label"].text == "x2", "the day's first victory is still to come"

    # Long after the player left, the vehicle that he left behind is destroyed and the battle won without him.
    assert server.call("arena_finish_left", winner=1, destroy=True)["battles"] == 1
    game.wait_until(lambda: game.is_visible("BattleResults") and game.find("BattleResults").y >= 0,
                    "the results' panel")
    after = server.call("player")["player"]
    earned = after["credits"] - before["credits"]
    assert earned > 0 and figure(earned) in game.texts("BattleResults/Content")
    # What the battle brought shows at once, with no restart: the money, the vehicle's experience, and its daily
    # bonus spent on the victory.
    game.wait_for(f"header/@{figure(after['credits'])}")
    game.wait_until(lambda: game.text("tankXp") == figure(after["vehicles"]["Siskin"]["xp"]), "the vehicle's experience")
    assert after["vehicles"]["Siskin"]["xp"] > before["vehicles"]["Siskin"]["xp"]
    game.wait_until(lambda: "label" not in siskin_cell(game), "the daily bonus spent")
    game.shot("results/left-battle-garage")

    open_menu(game)
    game.tap("hangarMenu/@News", force=True)
    game.wait_for_screen("NewsScreen")
    game.tap("tabs/notifications")
    game.wait_for("Notification0/IncomeCredits")
    assert game.text("Notification0/IncomeCredits") == figure(earned)
    assert game.text("Notification0/Result") == "Victory!"
    # The day's first victory with the vehicle doubled what it earned.
    assert game.text("Notification0/XpX2") == "x2 experience"
    assert game.text("Notification0/IncomeXp") == figure(after["vehicles"]["Siskin"]["xp"] - before["vehicles"]["Siskin"]["xp"])
    game.tap("Notification0")
    game.wait_for_screen("BattleResultsScreen")
    # He left it whole, and has had it back since.
    game.wait_for_text("Survived", below="PersonalPage/StatusText")
    game.wait_until(lambda: figures_at_rest(game), "the figures to come to rest")
    game.shot("results/left-battle-results")


def test_the_shell_fired_in_a_battle_left_midway_is_loaded_again_when_its_results_come(game, server, device):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=3, countdown=0, team=1)
    enter_garage(game)
    before = server.call("player")["player"]
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to begin")
    bot = next(v for v in report(server)["vehicles"] if v["bot"])
    server.call("arena_vehicle", action="freeze", vehicle=bot["id"])

    # One shell fired by the fire button, and the battle left by the menu.
    def fired():
        if player(server)["shots"] > 0:
            return True
        game.tap("HUDLayer/rightShoot", force=True)
        game.advance(0.5)
        return player(server)["shots"] > 0

    game.wait_until(fired, "a shell fired")
    leave_battle(game)
    wait_for_garage(game)
    left = server.call("player")["player"]
    name, = (name for name, vehicle in left["vehicles"].items() if vehicle["shells"] != before["vehicles"][name]["shells"])
    carried, kept = before["vehicles"][name]["shells"], left["vehicles"][name]["shells"]
    assert sum(count for _, count in carried) - sum(count for _, count in kept) == 1, (carried, kept)
    game.wait_for(f"header/@{figure(left['credits'])}")

    # When the battle ends without him, its results load the shell again and say what it cost; the garage's credits
    # change by the results' total.
    with game.held():
        assert server.call("arena_finish_left", winner=2)["battles"] == 1
        game.wait_until(lambda: game.is_visible("BattleResults") and game.find("BattleResults").y >= 0,
                        "the results' panel")
        after = server.call("player")["player"]
        assert after["vehicles"][name]["shells"] == carried, "its shells loaded again"
        game.wait_for(f"header/@{figure(after['credits'])}")
        game.tap("BattleResults/DetailsButton")
    game.wait_for_screen("BattleResultsScreen")
    game.tap("Tabs/Details")
    game.tap("DetailsTabs/Credits")
    game.wait_for("CreditsPage/AutoLoad/Credit/WithoutPrem/Value")

    def amount(row):
        return int(game.text(f"CreditsPage/{row}/WithoutPrem/Value").replace(" ", ""))

    assert -amount("AutoLoad/Credit") > 0
    assert after["credits"] - left["credits"] == amount("Total/Credit")
    game.shot("results/left-battle-credits")


def test_details_on_the_garage_banner_of_a_battle_left_early_open_its_results(game, server, device):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=30)
    enter_garage(game, "Veteran")
    leave_the_battle_once_ready(game, server)
    # The battle ends while the garage comes back, out of it and held from then to the press on the banner.
    with game.held():
        game.wait_until(lambda: server.call("arena_finish_left", winner=1, destroy=True)["battles"] == 1,
                        "the battle to end without him")
        wait_for_garage(game)
        game.wait_until(lambda: game.is_visible("BattleResults/DetailsButton") and game.find("BattleResults").y >= 0,
                        "the results' banner with its details")
        game.shot("results/left-battle-banner")
        # Details pressed as the banner's time runs out: it is let go on Details, which opens the battle's results,
        # rather than the banner leaving under the finger and the next tap reaching the header's Shop below.
        game.tap("BattleResults/DetailsButton", hold=WAIT_TIME + 1)
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Victory!", below="PersonalPage/ResultText")
