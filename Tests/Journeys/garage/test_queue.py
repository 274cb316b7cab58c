"""The wait for a random battle."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage

TEAM_READY, TEAM_NOT_READY, QUEUE_INFO, ENQUEUE, DEQUEUE = 411, 412, 502, 700, 701
NO_ANSWER_WANTED = 202


def counts(game, holder):
    return [int(value.text) for value in game.find_all(f"{holder}/Value")]


def wait_for_total(game, total):
    game.wait_for(f"TotalVoduvHolder/@{total}")


def test_into_the_queue_and_out_again(game, server, device):
    server.call("queue", by_level=[900, 41, 37, 28, 33, 52, 46, 30, 64, 19, 25], by_class=[71, 138, 102, 900, 64])
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    wire = Wire(game)

    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    joined = wire.wait_for(ENQUEUE)
    assert (joined["request"], joined["arguments"]) == (NO_ANSWER_WANTED, [owned(server, "Goshawk")["id"], 2, 0])

    # The server counts the player, a medium tank of level 4, on top of its crowd.
    wait_for_total(game, 376)
    assert counts(game, "VoduvByLevel") == [41, 37, 28, 34, 52, 46, 30, 64, 19, 25]
    assert counts(game, "VoduvByType") == [71, 139, 102, 64]
    assert "Goshawk" in game.texts("TankCell")
    game.advance(12)
    assert "00:08" <= game.text("WaitTimeHolder/Value") < "09:59"
    wire.wait_for(QUEUE_INFO, count=3)
    game.shot("garage/queue")

    server.call("refuse_command", id=DEQUEUE)
    game.back()
    wire.wait_for(DEQUEUE)
    game.advance(1)
    assert game.screen == "RandomPrebattleScreen"

    game.tap("BackToHangarButton")
    wait_for_garage(game)
    game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button")
    wire = Wire(game)
    game.advance(11)
    game.tap("battleButton")
    wire.wait_for(ENQUEUE)
    assert wire.sent(QUEUE_INFO, ENQUEUE)[0]["id"] == ENQUEUE


def test_lists_of_other_lengths_and_being_thrown_out(game, server):
    server.call("queue", by_level=[0, 4, 7], by_class=[2])
    enter_garage(game)
    select_vehicle(game, "Siskin")
    game.tap("battleButton")
    wait_for_total(game, 12)
    assert counts(game, "VoduvByLevel") == [5, 7] + [0] * 8
    assert counts(game, "VoduvByType") == [3, 0, 0, 0]

    server.call("queue", by_level=[1] * 14, by_class=[1] * 9)
    game.advance(5)
    wait_for_total(game, 11)

    server.call("queue_kick")
    wait_for_garage(game)


def ready_squad(game, server, player_leads):
    enter_garage(game)
    server.call("squad", action="form", player_leads=player_leads)
    game.tap("ReadyButton")
    server.call("squad", action="ready")
    game.wait_for("Teammate/@Siskin")


def test_the_creator_takes_the_squad_in_and_out(game, server):
    ready_squad(game, server, player_leads=True)
    wire = Wire(game)
    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    game.back()
    wait_for_garage(game)
    assert [(command["id"], command["arguments"]) for command in wire.sent(TEAM_READY, TEAM_NOT_READY, ENQUEUE, DEQUEUE)] \
        == [(TEAM_READY, [1, 0, 0]), (TEAM_NOT_READY, [1, 0, 0])]


def test_the_other_member_is_taken_along_and_cannot_leave(game, server):
    ready_squad(game, server, player_leads=False)
    assert game.find("battleButton").disabled
    game.tap("infoButton")
    wire = Wire(game)

    server.call("squad", action="enqueue")
    game.wait_for_screen("RandomPrebattleScreen")
    assert not game.is_visible("BackToHangarButton")
    game.back()
    asked = len(wire.sent(QUEUE_INFO))
    game.advance(5)
    wire.wait_for(QUEUE_INFO, count=asked + 1)
    assert not wire.sent(TEAM_NOT_READY, DEQUEUE)

    server.call("squad", action="dequeue")
    wait_for_garage(game)
