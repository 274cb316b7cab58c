"""What stands between a vehicle and the queue."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle

REPAIR, VEHICLE_SETTING, LEAVE_SQUAD, ENQUEUE = 106, 107, 401, 700
AUTO_LOAD, AUTO_EQUIP = 4, 8


def leave_queue(game):
    game.wait_for_screen("RandomPrebattleScreen")
    game.back()
    wait_for_garage(game)


def test_too_few_shells_ask_first(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Auger")
    wire = Wire(game)

    game.tap("battleButton")
    game.wait_for_text("less than half of its ammunition")
    game.shot("garage/few-shells")
    game.back()
    game.wait_gone(":ChoiceDialog")

    game.tap("battleButton")
    game.tap("negativeButton")
    game.wait_for_screen("RandomPrebattleScreen")
    assert [command["arguments"][0] for command in wire.sent(ENQUEUE)] == [owned(server, "Auger")["id"]]


def test_missing_equipment_asks_only_while_it_is_to_be_resupplied(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Marshal")
    game.tap("battleButton")
    leave_queue(game)

    server.call("vehicle", name="Marshal", settings=AUTO_LOAD | AUTO_EQUIP)
    server.call("player", credits=4321)
    game.wait_for_text("4 321", below="header")

    # The battle goes ahead whether or not the server lets the resupply be turned off.
    server.call("refuse_command", id=VEHICLE_SETTING)
    for settings_after in [AUTO_LOAD | AUTO_EQUIP, AUTO_LOAD]:
        wire = Wire(game)
        game.tap("battleButton")
        game.wait_for_text("consumables are used up")
        game.shot("garage/missing-equipment")
        game.tap("negativeButton")
        leave_queue(game)
        assert [command["id"] for command in wire.sent(VEHICLE_SETTING, ENQUEUE)] == [VEHICLE_SETTING, ENQUEUE]
        assert owned(server, "Marshal")["settings"] == settings_after


def test_a_refusal_is_explained(game, server, device):
    enter_garage(game)
    for code, text in [(5, "The team is already full."), (200, "You could not join the battle.")]:
        server.call("queue", failure=code)
        game.tap("battleButton")
        game.wait_for_text(text, below=":ErrorDialog")
        game.shot("garage/queue-refused")
        game.tap(":ErrorDialog/OkButton")
    assert game.screen == "GarageScreen"


def test_a_wreck_is_repaired_once_the_credits_suffice(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Homesteader")
    assert game.is_visible("repairText") and not game.is_visible("battleButton")
    game.shot("garage/wreck")
    cost = owned(server, "Homesteader")["repair_cost"]
    # The price is there before the button is pressed, and it is what the repair takes below.
    assert game.text("repairText").endswith(f"for {cost:,} credits".replace(",", " "))
    wire = Wire(game)

    def set_credits(credits):
        server.call("player", credits=credits)
        game.wait_for("header/@" + f"{credits:,}".replace(",", " "))

    set_credits(cost - 500)
    game.tap("repairButton")
    game.wait_for_text("you are 500 short")
    game.shot("garage/repair-no-credits")
    game.tap("CancelButton")

    # A debt has to be paid off before the repair.
    set_credits(-200)
    game.tap("repairButton")
    game.wait_for_text(f"you are {cost + 200:,} short".replace(",", " "))
    game.tap("CancelButton")

    set_credits(cost)
    server.call("refuse_command", id=REPAIR)
    game.tap("repairButton")
    game.wait_for_text("could not be repaired")
    game.shot("garage/repair-refused")
    game.tap(":ErrorDialog/OkButton")

    game.tap("repairButton")
    assert not game.wait_for("battleButton").disabled
    assert not game.is_visible("repairText")
    assert len(wire.sent(REPAIR)) == 2
    assert server.call("player")["player"]["credits"] == owned(server, "Homesteader")["damage"] == 0


def test_a_squad_without_a_mate_is_left_first(game, server):
    enter_garage(game)
    server.call("squad", action="form")
    game.wait_for("squadDialog")
    server.call("squad", action="leave")
    game.wait_gone("squadDialog")

    wire = Wire(game)
    server.call("refuse_command", id=LEAVE_SQUAD)
    game.tap("battleButton")
    wire.wait_for(LEAVE_SQUAD)
    wait_until_idle(game)

    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    assert [command["id"] for command in wire.sent(LEAVE_SQUAD, ENQUEUE)] == [LEAVE_SQUAD, LEAVE_SQUAD, ENQUEUE]
