"""The enemy under the sight shows its armour in the sniper view, for the shell that is loaded."""
import math

from harness.battle import enter_battle, report

APPEARING = 0.3  # seconds that the armour takes to fade in, as the options ship


def battle_scene(game):
    return game.call("battle_scene") or {"vehicles": [], "under_aim": -1}


def vehicle_in_scene(game, id):
    scene = battle_scene(game)
    return next(vehicle for vehicle in scene["vehicles"] if vehicle["id"] == id)


def armour(game, id):
    return vehicle_in_scene(game, id)["armour"]


def stopped_bots(server):
    """Stops every bot, so that none moves off or fires; gives the player and the bots."""
    vehicles = report(server)["vehicles"]
    bots = [vehicle for vehicle in vehicles if vehicle["bot"]]
    for bot in bots:
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    return next(vehicle for vehicle in vehicles if not vehicle["bot"]), bots


def set_before_the_player(server, me, bot, metres=16.0):
    """Broadside, before the player's gun, where the arcade sight rests."""
    x, _, z = me["position"]
    yaw = me["yaw"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + metres * math.sin(yaw),
                z=z + metres * math.cos(yaw), yaw=yaw + math.pi / 2)


def under_aim(game, vehicle):
    return battle_scene(game)["under_aim"] == vehicle["id"]


def test_the_enemy_under_the_sight_fades_its_armour_in_and_a_new_shell_recolours_it(game, server, device):
    enter_battle(game, server)
    me, bots = stopped_bots(server)
    enemy = next(bot for bot in bots if bot["team"] != me["team"])
    set_before_the_player(server, me, enemy)
    game.wait_until(lambda: under_aim(game, enemy), "the camera's aim on the enemy")
    game.wait_until(lambda: vehicle_in_scene(game, enemy["id"])["outline"]["shown"], "the enemy outlined")
    assert vehicle_in_scene(game, enemy["id"])["outline"]["batches"] > 0
    game.shot("vehicles/outline")
    assert armour(game, enemy["id"])["parts"] == 3
    assert not armour(game, enemy["id"])["shown"], "the arcade view shows no armour"

    # The armour is looked at on its way in, by the game's clock, which is held from the key to the look after the
    # fade, so that no pause of the wall's between the looks counts against its fraction of a second.
    with game.held():
        game.key("Left Shift")
        game.wait_for("uiLayer/UISightCursor/sniperSight")
        game.wait_until(lambda: armour(game, enemy["id"])["shown"], "the armour over the enemy")
        assert armour(game, enemy["id"])["fade"] < 1.0, "it fades in"
        game.advance(APPEARING + 0.05)
        shown = armour(game, enemy["id"])
    assert shown["fade"] == 1.0 and shown["alpha_total"] > 0, shown
    game.shot("vehicles/armour")

    # The high-explosive shell pierces far less than the armour-piercing one, and the colours follow at once. (The
    # sub-calibre shell pierces this armour almost alike at this range: its colours differ by a vertex or two.)
    game.tap("CurrentItem")
    game.tap("shell2")
    game.wait_until(lambda: armour(game, enemy["id"])["alpha_total"] != shown["alpha_total"],
                    "the armour recoloured for the new shell")

    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/arcadeSight")
    game.wait_until(lambda: not armour(game, enemy["id"])["shown"], "the armour gone with the arcade view")


def test_an_ally_under_the_sight_never_shows_armour(game, server):
    enter_battle(game, server)
    me, bots = stopped_bots(server)
    ally = next(bot for bot in bots if bot["team"] == me["team"])
    set_before_the_player(server, me, ally)
    game.wait_until(lambda: under_aim(game, ally), "the camera's aim on the ally")
    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/sniperSight")
    game.advance(1.0)
    assert under_aim(game, ally)
    assert armour(game, ally["id"]) == {"parts": 0, "shown": False, "fade": 0.0, "alpha_total": 0}
