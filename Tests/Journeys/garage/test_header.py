"""The header, the side menu and the page on the daily bonus."""
from harness.garage import enter_garage, open_menu, wait_for_garage, wait_until_idle

ADMIN_TEXT = 6


def test_the_header_follows_the_account(game, server):
    enter_garage(game)
    assert game.text("premium/text") == "Standard account"

    server.call("player", credits=7654321, gold=12, premium_seconds=5000)
    game.wait_for_text("7 654 321", below="credits")
    assert game.text("gold/value") == "12"
    game.wait_for_text("Premium: 2 h", below="premium")


def test_the_menu_opens_counts_and_closes(game, server, device):
    server.call("news", items=[])  # so that the badge counts the message alone
    enter_garage(game)
    server.call("system_message", type=ADMIN_TEXT, packed="Welcome")
    game.wait_for_text("1", below="menuButton")
    assert "receive_news" in " ".join(game.sounds()).lower()

    # The menu is made anew whenever the main view returns.
    game.tap("infoButton")
    game.wait_for("detailPage")
    game.back()
    wait_for_garage(game)
    open_menu(game)
    assert "1" in game.texts("menuList")
    game.shot("garage/menu")

    game.tap("menuList/@Squad", force=True)
    game.wait_for("squadInvitesList")
    game.shot("garage/menu_invitations")
    game.back()
    game.wait_gone("hangarMenu")

    open_menu(game)
    assert not game.is_visible("squadInvitesList")
    game.tap((900, 400))
    game.wait_gone("hangarMenu")
    assert game.is_visible("header/menuButton")


def test_the_menu_leads_to_the_forum_and_a_squad_closes_it(game, server):
    enter_garage(game)
    open_menu(game)
    game.tap("menuList/@Forum", force=True)
    assert "forum" in game.wait_until(lambda: game.status().opened_urls, "the forum")[0]
    wait_until_idle(game)
    game.wait_gone("hangarMenu")

    open_menu(game)
    server.call("squad", action="form")
    game.wait_gone("hangarMenu")
    open_menu(game)
    assert game.find("menuList/@Squad").disabled


def test_every_way_out_of_the_bonus_page(game, device):
    enter_garage(game)
    for leave in (game.back, lambda: game.tap("backButton"), lambda: game.tap((20, 20))):
        game.tap("xpBonusResetTimer")  # the countdown leads there
        game.wait_for_screen("XpTimerHelpScreen")
        game.shot("garage/daily_bonus")
        leave()
        wait_for_garage(game)


def test_without_a_browser_the_links_say_that_none_was_found(game, server):
    enter_garage(game)
    game.call("browser", present=False)
    for link in ("Forum", "Support"):
        open_menu(game)
        game.tap(f"menuList/@{link}", force=True)
        game.wait_for_text("No web browser was found to open the page.", below=":ErrorDialog")
        game.shot("garage/no_browser")
        game.tap(":ErrorDialog/OkButton")
        game.wait_gone(":ErrorDialog")
    assert not game.status().opened_urls
