"""Where a notice's card comes to rest: in sight, and clear of the money, the menu and what the player reaches for."""
import re

from harness.chatscreen import befriend_wingman
from harness.garage import enter_garage, wait_until_idle


def overlap(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def card_at_rest(game, name):
    """The notice's card once the panel has slid all the way down."""
    game.wait_until(lambda: game.is_visible(name) and game.find(name).y >= 0, f"the {name} panel to slide in")
    game.advance(0.5)
    return game.find(f"{name}/Card")


def assert_clear(game, card, paths):
    __tracebackhide__ = True
    for path in paths:
        for shown in game.find_all(path):
            assert not overlap(card, shown), f"the card {card.rect} covers {shown}"


MONEY = [f"CurrencyPanel/{part}" for part in ("experience", "gold", "credits", "shopButton")]


def test_after_a_battle_the_results_leave_the_money_the_menu_and_the_garage_in_reach(game, server, device):
    enter_garage(game)
    # Held from its coming to the tap, so that the card stands through the looks for as long as it ships to.
    with game.held():
        server.call("battle_result", vehicle="Siskin", won=True, credits=1250, xp=320)
        card = card_at_rest(game, "BattleResults")
        assert 0 <= card.x and card.x + card.width <= game.find("header").width, card
        assert_clear(game, card, MONEY + ["menuButton", "battleButton", "questsButton", "chatButton",
                                          "mainControls/:UIButton"])
        assert game.find("BattleResults/DetailsButton").visible
        game.shot("notices/battle_won-money")
        # What it leaves in sight it leaves to the touch as well, while the card still rests there.
        assert game.find("BattleResults").y >= 0
        game.tap("menuButton")
        game.wait_until(lambda: game.is_visible("hangarMenu/menu") and game.find("hangarMenu/menu").x == 0, "the menu")


def test_on_the_shop_a_notice_leaves_the_balance_in_sight(game, server, device):
    enter_garage(game, "Veteran")
    game.tap("header/shopButton")
    game.wait_for_screen("ShopScreen")
    wait_until_idle(game)
    with game.held():
        server.call("squad", action="form")
        card = card_at_rest(game, "SquadCreated")
        assert_clear(game, card, MONEY + ["tabsContainer"])
        game.shot("notices/squad_formed-shop")


def test_in_a_conversation_a_notice_leaves_the_newest_messages_time_in_sight(game, server, device):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    game.tap("contactsList/@Wingman")
    game.wait_for("squadButton")
    if game.is_visible("contactMenu"):
        game.back()
    with game.held():
        server.call("squad", action="form")
        game.wait_for_text("You are in a squad with Wingman.", below="chatBg")
        card = card_at_rest(game, "SquadCreated")
        times = [shown for shown in game.tree("chatBg")[0].walk()
                 if shown.text and re.fullmatch(r"\d\d:\d\d", shown.text)]
        assert times, "the message's time"
        for shown in times:
            assert not overlap(card, shown), f"the card {card.rect} covers {shown}"
        game.shot("notices/squad_formed-chat")
