"""The player's profile: the summary, the medals, the statistics and each vehicle's record."""
from harness.battle import fight_battle, place_before, player, report, shoot_until_dead, tap_battle_button
from harness.garage import Wire, enter_garage, open_menu, wait_for_garage, wait_until_idle

VEHICLE_RECORD = 505


def open_profile(game):
    open_menu(game)
    game.tap("menuList/@Service record", force=True)
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)


def figure(game, name, tab="tabBrief"):
    return game.text(f"{tab}/stats/{name}/value")


def test_the_summary_shows_the_players_own_figures(game, server, device):
    enter_garage(game, "Rookie")
    server.call("record", clear=True, values={"battlesCount": 7, "wins": 3, "xp": 7001, "maxXP": 1650, "damageDealt": 2450,
                                  "shots": 40, "hits": 29, "maxFrags": 2})
    open_profile(game)
    game.wait_until(lambda: figure(game, "battlesCount") == "7", "the record")
    assert figure(game, "wins") == "42.86%"
    assert figure(game, "averageXP") == "1 001"
    assert figure(game, "maxXP") == "1 650"
    assert figure(game, "averageDamage") == "350"
    assert figure(game, "hits") == "72.50%"
    assert game.is_visible("battleMedals/noMedalsLabel")
    assert not game.is_visible("comingSoonMedals/noneNearLabel"), "the damage dealt brings a medal within reach"
    assert not game.is_visible("PlayerInfo")
    game.shot("profile/brief")


def number(game, name):
    return int("".join(c for c in figure(game, name) if c.isdigit()))


def test_the_record_holds_what_the_battles_fought(game, server, device):
    """Two battles on the development server: one fought to the enemy's end, one ended as soon as it began."""
    enter_garage(game, "Rookie")
    server.call("record", clear=True, values={})
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=3, countdown=3, results=2, team=1)
    tap_battle_button(game)
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to begin")
    enemy = next(v for v in report(server)["vehicles"] if v["bot"])
    server.call("arena_vehicle", action="freeze", vehicle=enemy["id"])
    place_before(server, player(server), enemy, 60)
    shoot_until_dead(game, server, enemy["name"])
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
    fight_battle(game, server)
    # Two victories, and the player is asked once whether he would hear of bonuses.
    game.tap("PushNotificationsOfferDialog/CancelButton")
    game.wait_gone("PushNotificationsOfferDialog")

    open_profile(game)
    game.wait_until(lambda: figure(game, "battlesCount") == "2", "the record of both battles")
    assert number(game, "maxXP") >= number(game, "averageXP") > 0
    assert number(game, "averageDamage") > 0, "the enemy was shot to its end"
    assert number(game, "maxFrags") == 1
    hits = float(figure(game, "hits").rstrip("%"))
    assert 0 < hits <= 100
    game.shot("profile/fought")


def test_the_veterans_best_battles_match_the_record_and_its_medals(game, server, device):
    enter_garage(game, "Veteran")
    open_profile(game)
    game.wait_until(lambda: figure(game, "battlesCount") == "1 016", "the record")
    assert number(game, "maxXP") >= number(game, "averageXP") > 0
    assert number(game, "maxFrags") >= 4, "the veteran's medals for destroying four in a battle"
    game.shot("profile/veteran")


NINE_MEDALS = ["warrior", "invader", "sniper", "defender", "steelwall", "supporter", "scout", "evileye", "firstBlood"]


def test_medals_stand_in_a_grid_and_the_groups_open_one_by_one(game, server, device):
    enter_garage(game, "Rookie")
    server.call("record", clear=True, values={"battlesCount": 1, **{name: 1 for name in NINE_MEDALS}})
    open_profile(game)
    game.wait_gone("battleMedals/noMedalsLabel")
    game.tap("tabs/medals")
    game.wait_for("medalsView/container/Medal8")

    view = game.find("tabMedals/medalsView")
    columns = int(view.width // 170)
    gap = (view.width - 170 * columns) / (columns + 1)
    places = [game.find(f"medalsView/container/Medal{i}") for i in range(9)]
    assert [round(item.x - view.x, 1) for item in places[:columns]] == [
        round(gap + i * (170 + gap), 1) for i in range(columns)]
    rows = sorted({item.y - view.y for item in places})
    assert rows == [190 * row for row in range((9 + columns - 1) // columns)]
    assert game.find("medalsView/container").height == 190 * len(rows)
    game.shot("profile/medals")

    game.tap("tabMedals/switch")
    game.wait_for("medalsGroups/PROFILE_BATTLE_HERO")
    headers = [control for control in game.find_all("medalsGroups/:UIAchievementGroupHeader")]
    assert len(headers) == 6
    assert game.text("PROFILE_BATTLE_HERO/Count") == "8/8"
    game.tap("medalsGroups/PROFILE_COMMEMORATIVE_ACHIEVEMENTS")
    game.wait_for("medalsGroups/container")
    assert game.find("PROFILE_COMMEMORATIVE_ACHIEVEMENTS/Arrow").frame == 8
    game.shot("profile/medals_groups")


def test_statistics_and_histograms(game, server, device):
    enter_garage(game, "Veteran")
    server.call("record", values={"battlesCount": 10, "survivedBattles": 10, "frags": 20})
    open_profile(game)
    game.tap("tabs/stats")
    game.wait_until(lambda: figure(game, "destructionCoeff", "tabStats") == "20.00", "the record")
    assert figure(game, "avgDestroyedVehicles", "tabStats") == "2.00"
    assert len(game.find_all("histograms/type/bars/:UITankHistogramBar")) == 4
    assert len(game.find_all("histograms/level/bars/:UITankHistogramBar")) == 10
    game.shot("profile/statistics")


def test_vehicles_sort_by_battles_and_show_their_own_record(game, server, device):
    enter_garage(game, "Rookie")
    # Siskin's whole record is kept; the other two have only their lines in the account's summary.
    server.call("record", vehicles={"Rivet": {"battles": 4, "wins": 1, "xp": 400},
                                    "Tenderfoot": {"battles": 2, "wins": 2, "xp": 300}})
    server.call("record", vehicle="Siskin", values={"battlesCount": 10, "wins": 7, "xp": 9999, "frags": 15})
    wire = Wire(game)
    open_profile(game)
    game.tap("tabs/vehicles")
    wait_until_idle(game)
    game.wait_for("tabVoduv/list/@70%")

    def battles():
        return [int(control.text.replace(" ", "")) for control in game.find_all("tabVoduv/list/Battles")]

    assert battles() == [10, 4, 2]
    # 9 999 over 10 battles is 999.9: the average drops what is left over.
    assert game.texts("tabVoduv/list")[:4] == ["Siskin", "10", "70%", "999"]
    assert game.text("tankStats/frags/value") == "15" and game.text("tankStats/avgFrags/value") == "1.5"
    assert not wire.sent(VEHICLE_RECORD)
    game.shot("profile/vehicles")

    game.tap("sortByBattles")
    game.wait_until(lambda: battles() == [2, 4, 10], "the order to turn over")
    assert game.find("sortByBattles/sortDirImage").frame == 9
    assert not wire.sent(VEHICLE_RECORD), "the own vehicles' records are the synchronised ones"


def test_another_players_profile_asks_for_each_vehicles_record_once(game, server, device):
    enter_garage(game, "Rookie")
    # Fewer wins than make the garage offer notifications on the way back.
    server.call("record", values={"battlesCount": 7, "wins": 1})
    game.call("player_profile", nickname="Veteran", jid="veteran-chat-address")
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)
    assert game.text("PlayerInfo/Nickname") == "Veteran" and game.is_visible("PlayerInfo/btnAdd")
    assert not game.is_visible("PlayerInfo/btnRemove")
    # Without a status below it, the nickname stands in the middle of the top bar, level with the button.
    nickname, button = game.find("PlayerInfo/Nickname"), game.find("PlayerInfo/btnAdd")
    assert abs(nickname.centre[1] - button.centre[1]) <= 1, (nickname, button)
    game.shot("profile/other_player")
    game.tap("tabs/medals")
    game.wait_for("tabMedals/medalsView")
    assert not game.is_visible("tabMedals/switchContainer")

    server.call("refuse_command", id=VEHICLE_RECORD, result=-5, times=1)
    wire = Wire(game)
    game.tap("tabs/vehicles")
    first = wire.wait_for(VEHICLE_RECORD)
    # Asked for by the other player's account id; the records below are the veteran's, which the server finds
    # only under that id.
    assert first["result"] == -5 and first["arguments"][0] != 0
    game.advance(0.5)
    assert len(wire.sent(VEHICLE_RECORD)) == 1, "a refusal as too early is asked again only after a pause"
    second = wire.wait_for(VEHICLE_RECORD, count=2)
    assert second["result"] == 0 and second["arguments"][:2] == first["arguments"][:2]
    wait_until_idle(game)
    game.wait_for("tabVoduv/list/@Bustard")
    assert game.text("tankStats/battlesCount/value") == "212"

    game.tap("tabVoduv/list/@Anvil")
    wire.wait_for(VEHICLE_RECORD, count=3)
    wait_until_idle(game)
    game.wait_until(lambda: game.text("tankStats/battlesCount/value") == "176", "the second vehicle's record")
    game.tap("tabVoduv/list/@Bustard")
    game.wait_until(lambda: game.text("tankStats/battlesCount/value") == "212", "the first record again")
    assert len(wire.sent(VEHICLE_RECORD)) == 3

    game.back()
    game.wait_for_screen("GarageScreen")
    open_profile(game)
    assert not game.is_visible("PlayerInfo") and "Service record" in game.texts("header")
    game.wait_until(lambda: figure(game, "battlesCount") == "7", "the own record")
    assert figure(game, "wins") == "14.29%"


def test_the_veterans_medals_open_their_dialog_and_each_vehicle_shows_its_own(game, server, device):
    enter_garage(game, "Veteran")
    open_profile(game)
    game.wait_for("battleMedals/list/Medal0")
    assert not game.is_visible("battleMedals/noMedalsLabel")
    game.shot("profile/brief_medals")
    game.tap("battleMedals/list/Medal0")
    game.wait_for(":UIMedalInfoDialog")
    game.shot("profile/medal_dialog")
    game.back()
    game.wait_gone(":UIMedalInfoDialog")

    game.tap("tabs/medals")
    game.tap("tabMedals/switch")
    game.tap("medalsGroups/PROFILE_STEP_ACHIEVEMENTS")
    game.wait_for("medalsGroups/container/Medal0")
    game.shot("profile/medals_steps")

    game.tap("tabs/vehicles")
    wait_until_idle(game)
    game.tap("right/achievementsTab")
    game.wait_for("tankAchievements/Medal0")
    game.shot("profile/vehicle_achievements")
