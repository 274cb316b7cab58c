"""The notifications tab of the news screen: the account's messages, newest first, each in the row of its kind."""
import time

import pytest

from harness.garage import enter_garage, open_menu, wait_for_garage

REBOOT, REBOOT_CANCELLED, ADMIN_TEXT, GIFT, PREMIUM_BOUGHT, PREMIUM_EXTENDED, PREMIUM_EXPIRED = 0, 1, 6, 9, 15, 16, 17
FULL_RESULTS = 1500
PANELS = ("FinanceOperation", "TankReceivedNotification", "BattleResults", "PremiumAccountExpiry")


@pytest.fixture
def server(start_server):
    """With no news, so that only the notifications are unread."""
    started = start_server(queue_seconds=0)
    started.call("news", items=[])
    return started


def open_news(game):
    open_menu(game)
    game.tap("hangarMenu/@News", force=True)
    game.wait_for_screen("NewsScreen")


def send(game, server, kind, **message):
    """Waits until the game has confirmed the message."""
    answer = server.call("system_message", type=kind, **message)
    game.wait_until(lambda: answer["id"] in server.call("account_commands")["confirmed_messages"], "the receipt")


def row_texts(game, row):
    return game.texts(f"Notification{row}")


def badge(game, path):
    return game.text(path) if game.is_visible(path) else ""


def shown_panel(game):
    for name in PANELS:
        if game.is_visible(name) and game.find(name).y >= 0:
            return name
    return None


def test_each_message_reads_as_its_sentence_and_they_count_as_read_once_the_tab_is_left(game, server, device):
    enter_garage(game)
    soon = int(time.time()) + 3600
    game.expect_error("the text cannot be read")
    first = [(REBOOT, {"data": soon}, "The server restarts for maintenance at"),
             (REBOOT_CANCELLED, {"data": soon}, "has been called off"),
             (ADMIN_TEXT, {"packed": {"de": "Doppelte Credits", "en": "Double credits all weekend"}},
              "Double credits all weekend"),
             (ADMIN_TEXT, {"data": "not a packed text"}, "Error, corrupted data")]
    second = [(GIFT, {"data": {"type": "money", "credits": 1500, "gold": 0}}, "A gift: 1 500 credits."),
              (PREMIUM_BOUGHT, {"data": {"isPremium": True, "expiryTime": soon}},
               "Premium account bought. It runs until"),
              (PREMIUM_EXTENDED, {"data": {"isPremium": True, "expiryTime": soon}},
               "Premium account extended. It runs until"),
              (PREMIUM_EXPIRED, {"data": {"isPremium": False}}, "Your premium account has ended.")]

    def shown_rows(batch):
        for kind, message, sentence in batch:
            send(game, server, kind, **message)
        open_news(game)
        game.wait_for("NewsTabNotifications")
        rows = [" ".join(row_texts(game, row)) for row in range(len(batch))]
        for _, _, sentence in batch:
            assert sum(sentence in row for row in rows) == 1, sentence
        return rows

    rows = shown_rows(first)
    # Of two messages of one kind the later is the newer, and comes first.
    assert [i for i, row in enumerate(rows) if "corrupted" in row] < [i for i, row in enumerate(rows) if "Double" in row]
    # Opened on this tab, they stay unread until the player turns to the other one.
    game.advance(2)
    assert badge(game, "tabs/UnreadNotifications") == "4"
    game.tap("tabs/news")
    game.wait_until(lambda: badge(game, "tabs/UnreadNotifications") == "", "the messages to count as read")
    # A tapped tab counts them as read at once.
    send(game, server, PREMIUM_EXPIRED, data={"isPremium": False})
    game.wait_for_text("1", below="tabs/UnreadNotifications")
    game.tap("tabs/notifications")
    game.wait_until(lambda: badge(game, "tabs/UnreadNotifications") == "", "a tapped tab to count them as read")
    game.back()
    wait_for_garage(game)

    # Or when the player leaves.
    shown_rows(second)
    assert badge(game, "tabs/UnreadNotifications") == "2"
    game.shot("news/notifications")
    game.back()
    wait_for_garage(game)
    game.wait_until(lambda: badge(game, "menuButton/UnreadNews") == "", "the messages to count as read")


def test_a_battle_shows_what_it_brought_and_says_when_its_details_cannot_be_had(game, server, device):
    server.call("refuse_command", id=FULL_RESULTS, times=2)
    enter_garage(game)
    server.call("battle_result", vehicle="Siskin", won=True, credits=1000, paid_out=200, penalty=50, daily_factor=2,
                xp=320)
    game.wait_until(lambda: shown_panel(game) == "BattleResults", "the battle's panel")
    texts = game.texts("BattleResults/Content")
    assert "1 250" in texts and "x2" in texts
    assert not game.is_visible("BattleResults/DetailsButton")
    game.drag("BattleResults", by=(0, -60))
    game.wait_until(lambda: shown_panel(game) is None, "the panel to leave")

    open_news(game)
    game.tap("tabs/notifications")
    game.wait_for("Notification0/IncomeCredits")
    assert game.text("Notification0/IncomeCredits") == "1 250"
    assert game.text("Notification0/XpX2") == "x2 experience"
    assert game.text("Notification0/Result") == "Victory!"
    assert "Siskin" in game.text("Notification0/Tank")
    game.shot("news/battle")

    game.tap("Notification0")
    game.wait_for(":ErrorDialog")
    assert "not available" in " ".join(game.texts(":ErrorDialog"))
    game.shot("news/battle-unavailable")
    game.tap(":ErrorDialog/@OK")
    game.wait_gone(":ErrorDialog")

    # Once the server answers, the row opens the full results, and going back returns here.
    game.tap("Notification0")
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    game.wait_for_screen("NewsScreen")


def test_on_the_news_screen_an_invoice_slides_its_panels_in_and_its_congratulations_wait(game, server, device):
    enter_garage(game)
    open_news(game)
    server.call("invoice", gold=100, free_xp=50, premium_days=3, vehicles=["Firebird", "Goshawk"])
    game.wait_until(lambda: shown_panel(game) == "FinanceOperation", "the money's panel")
    # The panel would open this very screen.
    assert not game.is_visible("FinanceOperation/DetailsButton")
    assert not game.is_visible("PremiumBought")

    game.tap("tabs/notifications")
    game.wait_for("Notification0/Accrued")
    accrued = game.texts("Notification0/Accrued")
    # Each comma right after what it follows.
    assert "100" in accrued and "50" in accrued and "3," in accrued and "," in accrued
    assert not any(text.startswith(",") and text != "," for text in accrued), accrued
    assert any("Goshawk" in text for text in accrued) and any("Firebird" in text for text in accrued)
    assert not game.is_visible("Notification0/Debited")
    game.shot("news/invoice")

    game.back()
    wait_for_garage(game)
    game.wait_for("PremiumBought")


def test_a_vehicle_bought_leads_from_its_row_to_the_garage_with_it_selected(game, server, device):
    enter_garage(game, "Veteran")
    server.call("vehicle", name="Lammergeier", give="stock")
    lammergeier = server.call("player")["player"]["vehicles"]["Lammergeier"]["type"]
    server.call("vehicle", name="Lammergeier", remove=True, researched=True)
    # The account's changes reach the game in turn, so the money shows only once it has seen the vehicle go: a
    # showcase opened before would offer the sale of a vehicle that is not there.
    server.call("player", credits=5_000_000)
    game.wait_for_text("5 000 000", below="header")
    game.call("showcase", type=lammergeier, previous=2)
    game.wait_for_screen("Showcase")
    game.wait_until(lambda: game.is_visible("getTankButton") and game.text("getTankButton") == "Buy", "the purchase")
    game.tap("getTankButton")
    game.wait_until(lambda: game.is_visible("trainingDialog"), "the crew's training")
    game.back()
    wait_for_garage(game)

    open_news(game)
    game.tap("tabs/notifications")
    game.wait_for_text("Lammergeier", below="Notification0")
    assert "has joined your garage." in " ".join(row_texts(game, 0))
    game.shot("news/vehicle-bought")
    game.tap("Notification0")
    wait_for_garage(game)
    game.tap("infoButton")
    game.wait_until(lambda: "Lammergeier" in " ".join(game.texts("tankName")), "the bought vehicle selected")

    # Sold, the vehicle takes its row along, which would lead to nothing.
    game.back()
    wait_for_garage(game)
    game.wait_for("voduvList/@Lammergeier")
    server.call("vehicle", name="Lammergeier", remove=True)
    game.wait_gone("voduvList/@Lammergeier")
    open_news(game)
    game.tap("tabs/notifications")
    game.wait_for_text("No notifications yet.", below="NewsTabNotifications")


def results_kept(folder):
    """The full results that the game keeps."""
    return list(folder.rglob("*_full.dat"))


def test_results_that_come_after_the_screen_was_left_change_nothing(game, server):
    server.call("refuse_command", id=FULL_RESULTS, times=1)  # the panel's own fetch
    enter_garage(game)
    server.call("battle_result", vehicle="Siskin", won=True, credits=500, xp=100)
    game.wait_until(lambda: shown_panel(game) == "BattleResults", "the battle's panel")
    game.drag("BattleResults", by=(0, -60))
    game.wait_until(lambda: shown_panel(game) is None, "the panel to leave")
    open_news(game)
    game.tap("tabs/notifications")
    game.wait_for("Notification0/IncomeCredits")

    kept = game.documents / "battle_results"
    assert not results_kept(kept), list(kept.rglob("*"))
    # The answer is held back until the player has gone.
    server.call("delay", party="base", seconds=3)
    game.tap("Notification0")
    game.wait_for("LoadingControl")
    game.back()
    wait_for_garage(game)
    server.call("delay", party="base", seconds=0)
    game.wait_until(lambda: results_kept(kept), "the results to come")
    game.advance(1)
    assert game.screen == "GarageScreen"


def test_an_empty_tab_says_so_until_a_message_comes(game, server, device):
    enter_garage(game)
    open_news(game)
    game.tap("tabs/notifications")
    game.wait_for_text("No notifications yet.", below="NewsTabNotifications")
    game.shot("news/notifications-empty")
    send(game, server, PREMIUM_EXPIRED, data={"isPremium": False})
    game.wait_for_text("Your premium account has ended.", below="Notification0")
    game.wait_gone("NewsTabNotifications/EmptyNote")
