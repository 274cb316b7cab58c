"""Into a battle of the development server, for the journeys of its HUD, and a player's hands in it: driving with
the joypad, turning the view and shooting."""
import math
import time

from .garage import enter_garage, wait_for_garage
from .program import PATIENCE
from .server import ServerError


def report(server):
    """The server's view of the battle: its period, vehicles and the player's calls."""
    return server.call("arena_report")["battle"]


def vehicle(server, name):
    return next(v for v in report(server)["vehicles"] if v["name"] == name)


def player(server):
    """The server's view of the player's own vehicle."""
    return next(v for v in report(server)["vehicles"] if not v["bot"])


def freeze_bots(server):
    """Every bot stands and holds its fire; the server's view of the player's vehicle and of the first enemy."""
    vehicles = report(server)["vehicles"]
    for bot in (vehicle for vehicle in vehicles if vehicle["bot"]):
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    me = next(vehicle for vehicle in vehicles if not vehicle["bot"])
    return me, next(vehicle for vehicle in vehicles if vehicle["team"] != me["team"])


def place_before(server, me, vehicle, metres):
    """Broadside before the player's gun, where the arcade sight rests."""
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=vehicle["id"], x=x + metres * math.sin(me["yaw"]),
                z=z + metres * math.cos(me["yaw"]), yaw=me["yaw"] + math.pi / 2)


def scene_place(game, name):
    """Where the scene holds an object of the map, x and y on the ground and z up."""
    return game.call("battle_scene", objects=[name])["objects"][name]["position"]


def map_object(game, name):
    """Where the map keeps one of its guides: its place on the ground, as the server counts it (x, z)."""
    x, y, _ = scene_place(game, name)
    return x, y


def scene_vehicle(game, vehicle_id):
    return next(v for v in game.call("battle_scene")["vehicles"] if v["id"] == vehicle_id)


def look_at(game, place, until, what, settle=False):
    """Drags the view round until `until()`: each drag aims the middle of the view at the place (a scene point, or a
    function that gives one), by as far as the drags before it turned the view. With `settle`, gives up once the view
    rests facing the place, and answers whether `until()` came true."""
    pixels_per_radian = [400.0, 400.0]
    resting, errors = 0, None
    for _ in range(100):
        if until():
            return True
        scene = game.call("battle_scene")
        camera, ahead = scene["camera"], scene["camera_direction"]
        target = place() if callable(place) else place
        to = [t - c for t, c in zip(target, camera)]
        angles = [math.atan2(ahead[0], ahead[1]), math.atan2(ahead[2], math.hypot(ahead[0], ahead[1]))]
        wanted = [math.atan2(to[0], to[1]), math.atan2(to[2], math.hypot(to[0], to[1]))]
        errors = [math.remainder(wanted[0] - angles[0], math.tau), wanted[1] - angles[1]]
        # The arcade view's height follows the ground as much as the drags: it rests once it faces the place.
        resting = resting + 1 if abs(errors[0]) < 0.03 else 0
        if settle and resting >= 3:
            return False
        # Little by little, so that a drag never carries the view past its aim.
        by = [max(-250.0, min(250.0, pixels_per_radian[axis] * errors[axis] * 0.7)) for axis in range(2)]
        game.drag("battleScene", by=by, seconds=0.3)
        game.advance(0.3)
        after = game.call("battle_scene")["camera_direction"]
        turned = [math.remainder(math.atan2(after[0], after[1]) - angles[0], math.tau),
                  math.atan2(after[2], math.hypot(after[0], after[1])) - angles[1]]
        for axis in range(2):
            if abs(by[axis]) > 3 and abs(turned[axis]) > 0.002:
                pixels_per_radian[axis] = by[axis] / turned[axis]
    raise AssertionError(f"the view does not come round to {what}: off by {errors} radians at {pixels_per_radian} "
                         "pixels a radian")


def in_real_time(game):
    """Runs the game's clock as the wall's between the calls of the returned step, which the vehicle's driving on the
    server keeps to."""
    then = [time.monotonic()]

    def step():
        time.sleep(0.05)
        now = time.monotonic()
        game.advance(now - then[0])
        then[0] = now

    return step


def drive_to(game, server, target, until):
    """A finger on the joypad steers to a place (x, z) until `until()`: it turns on the spot while the place lies
    off to a side, and drives on while it lies ahead."""
    pad = game.find("HUDLayer/joypadAn")
    (x, y), reach = pad.centre, 0.4 * min(pad.width, pad.height)
    step = in_real_time(game)
    game.touch("down", (x, y), finger=0)
    try:
        while not until():
            me = player(server)
            bearing = math.atan2(target[0] - me["position"][0], target[1] - me["position"][2])
            error = math.remainder(bearing - me["yaw"], math.tau)
            if abs(error) > 0.35:
                finger = (x + math.copysign(reach, error), y)
            else:
                finger = (x + reach * math.sin(error), y - reach * math.cos(error))
            game.touch("move", finger, finger=0)
            step()
    finally:
        game.touch("move", (x, y), finger=0)
        game.touch("up", (x, y), finger=0)


def sight_on_enemy(game):
    sights = game.find_all("uiLayer/gunAim")
    return bool(sights) and sights[-1].frame == 1


# Metres within which a bot in view is aimed at from where the player stands.
NEAR_ENOUGH = 30


def aim_at(game, server, name, timeout=2 * PATIENCE):
    """Turns the view onto a bot, and holds it there until the sight rests on the bot and the turret has come
    round. While something stands between them, or the bot is out of reach, the player drives towards it. Its drags
    take real time, so a slower build is given longer, as every wait is."""
    bot = vehicle(server, name)["id"]

    def centre():
        x, y, z = scene_vehicle(game, bot)["position"]
        return x, y, z + 1.2

    def in_view():
        return any(v["id"] == bot and v["shown"] for v in game.call("battle_scene")["vehicles"])

    def sight_follows():
        # The view faces the bot; the sight comes onto it once the turret has come round and the ray under the aim
        # has been tested, which a busy machine takes a while to show. Driving on meanwhile would run into the bot.
        step = in_real_time(game)
        until = time.monotonic() + PATIENCE / 10
        while not sight_on_enemy(game):
            if time.monotonic() > until:
                return False
            step()
        return True

    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if in_view() and (look_at(game, centre, lambda: sight_on_enemy(game), name, settle=True) or sight_follows()):
            game.advance(1.0)
            return
        # Out of sight or out of reach, the player drives closer; near enough, driving on would only run into it.
        where, me = vehicle(server, name)["position"], player(server)["position"]
        if math.dist((where[0], where[2]), (me[0], me[2])) > NEAR_ENOUGH:
            until = time.monotonic() + 3.0
            drive_to(game, server, (where[0], where[2]), lambda: sight_on_enemy(game) or time.monotonic() > until)
    raise AssertionError(f"the sight does not come onto {name}")


def fire_until(game, server, name, condition, what):
    """Shoots at a bot, shot after shot as the gun reloads, aiming afresh before each."""
    def done():
        if not condition():
            aim_at(game, server, name)
        # A shell still in flight may have done it meanwhile; a tap then would land on the next lesson's page.
        if not condition():
            game.tap("HUDLayer/rightShoot", force=True)
            game.advance(1.0)
        return condition()

    game.wait_until(done, what, timeout=8 * PATIENCE)


def shoot_until_dead(game, server, name):
    fire_until(game, server, name, lambda: not vehicle(server, name)["alive"], f"{name} to be destroyed")


def be_destroyed_by(game, server, bot):
    """The bot waits a short drive ahead, facing the player, and loads fast: the player drives up to it and never
    fires; the bot, bidden to fire as soon as its gun is loaded, shoots along its aim, which it keeps on the player
    once it sees him."""
    me = player(server)
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + 60 * math.sin(me["yaw"]),
                z=z + 60 * math.cos(me["yaw"]), yaw=me["yaw"] + math.pi)
    server.call("arena_vehicle", action="reload", vehicle=bot["id"], seconds=1.0)
    end = time.monotonic() + 4 * PATIENCE
    while player(server)["alive"]:
        assert time.monotonic() < end, "the player to be destroyed"
        where = vehicle(server, bot["name"])["position"]
        until = time.monotonic() + 1.0
        drive_to(game, server, (where[0], where[2]),
                 lambda: not player(server)["alive"] or time.monotonic() > until)
        try:
            server.call("arena_vehicle", action="fire", vehicle=bot["id"])
        except ServerError:
            pass  # still loading


def tap_battle_button(game):
    """Once it is enabled; a vehicle short of shells is asked about, and goes as it is."""
    game.wait_until(lambda: not game.find("mainControls/topPanel/battleButton").disabled, "the battle button")
    game.tap("mainControls/topPanel/battleButton")
    game.wait_until(lambda: game.status().screen_name == "BattleScreen" or game.is_visible(":ChoiceDialog"),
                    "the battle or the question about shells")
    if game.is_visible(":ChoiceDialog"):
        game.tap("negativeButton")
    game.wait_for_screen("BattleScreen")


def open_battle(game, server):
    """The veteran's battle button, into a battle on SaltFlats with bots and no countdown, until its screen shows."""
    enter_garage(game, "Veteran")
    press_battle(game, server)


def press_battle(game, server):
    """From the garage, into a battle on SaltFlats with bots and no countdown, until its screen shows."""
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")


def enter_battle(game, server):
    """On SaltFlats with bots, until the battle runs."""
    open_battle(game, server)
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")


def fight_battle(game, server, seed=7):
    """From the garage into a battle that the server ends as soon as it is loaded; back in the garage after its
    results."""
    __tracebackhide__ = True
    server.call("arena", map="salt_flats", seed=seed, countdown=0)
    game.wait_until(lambda: not game.find("battleButton").disabled, "the battle button to be enabled")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to be loaded")
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")
    game.back()
    wait_for_garage(game)
