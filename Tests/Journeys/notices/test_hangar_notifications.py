"""The notices that slide in at the top of the hangar or cover it, one at a time."""
import pytest

from harness import BUILD
from harness.chat import account_of, bot, sessions
from harness.garage import enter_garage, wait_for_garage

# How long a notice stands, as the options ship. The journeys hold the game from a notice's coming to the last look at
# it, so that only their own steps spend that time, however long the machine pauses between them.
WAIT_TIME = 4
PANELS = ("FinanceOperation", "TankReceivedNotification", "BattleResults", "PremiumAccountExpiry", "SquadCreated")


@pytest.fixture
def server(start_server):
    """One whose queue never starts a battle."""
    return start_server(queue_seconds=0)


def shown_panel(game):
    """The name of the panel that is all the way down, or None."""
    for name in PANELS:
        if game.is_visible(name) and game.find(name).y >= 0:
            return name
    return None


def wait_for_panel(game, name):
    __tracebackhide__ = True
    game.wait_until(lambda: shown_panel(game) == name, f"the {name} panel to slide in")


def content(game, name):
    return game.texts(f"{name}/Content") if game.is_visible(name) else None


def overlap(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def holds(control, point):
    return control.x < point[0] < control.x + control.width and control.y < point[1] < control.y + control.height


def assert_clears_the_menu_and_cuts_no_header_part(game, name):
    """A panel at rest lies over neither the menu button nor the battle button, and cuts through none of the header's
    amounts and its shop button: each is hidden whole or not at all. That the card rests clear of the header
    altogether is held by the journeys of the notice's place."""
    __tracebackhide__ = True
    card = game.find(f"{name}/Card")
    for control in ("menuButton", "battleButton"):
        if game.is_visible(control):
            assert not overlap(card, game.find(control)), f"the {name} panel covers the {control}"
    for part in ("experience", "gold", "credits", "shopButton"):
        if game.is_visible(f"CurrencyPanel/{part}"):
            shown = game.find(f"CurrencyPanel/{part}")
            whole = card.x <= shown.x and shown.x + shown.width <= card.x + card.width
            assert whole or not overlap(card, shown), f"the {name} panel cuts through the {part}"


def assert_words_close(game, name):
    """The pieces of a notice's line, its words and what they name, stand as far apart as words do, not twice that."""
    __tracebackhide__ = True
    # The notice's content holds the built text, whose lines hold the pieces.
    pieces = sorted((piece for content in game.tree(f"{name}/Content") for text in content.children
                     for line in text.children for piece in line.children if piece.visible),
                    key=lambda piece: piece.x)
    assert len(pieces) > 1, pieces
    for before, after in zip(pieces, pieces[1:]):
        assert 0 <= after.x - (before.x + before.width) <= 4, (before, after)


def push_up(game, name):
    """Drags the panel up and waits until it has left, or has come back with another notice."""
    shown = content(game, name)
    game.drag(name, by=(0, -60))
    game.wait_until(lambda: content(game, name) != shown, f"the {name} panel to leave")


def test_an_invoice_that_comes_in_the_queue_shows_its_congratulations_and_then_a_panel_for_each_asset(
    game, server, device
):
    enter_garage(game)
    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    answer = server.call("invoice", gold=100, credits=0, free_xp=50, premium_days=3, vehicles=["Firebird", "Goshawk"])
    game.wait_until(lambda: answer["id"] in server.call("account_commands")["confirmed_messages"], "the receipt")
    game.advance(2)
    assert not game.is_visible("PremiumBought") and shown_panel(game) is None

    # Held from the garage's return on, so that each panel stands through the looks at it for as long as it ships to.
    with game.held():
        game.back()
        wait_for_garage(game)
        game.wait_for("PremiumBought")
        assert game.find("PremiumBought/Card/premiumIcon").frame == 6
        assert "Premium account: 3 days" in game.texts("PremiumBought")
        game.shot("notices/premium_bought")
        game.back()
        game.wait_gone("PremiumBought")

        game.wait_for("PremiumVehicle")
        assert "ST-15K Firebird is yours!" in game.texts("PremiumVehicle")
        game.shot("notices/premium_vehicle")
        game.tap("PremiumVehicle/Card/MenuButton")
        game.wait_gone("PremiumVehicle")

        wait_for_panel(game, "FinanceOperation")
        assert game.texts("FinanceOperation/Content") == ["Received:", "100"]
        game.shot("notices/gold_received")
        push_up(game, "FinanceOperation")

        wait_for_panel(game, "FinanceOperation")
        assert game.texts("FinanceOperation/Content") == ["Received:", "50"]
        push_up(game, "FinanceOperation")

        wait_for_panel(game, "TankReceivedNotification")
        assert game.texts("TankReceivedNotification/Content") == ["New in your garage:", "ST-15 Goshawk"]
        assert_words_close(game, "TankReceivedNotification")
        game.shot("notices/vehicle_received")
        # Left alone, a panel slides out by itself, and nothing follows.
        game.advance(WAIT_TIME)
        game.wait_gone("TankReceivedNotification")
        game.advance(2)
        assert shown_panel(game) is None and not game.is_visible("PremiumBought")


def test_a_battle_and_a_premium_account_that_ends_soon_slide_in_over_the_garage(game, server, device):
    enter_garage(game)
    with game.held():
        server.call("battle_result", vehicle="Siskin", won=True, credits=1250, xp=320)
        wait_for_panel(game, "BattleResults")
        texts = game.texts("BattleResults/Content")
        assert texts[:2] == ["Victory!", "LT-1 Siskin"] and "1 250" in texts and "320" in texts
        assert game.find("BattleResults/Content/icon").frame == 8
        assert game.is_visible("BattleResults/DetailsButton")
        assert_clears_the_menu_and_cuts_no_header_part(game, "BattleResults")
        game.shot("notices/battle_won")
        push_up(game, "BattleResults")

        # An hour and a half is told as two hours, and only once a day.
        server.call("player", premium_seconds=5400)
        wait_for_panel(game, "PremiumAccountExpiry")
        assert game.texts("PremiumAccountExpiry/Content") == ["Your premium account ends in", "2", "h."]
        assert_words_close(game, "PremiumAccountExpiry")
        game.shot("notices/premium_ends_soon")
        push_up(game, "PremiumAccountExpiry")
    game.restart()
    wait_for_garage(game)
    game.advance(3)
    assert shown_panel(game) is None


def test_a_teammate_who_joins_is_announced_away_from_the_garage_until_the_squad_breaks_up(game, server, device):
    enter_garage(game, "Veteran")
    game.tap("header/shopButton")
    game.wait_for_screen("ShopScreen")
    with game.held():
        server.call("squad", action="form")
        wait_for_panel(game, "SquadCreated")
        assert game.text("SquadCreated/Text/PlayerName") == "Wingman"
        assert_clears_the_menu_and_cuts_no_header_part(game, "SquadCreated")
        game.shot("notices/squad_formed")
        # It asks the player to act, and stays well past the time that a mere notice stands.
        game.advance(WAIT_TIME + 2)
        assert shown_panel(game) == "SquadCreated"
        server.call("squad", action="leave")
        game.wait_gone("SquadCreated")

        server.call("squad", action="disband")
        server.call("squad", action="form")
        wait_for_panel(game, "SquadCreated")
        game.tap("SquadCreated/HangarButton")
        game.wait_gone("SquadCreated")
    wait_for_garage(game)




def test_a_tap_on_a_friend_request_stays_with_it_even_while_it_slides_out(start_game, server):
    # Slow slides, so that a tap falls on the panel on its way out whatever the machine's pace.
    options = (BUILD / "resources/optionsGlobal.yaml").read_text()
    options = options.replace("Notification animation time: {archive: {value: {float: 0.35}}}",
                              "Notification animation time: {archive: {value: {float: 3.0}}}", 1)
    game = enter_garage(start_game(files={"optionsGlobal.yaml": options}), "Rookie")
    player = game.wait_until(lambda: account_of(server, "Rookie"), "the player in the chat")
    bot(server, "wingman", "online")
    game.wait_until(lambda: bot(server, "wingman", "status")["online"], "Wingman online")
    bot(server, "wingman", "ask", to=player)
    game.wait_until(lambda: game.is_visible("NewFriendship") and game.find("NewFriendship").y >= 0, "the request")
    game.shot("notices/friend-request")
    text = game.find("NewFriendship/Content")

    game.tap(text.centre, force=True)
    game.wait_until(lambda: game.find("NewFriendship").y < 0, "the request to slide out")
    # On its accept button where it is by then, and on the part of it still on the screen: the panel slides up, so
    # a point just below the top of what shows stays on the button longest. Seen there again after the tap, the button
    # held the point all along.
    button = game.find("NewFriendship/AcceptButton")
    point = (button.centre[0], max(button.y, 0) + 2)
    assert point[1] > 0 and holds(button, point), f"the accept button has slid off the screen: {button}"
    game.tap(point, force=True)
    after = game.find_all("NewFriendship/AcceptButton")
    assert after and holds(after[-1], point), f"the tap at {point} fell off the accept button: {after}"
    game.wait_gone("NewFriendship/AcceptButton")
    assert game.status().screen_name == "GarageScreen", "a tap on the request reached the header under it"
    assert not [line for line in sessions(server) if line.startswith("subscribed ")], "accepted on its way out"
