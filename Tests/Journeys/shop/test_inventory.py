"""The inventory: equipment, devices and shells of the selected vehicle."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle
from harness.pieces import STOP_BLANK, blank_before_stops

EXCHANGE, SET_SHELLS, SET_EQUIPMENT, BUY_AND_EQUIP, SELL_DEVICE = 202, 109, 111, 308, 309


def open_inventory(game, section):
    game.tap(f"tankInventory/{section}")
    game.wait_for_screen("inventoryScreen")
    wait_until_idle(game)


def cell_showing(game, icon):
    """The grid's cell of the item with this icon."""
    for cell in game.find_all(":UIInventoryPurchaseItem"):
        if any((part.sprite or "").endswith(icon) for part in game.tree(cell.path)[0].walk()):
            return cell.path
    raise AssertionError(f"no cell shows {icon}")


def apply(game):
    game.tap("applyBtn")
    wait_until_idle(game)


def assert_price_stands_close(game, below):
    """On the line that names a price, each piece stands a word's gap from the one before, and the closing stop or
    question mark right against the currency's picture."""
    __tracebackhide__ = True

    def holds_picture(piece):
        return any(inner.sprite for inner in piece.walk() if inner is not piece)
    lines = [line for root in game.tree(below) for line in root.walk()
             if any(holds_picture(piece) for piece in line.children) and any(piece.text for piece in line.children)]
    assert lines, f"no price below {below}"
    for line in lines:
        pieces = sorted((piece for piece in line.children if piece.visible), key=lambda piece: piece.x)
        assert len(pieces) == 3, pieces
        # A space at a label's edge lies inside its box, and would widen the gap that the boxes leave.
        assert all(piece.text == piece.text.strip() for piece in pieces if piece.text), pieces
        for before, after in zip(pieces, pieces[1:]):
            # A stop's box may lie over the part by the blank that a label keeps beside its text.
            least, widest = (-3, 1) if after.text in (".", "?") else (0, 4)
            assert least <= after.x - (before.x + before.width) <= widest, (before, after)
    # A stop or question mark stands as close to the currency's picture as to a letter, whatever blank either keeps.
    blanks = blank_before_stops(game, below)
    assert max(blanks) <= STOP_BLANK, blanks


def amber_in_the_middle(game, path):
    """How many pixels of the middle fifth of a control are of the theme's amber, such as a slider's dot."""
    control, picture = game.find(path), game.picture()
    scale = picture.width / game.status().size[0]
    x, y = control.centre
    half = control.width / 10
    box = [round(v * scale) for v in (x - half, y - half, x + half, y + half)]
    return sum(1 for r, g, b in picture.crop(box).getdata() if r > 190 and 120 < g < 200 and b < 110)


def test_equipment_is_sold_bought_and_paid_for_with_exchanged_gold(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    inventory_id = owned(server, "Goshawk")["id"]
    open_inventory(game, "tankEquipment")
    # Every slot is full, so the first is chosen and its item offered for sale.
    assert game.is_visible("slot0/selection") and game.text("applyBtn") == "Sell"
    game.shot("shop/inventory-equipment")

    wire = Wire(game)
    apply(game)
    assert wire.wait_for(SET_EQUIPMENT)["arguments"][1:] == [inventory_id, 0, 0, 1]
    game.wait_until(lambda: game.find("slot0/icon").sprite.endswith("EmptySlot"), "the slot to empty")

    server.call("player", gold=50, credits=1000)
    game.wait_for("header/@1 000")
    fuel = cell_showing(game, "refinedFuel")
    game.tap(fuel)
    assert game.text("applyBtn") == "Buy" and game.text("price/credits/text") == "-2 500"
    apply(game)
    game.wait_for_text("You do not have enough credits.")
    game.shot("shop/inventory-not-enough-credits")
    game.tap(":UINotEnoughMoneyDialog/OkButton")
    game.wait_for_screen("exchangeScreen")
    wait_until_idle(game)
    assert game.text("goldTextField") == "4" and game.text("silverTextField") == "1 600"
    assert game.text("afterTransferGoldText") == "46" and game.text("afterTransferSilverText") == "2 600"
    game.tap("convertButton")
    assert wire.wait_for(EXCHANGE)["arguments"][1:] == [4, 0]
    game.wait_for("header/@2 600")
    game.back()
    game.wait_for_screen("inventoryScreen")
    wait_until_idle(game)

    game.tap(fuel)
    apply(game)
    bought = wire.wait_for(SET_EQUIPMENT, count=2)["arguments"]
    assert bought[1:3] == [inventory_id, 0] and bought[3] != 0 and bought[4] == 1
    game.wait_until(lambda: game.find("slot0/icon").sprite.endswith("refinedFuel"), "the fuel to go in")

    # The other fuel may not go beside it: chosen for an empty slot, it changes nothing that apply would send.
    game.tap("slot1")
    apply(game)
    wire.wait_for(SET_EQUIPMENT, count=3)
    game.wait_until(lambda: game.find("slot1/icon").sprite.endswith("EmptySlot"), "the second slot to empty")
    offered = game.text("price/credits/text")
    game.tap(cell_showing(game, "racingFuel"))
    assert game.text("price/credits/text") == offered
    server.call("player", credits=100000)
    game.wait_for("header/@100 000")
    apply(game)
    wire.wait_for(SET_EQUIPMENT, count=4)
    game.wait_until(lambda: not game.find("slot1/icon").sprite.endswith("EmptySlot"), "the offer to go in")
    assert not game.find("slot1/icon").sprite.endswith("racingFuel")

    # In its slot, the fuel is offered back for half its price.
    game.tap("slot0")
    game.tap(fuel)
    assert game.text("applyBtn") == "Sell" and game.text("price/credits/text") == "+1 250"
    apply(game)
    assert wire.wait_for(SET_EQUIPMENT, count=5)["arguments"][3] == 0


def test_a_device_is_bought_after_a_question_and_sold_for_half(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    inventory_id = owned(server, "Goshawk")["id"]
    open_inventory(game, "tankDevices")
    assert game.text("applyBtn") == "Buy"
    assert "Weight:" in game.text("info/description"), "a device that weighs something says how much"
    game.shot("shop/inventory-devices")

    wire = Wire(game)
    game.tap("applyBtn")
    game.wait_for(":WarningDialog")
    assert_price_stands_close(game, ":WarningDialog/DialogTextBottom")
    game.shot("shop/inventory-device-purchase")
    game.tap(":WarningDialog/OkButton")
    bought = wire.wait_for(BUY_AND_EQUIP)["arguments"]
    assert bought[2:] == [inventory_id, 0, 1, 0]
    wait_until_idle(game)
    game.wait_until(lambda: not game.find("slot0/icon").sprite.endswith("EmptySlot"), "the device to be mounted")

    game.tap("slot0")
    assert game.text("applyBtn") == "Sell"
    game.tap("applyBtn")
    game.wait_for_text("sell it for")
    assert_price_stands_close(game, ":WarningDialog/DialogText")
    game.shot("shop/inventory-device-sale")
    game.tap(":WarningDialog/OkButton")
    assert wire.wait_for(SELL_DEVICE)["arguments"][1:] == [inventory_id, 0, 1]


def test_shells_are_counted_within_the_capacity(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    inventory_id = owned(server, "Goshawk")["id"]
    open_inventory(game, "tankAmmo")
    assert game.find("applyBtn").disabled
    # Each row names its shell by calibre, abbreviation and name, and says the calibre once.
    titles = [game.text(f"cell{row}/title") for row in range(len(game.find_all(":UIAmmoSlotCell")))]
    assert titles and all(not any(c.isdigit() for word in title.split()[1:] for c in word) for title in titles), titles
    # Every price has its currency, the gold shell's too, beside its switch.
    assert [game.is_visible(f"cell{row}/price/icon") for row in range(len(titles))] == [True] * len(titles)
    loaded = int(game.text("cell0/currentAmmoCount"))
    carried, capacity = (int(n) for n in game.text("filling/label").split()[-1].split("/"))
    game.tap("cell0/btnAmmoMinus")
    game.wait_until(lambda: game.text("cell0/currentAmmoCount") == str(loaded - 1), "one shell fewer")
    assert game.text("cell0/action") == "Sell" and not game.find("applyBtn").disabled
    assert game.text("filling/label") == f"Total ammo {carried}/{capacity}", "what the vehicle carries until it is sent"
    game.shot("shop/inventory-ammo")
    assert amber_in_the_middle(game, "cell0/slider/thumbSpriteControl") == 0, "the count's knob has no dot"

    game.tap("cell0/currentItem")
    game.wait_for("backButton")
    assert game.text("count/value").startswith(f"{loaded}/"), "the count that the vehicle carries"
    game.shot("shop/inventory-shell")
    game.tap("backButton")

    wire = Wire(game)
    apply(game)
    sent = wire.wait_for(SET_SHELLS)["arguments"]
    assert sent[1] == inventory_id and sent[2] == len(sent) - 3 and sent[4] == loaded - 1
    game.wait_for_text(f"Total ammo {carried - 1}/{capacity}", below="filling")
    game.back()
    wait_for_garage(game)


def test_a_gold_shell_is_paid_in_credits_when_the_gold_falls_short(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    open_inventory(game, "tankAmmo")
    server.call("player", gold=0)
    game.wait_for("header/@0")
    # The gun is full, so a gold shell takes the place of another.
    game.tap("cell0/btnAmmoMinus")
    game.tap("cell1/btnAmmoPlus")
    game.wait_until(lambda: game.text("cell1/action") == "Buy", "a gold shell to be bought")
    apply(game)
    game.wait_for(":UIAmmoGoldPurchaseDialog")
    game.shot("shop/inventory-gold-shells")
    wire = Wire(game)
    game.tap(":UIAmmoGoldPurchaseDialog/CreditsButton")
    game.wait_gone(":UIAmmoGoldPurchaseDialog")
    assert game.find("cell1/convertIcon").frame == 2
    apply(game)
    sent = wire.wait_for(SET_SHELLS)["arguments"]
    assert sent[5] < 0 and sent[6] == 1, "the gold shell, paid in credits"


def amount(text):
    """A sum as the screen writes it, such as "+1 250"."""
    return int("".join(c for c in text if c.isdigit() or c == "-"))


def test_shells_taken_off_fetch_what_their_row_and_the_footer_say(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    open_inventory(game, "tankAmmo")
    loaded = int(game.text("cell0/currentAmmoCount"))
    # Touches, and quick clicks of the mouse that no frame sees held, each take one shell.
    for press in range(5):
        game.tap("cell0/btnAmmoMinus", mouse=press % 2 == 1)
    game.wait_until(lambda: game.text("cell0/currentAmmoCount") == str(loaded - 5), "five shells fewer")
    row, footer = amount(game.text("cell0/cost/text")), amount(game.text("price/credits/text"))
    each = amount(game.text("cell0/price/text").split("x")[1])
    game.shot("shop/inventory-ammo-sell")
    assert game.text("cell0/price/text").startswith("5 x") and row == footer > 0 and row == 5 * each, (row, footer)

    credits = server.call("player")["player"]["credits"]
    apply(game)
    game.wait_until(lambda: server.call("player")["player"]["credits"] != credits, "the shells to be sold")
    assert server.call("player")["player"]["credits"] - credits == footer
