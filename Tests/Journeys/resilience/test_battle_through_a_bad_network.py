"""A whole battle while the server loses, repeats and holds back its packets: it plays to its results, and every
shot and kill arrives."""
import math
import time

from harness.battle import fires, freeze_bots, report
from harness.garage import enter_garage, wait_for_garage
from harness.program import PATIENCE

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


# Steps are measured only between looks at frames this close: the allowance grows with the time between the looks, and
# over a longer gap it would swallow a leap.
NEAR_FRAMES = 2
# The fewest steps of one vehicle that make a watch a measure of it.
FEWEST_STEPS = 10


def largest_jumps(game, server, seconds):
    """Watches the other vehicles in view for that long and gives for each that stays in view and is measured often
    enough the largest step it took between two looks a frame or two apart over the most that its speed allows in the
    time between them, by the game's own clock. The game runs on its own meanwhile, its clock kept to the wall's as a
    player's is: frames driven on top of that would run it ahead of the server, beyond the last positions that it has,
    and it would carry its vehicles on past them and then pull them back."""
    ratios, steps, fastest = {}, {}, {}
    watched, before = None, None
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.02)
        for vehicle in report(server)["vehicles"]:
            fastest[vehicle["id"]] = max(fastest.get(vehicle["id"], 0.0), abs(vehicle["speed"]))
        # A look shows the last frame that ran before it, and is dated by it; one that shows the frame of the look
        # before tells nothing new.
        seen = others_in_scene(game)
        look = (game.frame, game.seconds, seen)
        if before is not None and look[0] == before[0]:
            continue
        watched = set(seen) if watched is None else watched & set(seen)
        if before is not None and look[0] - before[0] <= NEAR_FRAMES:
            _, since, earlier = before
            for vehicle_id in watched & set(earlier):
                step = math.dist(seen[vehicle_id]["position"], earlier[vehicle_id]["position"])
                # The smoothing may hurry a vehicle along at a few times its speed to catch up with the server, and a
                # lost update or two costs a short catch-up; a vehicle held back until a lost packet is resent leaps
                # much further.
                allowed = (4.0 * fastest.get(vehicle_id, 0.0) + 2.0) * (look[1] - since) + 0.8
                ratios[vehicle_id] = max(ratios.get(vehicle_id, 0.0), step / allowed)
                steps[vehicle_id] = steps.get(vehicle_id, 0) + 1
        before = look
    return {vehicle_id: ratios[vehicle_id] for vehicle_id in watched or ()
            if steps.get(vehicle_id, 0) >= FEWEST_STEPS}


def jumps_in_view(game, server, seconds=10):
    """`largest_jumps` over a watch in which some vehicle stayed in view and was measured often enough: on a busy
    machine, with slow frames, a watch may see the vehicles leave the view or catch too few looks a frame or two
    apart, and is then made again."""
    given_up = time.monotonic() + PATIENCE
    while not (jumps := largest_jumps(game, server, seconds)):
        assert time.monotonic() < given_up, "no vehicle measured in view"
    return jumps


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
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)

    # Other vehicles move on smoothly: a lost position holds back only itself.
    game.wait_until(lambda: a_bot_in_sight(game, server), "a bot in sight")
    jumps = jumps_in_view(game, server)
    assert max(jumps.values()) <= 1.0, jumps

    # Other vehicles move on smoothly: a lost position delays only itself.
    game.wait_until(lambda: len(others_in_scene(game)) >= 3, "bots in sight")
    jumps = jumps_in_view(game, server)
    assert max(jumps.values()) <= 1.0, jumps

    # Each shot of a bot shows its tracer, and each kill its wreck. The others stand and hold their fire meanwhile,
    # so that none of them kills the bot or the player first, however long a loaded machine makes this take.
    freeze_bots(server)
    for _ in range(2):
        bot = game.wait_until(lambda: a_bot_in_sight(game, server), "a bot in sight")
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"], on=False)
        game.wait_until(lambda: not tracers_of(game, bot["id"]), "its earlier shots to end")
        game.wait_until(lambda: fires(server, bot["id"]), "the bot to fire")
        # Held again at once, so that it does not drive out of sight before it is seen dead.
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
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


