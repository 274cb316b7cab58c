from harness.garage import enter_garage, select_vehicle, wait_for_garage


def test_into_the_garage_and_the_queue_through_loss_and_delay(game, server):
    for party in ["login", "base"]:
        server.call("drop", party=party, ratio=0.2)
        server.call("delay", party=party, seconds=0.2)

    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    game.back()
    wait_for_garage(game)
