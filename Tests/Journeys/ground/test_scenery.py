"""Columns and trees fall and fences break where the server says so."""
import pytest

from harness.battle import enter_battle, freeze_bots, report
from harness.server import ServerError

COLUMN, TREE, FRAGILE = 0, 1, 2


def node(game, key):
    return game.call("battle_destructible", key=key)


def test_what_the_server_knocks_over_falls_and_what_it_breaks_turns_into_its_wreck(game, server):
    enter_battle(game, server)
    scenery = report(server)["destructibles"]
    column, tree, fragile = (next(thing for thing in scenery if thing["kind"] == kind) for kind in (COLUMN, TREE,
                                                                                                  FRAGILE))
    assert all(node(game, thing["key"])["bound"] for thing in (column, tree, fragile))
    assert node(game, column["key"])["tilt"] < 0.05, "it stands upright"

    # The player stands south of the column and looks north at it as it falls.
    me = next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])
    x, _, z = column["position"]
    server.call("arena_vehicle", action="move", vehicle=me["id"], x=x - 6, z=z - 28, yaw=0.2)
    game.advance(2)
    server.call("arena_destructible", key=column["key"], yaw=1.2)
    game.wait_until(lambda: node(game, column["key"])["tilt"] > 1.0, "the column to lie on the ground")
    game.shot("ground/column-fallen", settle=4)
    resting = node(game, column["key"])["tilt"]
    game.advance(1)
    assert node(game, column["key"])["tilt"] == pytest.approx(resting, abs=1e-3), "at rest"

    server.call("arena_destructible", key=tree["key"], yaw=-2.0)
    game.wait_until(lambda: node(game, tree["key"])["tilt"] > 1.0, "the tree to fall")
    server.call("arena_destructible", key=fragile["key"])
    game.wait_until(lambda: node(game, fragile["key"])["switch"] == 1, "the fence to show its wreck")

    # What lies on the ground falls no further, and a key that the map does not have is refused.
    with pytest.raises(ServerError):
        server.call("arena_destructible", key=column["key"])
    with pytest.raises(ServerError):
        server.call("arena_destructible", key=0x7F7F0012)
    assert [thing["standing"] for thing in report(server)["destructibles"]
            if thing["key"] in (column["key"], tree["key"], fragile["key"])] == [False, False, False]


def test_the_developer_keys_step_the_collision_world_through_its_drawings(game, server):
    enter_battle(game, server)
    # Drawn, the collision world makes every frame slow, and a slow build takes minutes over these few: meanwhile bots
    # that fight would end the battle.
    freeze_bots(server)

    def drawing():
        return game.call("battle_scene")["collision_debug_draw"]

    assert drawing() == 1, "nothing drawn"
    # 8 with D held steps once however long they are down, up to twice a second from the battle's first frame on.
    game.advance(0.6)
    game.key("8", held="D", hold=0.3)
    assert drawing() == 2, "the wireframe"
    game.shot("ground/collision-wireframe")
    for wanted in (4, 8, 1):
        game.advance(0.6)
        game.key("8", held="D", hold=0.3)
        assert drawing() == wanted
