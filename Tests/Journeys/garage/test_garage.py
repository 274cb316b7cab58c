"""The garage's two views, and what the server can do to them."""
from PIL import ImageChops, ImageStat

from harness import BUILD
from harness.chat import account_of, bot
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle
from harness.login import log_in

SERVER_STATS, PUSH_SUBSCRIBE = 501, 1600
SOUND_BUY, SOUND_SELL = "button_buy", "button_sell"

MIDDLE = (300, 260, 724, 520)
RAFTERS = (200, 170, 824, 240)


def difference(first, second, box):
    """The mean, from 0 to 255."""
    return sum(ImageStat.Stat(ImageChops.difference(first.crop(box), second.crop(box))).mean) / 3


def triangles(game):
    game.picture()
    return game.status().triangles


def test_the_garage_after_log_in(game, server, device):
    enter_garage(game, "Veteran")
    assert {"Veteran", "1 234 567", "4 850", "12 480"} <= set(game.texts("header"))

    select_vehicle(game, "Bustard")
    assert not game.find("battleButton").disabled
    assert game.text("crewMastery") == "100%"
    game.shot("garage/main")

    game.tap("infoButton")
    game.wait_for("tankParams")
    assert not game.is_visible("mainControls")
    assert "Bustard" in " ".join(game.texts("tankName"))
    game.shot("garage/details")

    game.back()
    game.wait_gone("tankParams")
    game.back()
    game.wait_for(":ExitConfirmDlg")
    game.shot("garage/exit")
    game.tap("CancelButton")

    server.call("player", premium_seconds=3 * 86400)
    game.wait_for_text("Premium", below="header")
    select_vehicle(game, "Firebird")
    game.shot("garage/premium")


def test_a_cell_changes_the_model_in_one_view_and_the_figures_in_the_other(game):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Siskin")
    small = game.picture()
    select_vehicle(game, "Bustard")
    assert difference(small, game.picture(), MIDDLE) > 5

    game.tap("infoButton")
    game.wait_for("tankParams")
    figures = game.texts("tankParams")
    select_vehicle(game, "Goshawk")
    assert game.texts("tankParams") != figures
    assert "Goshawk" in " ".join(game.texts("tankName"))

    # Back in at once: the panel must not go when its fading out would have ended.
    game.tap("menuButton")
    game.tap("infoButton")
    game.advance(1)
    assert game.is_visible("tankParams")


def test_the_header_marks_a_favourite(game):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Marshal")
    game.tap("infoButton")
    assert game.wait_for("header/favoriteButton/icon").frame == 1

    game.tap("header/favoriteButton")
    game.advance(0.5)
    assert game.find("header/favoriteButton/icon").frame == 0
    first = min(game.find_all("voduvList/list/:UIHangarTankCell"), key=lambda cell: cell.tag)
    assert first.tag == 0 and first.x <= game.find("voduvList/list/@Marshal").x < first.x + first.width


def test_premium_swaps_a_standard_hangar_at_once(game, server):
    enter_garage(game)
    assert "HANGAR_BASE" in game.kit("crashReporter").values.values()
    plain = game.picture()

    server.call("player", premium_seconds=3600)
    game.wait_until(lambda: "HANGAR_PREMIUM" in game.kit("crashReporter").values.values(), "the premium hangar")
    assert difference(plain, game.picture(), RAFTERS) > 10


def test_a_special_hangar_stays_through_a_change_of_premium(start_game, server):
    scene = (BUILD / "resources/3d/Maps/hangarlow/hv01.sc2").read_bytes()
    game = enter_garage(start_game(files={"3d/Maps/festive/hall.sc2": scene}))
    server.call("notify", type="cmd_change_hangar", data="~res:/3d/Maps/festive/hall.sc2")
    server.call("player", credits=4321)
    game.wait_for_text("4 321", below="header")
    special = game.picture()

    server.call("player", premium_seconds=3600)
    game.wait_for_text("Premium", below="header")
    assert "HANGAR_BASE" in game.kit("crashReporter").values.values()
    assert difference(special, game.picture(), RAFTERS) < 5


def test_a_vehicle_being_bought_is_selected_when_it_arrives_and_only_then(game, server):
    def selected():
        return " ".join(game.texts("tankName"))

    enter_garage(game, "Veteran")
    game.tap("infoButton")
    select_vehicle(game, "Siskin")
    bought = owned(server, "Goshawk")["type"]
    server.call("vehicle", name="Goshawk", remove=True)
    game.wait_gone("voduvList/list/@Goshawk")

    game.call("highlight_vehicle", type=bought)
    game.advance(1)
    assert "Siskin" in selected()
    server.call("vehicle", name="Goshawk", give="stock")
    game.wait_for_text("Goshawk", below="tankName")
    select_vehicle(game, "Siskin")
    assert "Siskin" in selected()


def test_a_vehicle_in_battle_is_not_in_the_hangar(game, server, device):
    enter_garage(game)
    select_vehicle(game, "Siskin")
    with_vehicle = triangles(game)

    server.call("vehicle", name="Siskin", lock=1)
    game.wait_until(lambda: game.find("battleButton").disabled, "the battle button to be disabled")
    without_vehicle = triangles(game)
    assert without_vehicle < with_vehicle - 1000
    game.shot("garage/in-battle")

    server.call("vehicle", name="Siskin", lock=0)
    game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button")
    wait_until_idle(game)
    assert triangles(game) > without_vehicle + 1000


def test_the_last_vehicle_vanishes_while_its_figures_are_shown(start_server, start_game, device):
    server = start_server(accounts=[{"login": "one@tarvo.test", "password": "one12345", "nickname": "One", "start": "single"}])
    game = enter_garage(start_game(server=server), "One")
    game.tap("infoButton")
    game.wait_for("tankName")

    [name] = server.call("player")["player"]["vehicles"]
    server.call("vehicle", name=name, remove=True)
    game.wait_gone("tankName")
    game.tap("header/favoriteButton")
    game.back()

    game.wait_for("mainControls")
    assert all(game.find(button).disabled for button in ["battleButton", "infoButton", "crewButton", "modulesTreeButton"])
    assert (game.text("crewMastery"), game.text("tankXp")) == ("0%", "0")
    game.shot("garage/empty")


def test_money_rings_the_till(game, server):
    enter_garage(game)

    def sounds_of(shown, **balances):
        heard = len(game.sounds())
        server.call("player", **balances)
        game.wait_for_text(shown, below="header")
        return [sound.split("/")[-1] for sound in game.sounds()[heard:]]

    assert sounds_of("15 000", credits=15_000) == [SOUND_BUY]
    assert sounds_of("55 000", credits=55_000, gold=200) == [SOUND_SELL]  # an exchange
    assert sounds_of("777", free_xp=777) == [SOUND_SELL]


def test_the_side_menu_follows_the_crowd_and_the_support_desk(game, server):
    server.call("news", items=[])  # so that the badge counts the tickets alone
    server.call("support", tickets=2)
    enter_garage(game)
    game.wait_for_text("2", below="menuButton")

    server.call("queue", online=4321, in_region=52000)
    game.tap("menuButton")
    wire = Wire(game)
    game.advance(5)
    wire.wait_for(SERVER_STATS)
    game.wait_for_text("4321 / 52000", below="hangarMenu")

    # A return to the game asks again only after some minutes, or after a visit to the support site.
    server.call("support", tickets=5)
    game.set_state("inactive")
    game.set_state("active")
    game.tap("hangarMenu/@Support", force=True)
    assert "support" in game.wait_until(lambda: game.status().opened_urls, "the support site")[0]
    assert server.call("support")["asked"] == 1
    game.set_state("inactive")
    game.set_state("active")
    game.wait_for_text("5", below="menuButton")


def test_notifications_are_offered_to_a_winner_until_answered(game, device):
    wait_for_garage(log_in(game, "Veteran"))
    game.wait_for("PushNotificationsOfferDialog")
    game.shot("garage/notifications-offer")
    assert not game.kit("remoteNotifications").alerts_allowed

    wire = Wire(game)
    game.tap("PushNotificationsOfferDialog/OkButton")
    assert wire.wait_for(PUSH_SUBSCRIBE)["arguments"][0] == 15
    game.wait_until(lambda: game.kit("remoteNotifications").alerts_allowed, "the system's permission")


def test_a_declined_offer_of_notifications_is_not_made_again(game):
    enter_garage(game, "Veteran")
    game.restart()
    wait_for_garage(game)
    assert not game.is_visible("PushNotificationsOfferDialog")
    assert not game.kit("remoteNotifications").alerts_allowed


def test_a_friend_request_waits_until_the_offer_of_notifications_is_answered(game, server):
    wait_for_garage(log_in(game, "Veteran"))
    game.wait_for("PushNotificationsOfferDialog")
    player = game.wait_until(lambda: account_of(server, "Veteran"), "the player in the chat")
    bot(server, "wingman", "online")
    game.wait_until(lambda: bot(server, "wingman", "status")["online"], "Wingman online")
    bot(server, "wingman", "ask", to=player)
    game.advance(3)
    assert not game.is_visible("NewFriendship") or game.find("NewFriendship").y < 0, "above the dimmed garage"

    game.tap("PushNotificationsOfferDialog/CancelButton")
    game.wait_gone("PushNotificationsOfferDialog")
    game.wait_until(lambda: game.is_visible("NewFriendship") and game.find("NewFriendship").y >= 0, "the request")
