"""A whole battle while the server loses, repeats and holds back its packets: it plays to its results, and every
shot and kill arrives."""
from harness.battle import report
from harness.garage import enter_garage, wait_for_garage
from harness.server import ServerError

BATTLE, AFTER_BATTLE = 3, 4


def in_scene(game):
    scene = game.call("battle_scene") or {"vehicles": []}
    return {vehicle["id"]: vehicle for vehicle in scene["vehicles"] if vehicle["shown"]}


def others_in_scene(game):
    scene = game.call("battle_scene") or {"vehicles": []}
    return {vehicle["id"]: vehicle for vehicle in scene["vehicles"]
            if vehicle["shown"] and vehicle["alive"] and not vehicle["player"]}


def a_bot_in_sight(game, server):
    bots = {vehicle["id"]: vehicle for vehicle in report(server)["vehicles"] if vehicle["bot"] and vehicle["alive"]}
    return next((bots[vehicle_id] for vehicle_id in others_in_scene(game) if vehicle_id in bots), None)


def tracers_of(game, shooter):
    return [tracer for tracer in game.call("battle_scene")["tracers"] if tracer["shooter"] == shooter]


def fires(server, vehicle_id):
    """Asks the bot to shoot along its gun now; false while it reloads."""
    try:
        server.call("arena_vehicle", action="fire", vehicle=vehicle_id)
        return True
    except ServerError:
        return False


def test_a_battle_through_loss_duplicates_and_delay_plays_to_its_results(game, server):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=11, countdown=3, battle=600)
    enter_garage(game, "Veteran")
    server.call("drop", party="base", ratio=0.2)
    server.call("duplicate", party="base", ratio=0.1)
    server.call("delay", party="base", seconds=0.2)

    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to begin", timeout=60)

    # Each shot of a bot shows its tracer, and each kill its wreck.
    for _ in range(2):
        bot = game.wait_until(lambda: a_bot_in_sight(game, server), "a bot in sight")
        game.wait_until(lambda: not tracers_of(game, bot["id"]), "its earlier shots to end")
        game.wait_until(lambda: fires(server, bot["id"]), "the bot to fire")
        game.wait_until(lambda: tracers_of(game, bot["id"]), f"the tracer of {bot['id']}")
        server.call("arena_vehicle", action="kill", vehicle=bot["id"])
        game.wait_until(lambda: not in_scene(game).get(bot["id"], {"alive": True})["alive"],
                        f"{bot['id']} to be seen dead")

    # The player's own shots reach the server, each once.
    def shots():
        calls = report(server)["calls"]
        return calls.count("vehicle_shoot") + calls.count("vehicle_shoot refused")

    before = shots()
    game.tap("HUDLayer/rightShoot", force=True)
    game.wait_until(lambda: shots() > before, "the player's shot")
    game.advance(2)
    assert shots() == before + 1

    server.call("arena_finish", winner=1)
    game.wait_until(lambda: report(server)["period"] == AFTER_BATTLE, "the end of the battle")
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)


