"""Garage slots, bought for gold in packs."""
from harness.garage import Wire, enter_garage, wait_for_garage, wait_until_idle

BUY_SLOTS = 205


def monetization(game):
    return [(event["st2"], event["name"], int(event["v"]), int(event.get("l", 0)))
            for event in game.kit_calls("analytics", "SendCustomEvent") if event.get("st1") == "Monetization"]


def open_slots(game):
    game.tap("PurchaseSlotCell", force=True)
    game.wait_for_screen("SlotPurchaseScreen")
    wait_until_idle(game)


def selected(game):
    return [name for name in ["buy1slotButton", "buy5slotsButton", "buy10slotsButton"]
            if game.is_visible(f"{name}/selection")]


def confirm(game):
    game.tap("purchaseButton")
    game.wait_for(":PurchaseConfirmationDialog")
    game.tap("PurchaseButton")


def test_a_pack_is_chosen_confirmed_and_paid_for(game, server, device):
    enter_garage(game)
    server.call("player", gold=1200)
    game.wait_for("header/@1 200")
    open_slots(game)
    assert selected(game) == ["buy1slotButton"]
    assert game.text("priceAmount") == "300"
    assert [game.text(f"priceFor{count}slot/price") for count in [1, 5, 10]] == ["300", "1 200", "2 200"]
    assert not game.is_visible("footer/discount")
    game.shot("shop/slots")

    # The question reads right for one slot as for many.
    game.tap("purchaseButton")
    game.wait_for_text("Garage slots to buy: 1. Price: 300 gold.")
    game.tap("CancelButton")
    game.wait_gone(":PurchaseConfirmationDialog")

    game.tap("buy5slotsButton")
    assert selected(game) == ["buy5slotsButton"] and game.text("priceAmount") == "1 200"
    game.tap("purchaseButton")
    game.wait_for_text("Garage slots to buy: 5. Price: 1 200 gold.")
    game.shot("shop/slots-confirm")
    wire = Wire(game)
    game.tap("PurchaseButton")
    wait_for_garage(game)
    assert [command["arguments"][1:] for command in wire.sent(BUY_SLOTS)] == [[5, 0]]
    assert monetization(game) == [("slots", "slot_5", 1200, 0)]

    # Each visit starts on the smallest pack again.
    open_slots(game)
    assert selected(game) == ["buy1slotButton"]


def test_a_purchase_is_not_sent_without_the_gold_nor_left_on_a_refusal(game, server, device):
    enter_garage(game)
    server.call("player", gold=1199)
    game.wait_for("header/@1 199")
    open_slots(game)
    wire = Wire(game)
    game.tap("buy5slotsButton")
    confirm(game)
    game.wait_for_text("You do not have enough gold for this.")
    game.shot("shop/slots-no-gold")
    game.tap(":UINotEnoughMoneyDialog/OkButton")
    game.wait_gone(":UINotEnoughMoneyDialog")
    assert wire.sent(BUY_SLOTS) == []

    server.call("player", gold=1200)
    game.wait_for("header/@1 200")
    server.call("refuse_command", id=BUY_SLOTS)
    confirm(game)
    wire.wait_for(BUY_SLOTS)
    wait_until_idle(game)
    assert game.screen == "SlotPurchaseScreen"
    assert monetization(game) == []


def test_a_sale_shows_what_each_pack_saves(game, server, device):
    enter_garage(game)
    server.call("sale")
    open_slots(game)
    game.wait_for_text("-20%", below="buy1slotButton")
    game.tap("buy1slotButton")  # the footer follows the choice of pack
    assert [game.text(f"priceFor{count}slot/price") for count in [1, 5, 10]] == ["240", "960", "1 760"]
    assert game.text("footer/discount/value") == "-20%" and game.text("priceAmount") == "240"
    game.shot("shop/slots-sale")
