"""Where shells burst, by what they meet, and what a hit on a vehicle shows."""
import math

from harness.battle import bring_enemies_into_view, enter_battle, report

LAKE = (60.0, 0.0)  # the middle of SaltFlats' lake, server axes x and z
LAKE_LEVEL = 8.0
EAST = math.pi / 2  # a yaw that heads along +x
GROUND, STONE = 0, 1  # places in the client's table of effect materials


def scene(game):
    return game.call("battle_scene") or {"vehicles": [], "effects": {}}


def effect_uses(game, name):
    return scene(game)["effects"].get(f"~res:/3d/FX/{name}", 0)


def in_battle(game, server):
    enter_battle(game, server)
    bring_enemies_into_view(server)
    game.wait_until(lambda: len([v for v in scene(game)["vehicles"] if v["shown"]]) >= 14,
                    "every vehicle of the battle in the scene")


def no_shell_in_flight(game, server):
    """Until every shell fired so far has struck or gone, and the game has heard of each. The server knows them all,
    those whose tracer the game has yet to see or never sees too; it sends what its last tick did after answering
    the call that finds none in flight, but before answering the next, and the game reads it in its next frame."""
    game.wait_until(lambda: report(server)["shells"] == 0, "no shell in flight")
    report(server)
    game.status()
    last = game.frame
    game.wait_until(lambda: game.status() and game.frame > last, "a frame after the last shell's news")


def explode(server, point, material, velocity=(0, -100, 0)):
    server.call("arena_shot", effects=3, point=list(point), material=material, velocity=list(velocity))


def test_shells_burst_by_what_they_meet(start_game, server):
    game = start_game(log_level=2)
    in_battle(game, server)
    me = next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])

    # On the ground under the player, whose own vehicle no ray meets.
    x, y, z = me["position"]
    explode(server, (x, y, z), GROUND)
    game.wait_for_log("OnExplodeProjectile ~res:/3d/FX/hits/ground.sc2 1")

    # On the wall of a house, flying east into it: the effect for an object.
    hit = server.call("arena_ray", **{"from": [-70, y + 3, 40], "to": [-10, y + 3, 40]})["hit"]
    assert hit and hit["obstacle"], "the house by the middle of SaltFlats"
    explode(server, hit["point"], STONE, velocity=(100, 0, 0))
    game.wait_for_log("OnExplodeProjectile ~res:/3d/FX/hits/stone_object.sc2 0")

    # 0.2 m under the lake's surface, shallower than the group's 1.0 m.
    shore = server.call("arena_shore", **{"from": [LAKE[0] - 50, 0, LAKE[1]], "yaw": EAST})["shore"]
    assert shore, "SaltFlats has its lake"
    explode(server, (shore[0] + 15, LAKE_LEVEL - 0.2, LAKE[1]), GROUND)
    game.wait_for_log("OnExplodeProjectile ~res:/3d/FX/hits/water_shallow.sc2 0")


def test_a_hit_shows_its_result_and_an_unknown_group_shows_nothing(game, server):
    in_battle(game, server)
    vehicles = report(server)["vehicles"]
    me = next(vehicle for vehicle in vehicles if not vehicle["bot"])
    bots = [vehicle for vehicle in vehicles if vehicle["bot"]]
    # Nobody else fires, so that every hit shown is one of these: not even a shell that a bot fired before it stood.
    for bot in bots:
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    # An ally, whom the player always sees.
    target = next(bot for bot in bots if bot["team"] == me["team"])
    effects = ("hits/armor_hit.sc2", "hits/armor_resisted.sc2")
    no_shell_in_flight(game, server)

    def uses():
        return tuple(effect_uses(game, name) for name in effects)

    # A pool counts each time it is asked for and each time it shows an effect.
    hit, resisted = uses()
    server.call("arena_shot", effects=3, target=target["id"], result=2)
    game.wait_until(lambda: uses() == (hit + 2, resisted), "the group's hit on the armour")
    assert "hits/armor_hit" in game.sounds()
    server.call("arena_shot", effects=3, target=target["id"], result=200)
    game.wait_until(lambda: uses() == (hit + 2, resisted + 2), "a result beyond the names taken as resisted")

    heard = game.sounds().count("hits/armor_hit")
    server.call("arena_shot", effects=250, target=target["id"], result=2)
    # What comes after it shows that it has arrived.
    server.call("arena_shot", effects=3, target=target["id"], result=1)
    game.wait_until(lambda: uses() == (hit + 2, resisted + 4), "the shot after the unknown group")
    assert game.sounds().count("hits/armor_hit") == heard
