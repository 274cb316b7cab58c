"""The minimap of a battle: what it draws stays on its picture."""
import math

from harness.battle import enter_battle, freeze_bots, look_at

# The field's half width, in metres: its west edge is at -300.
HALF = 300


def test_at_the_west_edge_the_view_cone_is_cut_at_the_minimaps_edge(game, server, device):
    enter_battle(game, server)
    freeze_bots(server)

    # The player stands a few metres from the west edge and looks north-north-west: a part of the cone
    # lies over the map, the rest beyond its edge.
    server.call("arena_vehicle", action="move", x=8 - HALF, z=0, yaw=-math.pi / 2)
    def own():
        return next(vehicle for vehicle in game.call("battle_scene")["vehicles"] if vehicle["player"])["position"]

    game.wait_until(lambda: own()[0] < 10 - HALF, "the vehicle at the west edge")
    x, y, z = own()
    look_at(game, (x - 70, y + 200, z + 2), lambda: False, "the north-north-west", settle=True)
    minimap = game.find("HUDLayer/UIMinimap")
    game.wait_until(lambda: game.find("HUDLayer/UIMinimap/lookDirection").x < minimap.x - 10,
                    "the cone to point off the minimap's west edge")
    cone = game.find("HUDLayer/UIMinimap/lookDirection")
    assert cone.y < minimap.y + minimap.height and cone.y + cone.height > minimap.y, (cone, minimap)
    game.shot("markers/minimap-west-edge")
