"""A battle fought to its end moves the slot quests on, and its results tell of the enemy that the player spotted."""
import math

import pytest

from harness.battle import fires, player, report, vehicle
from harness.garage import CAROUSEL, enter_garage, select_vehicle, wait_for_garage, wait_until_idle
from harness.program import PATIENCE
from harness.results import figures_at_rest

BATTLE = 3
OVERLAY = ":UIBattleResultsQuests"
CARDS = "Content/Quests"


def test_the_quests_move_on_and_the_efficiency_tab_tells_of_the_spotted_enemy(game, server, device):
    bot, me, _ = _one_against_one(game, server)
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + 60 * math.sin(me["yaw"]),
                z=z + 60 * math.cos(me["yaw"]), yaw=me["yaw"] + math.pi / 2)
    game.wait_until(lambda: vehicle(server, bot["name"])["spotted_by"] == me["id"], "the player to spot the enemy")

    # The player's hits as the server counts them; the kill of the last enemy wins the battle. The veteran's first
    # quest had two of its three kills, and pays 15 000 credits; the second had 900 of its 2 500 points of damage.
    damage = min(120, vehicle(server, bot["name"])["health"] - 1)
    server.call("arena_vehicle", action="damage", vehicle=bot["id"], points=damage, by=me["id"])
    server.call("arena_vehicle", action="kill", vehicle=bot["id"], by=me["id"])
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for(OVERLAY)
    game.wait_gone(OVERLAY)
    assert game.is_visible("ScrollableMedalContainer/QuestsButton"), "the completed quest's bag"
    game.wait_until(lambda: figures_at_rest(game), "the figures to come to rest")
    game.shot("results/fought-personal")

    game.tap("Tabs/Details")
    game.wait_until(lambda: game.text("StatisticsPage/Spotted/Value") == "1", "one enemy spotted")
    game.tap("DetailsTabs/Efficiency")
    game.wait_for_text(bot["name"], below="EfficiencyPage/VehicleList")
    game.wait_for_text(str(damage), below="DamagePanel/DamageDealt")
    assert game.is_visible("SpotPanel")
    assert game.is_visible("EfficiencyPage/VehicleList/Spotted"), "the row's mark"
    game.shot("results/fought-efficiency")
    game.tap("DetailsTabs/Credits")
    game.wait_for_text("15 000", below="CreditsPage/Quests")

    game.back()
    wait_for_garage(game)
    game.tap("questsButton", force=True)
    game.wait_for_screen("QuestsScreen")
    wait_until_idle(game)
    progress = f"{900 + damage:,} / 2,500".replace(",", " ")
    game.wait_until(lambda: progress in game.texts(f"{CARDS}/Quest1"), "the damage counted")
    game.wait_until(lambda: game.is_visible(f"{CARDS}/Quest0/Status"), "the first quest completed")
    game.shot("quests/after-battle")


def test_the_figures_tab_counts_the_shells_fired_in_the_battle(game, server, device):
    bot, me, _ = _one_against_one(game, server)
    x, _, z = me["position"]
    # Broadside on, close before the player's gun, wherever the turret points.
    aim = me["yaw"] + me["turret_yaw"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + 25 * math.sin(aim),
                z=z + 25 * math.cos(aim), yaw=aim + math.pi / 2)
    server.call("arena_vehicle", action="reload", vehicle=me["id"], seconds=0.5)

    # Until three shells have struck. The gun follows the player's view, which comes round some seconds into the
    # battle and may then lift the shells over the enemy: a shell that misses is fired, and counted, all the same.
    def struck_three_times():
        if player(server)["hits"] < 3 and fires(server, me["id"]):
            game.advance(0.5)
        return player(server)["hits"] >= 3

    game.wait_until(struck_three_times, "three shells to strike the enemy")
    shots, damage = player(server)["shots"], player(server)["damage"]
    assert player(server)["hits"] == 3
    assert damage > 0, "the shells went through the enemy's side"
    server.call("arena_vehicle", action="kill", vehicle=bot["id"], by=me["id"])
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for(OVERLAY)
    game.wait_gone(OVERLAY)

    game.tap("Tabs/Details")
    game.wait_until(lambda: game.text("StatisticsPage/Shots/Value") == str(shots), "the shells fired")
    hits, pierced = (int(n) for n in game.text("StatisticsPage/HitsAndPierced/Value").split("/"))
    assert hits == 3 and 0 < pierced <= hits
    assert game.text("StatisticsPage/DamagedAndKills/Value") == "1/1"
    assert game.text("StatisticsPage/DamageDealt/Value") == f"{damage:,}".replace(",", " ")
    assert game.text("StatisticsPage/ShotsReceived/Value") == "0"
    assert game.text("StatisticsPage/TeamDamageDealt/Value") == "0/0"
    game.shot("results/fought-figures")


ENGINE = 128
REPAIR_KIT_KINDS = (4, 5)


@pytest.mark.parametrize("premium", [False, True], ids=["standard", "premium"])
def test_the_credits_tab_tells_what_the_wreck_cost_and_the_garage_is_paid_the_total(game, server, device, premium):
    # A vehicle above the first level, whose repair costs something.
    bot, me, before = _one_against_one(game, server, "Goshawk", premium)
    paid = "WithPrem" if premium else "WithoutPrem"
    fought = before["selected"]
    # Two shells fired, the repair kit used on the engine, and the vehicle destroyed.
    server.call("arena_vehicle", action="reload", vehicle=me["id"], seconds=0.5)
    for fired in range(1, 3):
        game.wait_until(lambda: fires(server, me["id"]), "the gun to be loaded")
        game.wait_until(lambda: player(server)["shots"] == fired, "the shell fired")
    server.call("arena_vehicle", action="module", extra=ENGINE, state="damaged")
    game.wait_for(f"devicePanel/extra{ENGINE}")
    game.key("1")
    game.wait_until(lambda: any(call.startswith("vehicle_changeSetting 16 ") and
                                int(call.split()[-1]) & 0xFFFF in REPAIR_KIT_KINDS
                                for call in report(server)["calls"]), "the repair kit used")
    server.call("arena_vehicle", action="kill", by=bot["id"])
    game.wait_for_screen("BattleResultsScreen")
    game.tap("Tabs/Details")
    game.tap("DetailsTabs/Credits")
    game.wait_for("CreditsPage/AutoRepair/WithoutPrem/Value")

    def amount(page, row):
        return int(game.text(f"{page}/{row}/{paid}/Value").replace(" ", ""))

    def cost(row):
        return -amount("CreditsPage", row)

    after = server.call("player")["player"]
    assert after["vehicles"][fought]["damage"] == 0, "repaired, as the vehicle's settings ask"
    assert after["vehicles"][fought]["shells"] == before["vehicles"][fought]["shells"], "its shells loaded again"
    assert after["vehicles"][fought]["equipment"] == before["vehicles"][fought]["equipment"], "its kit bought again"
    assert cost("AutoRepair") > 0 and cost("AutoLoad/Credit") > 0 and cost("AutoEquip") > 0
    assert after["credits"] - before["credits"] == amount("CreditsPage", "Total/Credit")
    game.shot(f"results/fought-credits-{'premium' if premium else 'standard'}")
    game.tap("DetailsTabs/Experience")
    game.wait_for("ExperiencePage/Total/Vehicle")
    assert after["vehicles"][fought]["xp"] - before["vehicles"][fought]["xp"] == amount("ExperiencePage",
                                                                                       "Total/Vehicle")
    game.shot(f"results/fought-experience-{'premium' if premium else 'standard'}")


def _one_against_one(game, server, vehicle_name=None, premium=False):
    """Into a battle of the veteran against one bot, which stands still: nobody but the player can spot it or hit it.
    The bot's record and the player's, as the server has them then, and the player's account before the battle, with
    the name of the vehicle taken into it as "selected"."""
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=3, countdown=0, results=2, team=1)
    enter_garage(game, "Veteran")
    if vehicle_name:
        select_vehicle(game, vehicle_name)
    if premium:
        server.call("player", premium_seconds=3600)
        game.wait_for_text("Premium: 1 h", below="header")
    account = server.call("player")["player"]
    cells = [{part.name: part for part in cell.walk()} for cell in game.tree(f"{CAROUSEL}/:UIHangarTankCell")]
    account["selected"] = next(parts["name"].text for parts in cells if "selection" in parts)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)
    bot = next(v for v in report(server)["vehicles"] if v["bot"])
    server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    return bot, player(server), account
