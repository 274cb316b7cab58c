"""A squad with the server's scripted teammate."""
from harness.garage import Wire, enter_garage, select_vehicle, wait_until_idle

LEAVE, READY, NOT_READY = 401, 402, 403


def form_squad(game, server):
    server.call("squad", action="form")
    game.wait_for("squadDialog")
    wait_until_idle(game)


def fill(picture, control):
    """The colour just inside the control's left edge, halfway down, clear of its border and its words."""
    return picture.getpixel((int(control.x + 6), int(control.y + control.height / 2)))


def beside(picture, control):
    """The colour just outside its left edge: the panel under it."""
    return picture.getpixel((int(control.x - 3), int(control.y + control.height / 2)))


def colour_distance(one, other):
    return max(abs(a - b) for a, b in zip(one, other))


def wait_for_hint(game, words):
    __tracebackhide__ = True
    game.wait_for_text(words, below="SquadStatus")
    wait_until_idle(game)


def test_a_squad_forms_readies_and_breaks_up(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Bustard")
    form_squad(game, server)
    assert (game.text("Player/PlayerName"), game.text("Teammate/PlayerName")) == ("Veteran", "Wingman")
    assert game.text("TeammateStatus") == "Not ready"
    game.shot("garage/squad_formed")

    server.call("squad", action="ready", vehicle="Siskin")
    wait_for_hint(game, "1, 2")
    assert game.find("battleButton").disabled
    # Both read "Ready": the teammate's is a plate that tells his state, the player's own a filled button to press.
    picture = game.picture()
    plate, button = game.find("TeammateStatus"), game.find("ReadyButton")
    assert colour_distance(fill(picture, plate), beside(picture, plate)) < 12, "the teammate's state is no button"
    assert colour_distance(fill(picture, button), beside(picture, button)) > 60, "the player's Ready is a button"

    wire = Wire(game)
    game.tap("ReadyButton")
    wait_for_hint(game, "much higher")
    server.call("squad", action="ready", vehicle="Bustard")
    wait_for_hint(game, "Lead it")
    assert not game.find("battleButton").disabled
    game.shot("garage/squad_ready")

    server.call("squad", action="offline")
    wait_for_hint(game, "Waiting")
    assert game.text("TeammateStatus") == "Offline"
    assert game.find("battleButton").disabled

    server.call("squad", action="leave")
    game.wait_gone("squadDialog")
    assert wire.wait_for(NOT_READY)["arguments"][0] == 1
    assert len(wire.sent(READY)) == 1
    game.wait_gone("voduvList/@In a squad")
    select_vehicle(game, "Goshawk")
    game.tap("infoButton")
    game.wait_for_text("Goshawk", below="tankName")


def test_being_ready_takes_a_fit_vehicle_and_the_servers_word(game, server, device):
    enter_garage(game, "Veteran")
    form_squad(game, server)
    for unfit in ("Homesteader", "Mallet"):
        select_vehicle(game, unfit)
        assert game.find("ReadyButton").disabled, unfit
    server.call("vehicle", name="Mallet", lock=0)
    game.wait_until(lambda: not game.find("ReadyButton").disabled, "a vehicle that is back from battle to be fit")

    select_vehicle(game, "Bustard")
    server.call("refuse_command", id=READY)
    wire = Wire(game)
    game.tap("ReadyButton")
    wire.wait_for(READY)
    wait_until_idle(game)
    assert game.text("ReadyButton") == "Ready"

    select_vehicle(game, "Auger")
    game.tap("ReadyButton")
    game.wait_for(":ChoiceDialog")
    assert len(wire.sent(READY)) == 1
    assert game.text("negativeButton") == "Ready"
    game.tap("negativeButton")
    wait_for_hint(game, "Waiting")

    game.tap("ReadyButton")
    wait_for_hint(game, "press Ready")

    game.tap("cancelSquadButton")
    game.wait_for_text("Wingman", below=":WarningDialog")
    game.shot("garage/squad_leave")
    game.tap(":WarningDialog/OkButton")
    wire.wait_for(LEAVE)
    game.wait_gone("squadDialog")
