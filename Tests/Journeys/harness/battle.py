"""Into a battle of the development server, for the journeys of its HUD, and a player's hands in it: driving with
the joypad, turning the view and shooting."""
import collections
import math
import time

from .client import DriverError
from .garage import Wire, enter_garage, wait_for_garage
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


def fires(server, vehicle_id):
    """Has the vehicle shoot along its gun now; false while it reloads."""
    try:
        server.call("arena_vehicle", action="fire", vehicle=vehicle_id)
        return True
    except ServerError:
        return False


def freeze_bots(server):
    """Every bot stands and holds its fire; the server's view of the player's vehicle and of the first enemy."""
    vehicles = report(server)["vehicles"]
    for bot in (vehicle for vehicle in vehicles if vehicle["bot"]):
        server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    me = next(vehicle for vehicle in vehicles if not vehicle["bot"])
    return me, next(vehicle for vehicle in vehicles if vehicle["team"] != me["team"])


def bring_enemies_into_view(server, metres=120, spacing=15):
    """The bots spread over the field and keep out of each other's sight as they fight, so the player's team sees the
    whole enemy team only now and then: each enemy is moved into a row across the player's way, `metres` ahead, from
    where it fights on as it will. The player always sees his allies."""
    vehicles = report(server)["vehicles"]
    me = next(vehicle for vehicle in vehicles if not vehicle["bot"])
    enemies = [vehicle for vehicle in vehicles if vehicle["team"] != me["team"]]
    x, _, z = me["position"]
    ahead = (math.sin(me["yaw"]), math.cos(me["yaw"]))
    for place, enemy in enumerate(enemies):
        across = (place - (len(enemies) - 1) / 2) * spacing
        server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=x + metres * ahead[0] + across * ahead[1],
                    z=z + metres * ahead[1] - across * ahead[0], yaw=me["yaw"] + math.pi)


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


# A finger's first step must be longer than this many points for the view to take it as a drag; that step only
# starts the drag, and turns nothing.
DRAG_OPENING = 6.0


def drag_view(game, by, seconds=0.3):
    """Turns the view by a drag of `by` points, small or large: the finger goes down on the view, starts the drag with
    one brisk step, moves on by `by` over `seconds`, rests and lifts. A drag moved only as slowly as a small turn needs
    would never start."""
    length = math.hypot(*by)
    if length < 0.5:
        return
    x, y = game.find("battleScene").centre
    x, y = x - DRAG_OPENING * by[0] / length, y - DRAG_OPENING * by[1] / length
    game.touch("down", (x, y))
    try:
        x, y = x + DRAG_OPENING * by[0] / length, y + DRAG_OPENING * by[1] / length
        game.touch("move", (x, y))
        # Steps of a frame each, as a drag of the driver's takes.
        frames = max(round(seconds / 0.016), 1)
        for frame in range(1, frames + 1):
            game.touch("move", (x + by[0] * frame / frames, y + by[1] * frame / frames))
        # At rest before it lifts, so that nothing coasts.
        game.advance(0.2)
    finally:
        game.touch("up", (x + by[0], y + by[1]))


def look_at(game, place, until, what, settle=False):
    """Drags the view round until `until()`: each drag aims the middle of the view at the place (a scene point, or a
    function that gives one), by as far as the drags before it turned the view. With `settle`, gives up once the view
    rests facing the place, and answers whether `until()` came true."""
    pixels_per_radian = [400.0, 400.0]
    resting, held, errors = 0, False, None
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
        # The view rests once it faces the place, or faces it sideways while the arcade view holds its height at a
        # limit of its own, which follows the ground and the gun.
        resting = resting + 1 if abs(errors[0]) < 0.03 and (abs(errors[1]) < 0.01 or held) else 0
        if settle and resting >= 3:
            return False
        # Little by little, so that a drag never carries the view past its aim.
        by = [max(-250.0, min(250.0, pixels_per_radian[axis] * errors[axis] * 0.7)) for axis in range(2)]
        drag_view(game, by)
        game.advance(0.3)
        after = game.call("battle_scene")["camera_direction"]
        turned = [math.remainder(math.atan2(after[0], after[1]) - angles[0], math.tau),
                  math.atan2(after[2], math.hypot(after[0], after[1])) - angles[1]]
        held = abs(by[1]) > 3 and abs(turned[1]) <= 0.002
        for axis in range(2):
            if abs(by[axis]) > 3 and abs(turned[axis]) > 0.002:
                pixels_per_radian[axis] = by[axis] / turned[axis]
    raise AssertionError(f"the view does not come round to {what}: off by {errors} radians at {pixels_per_radian} "
                         "pixels a radian")


def in_real_time(game):
    """A step for a loop that lets the game run at the wall's pace, which the vehicle's driving on the server keeps to.
    Between commands the game runs frames of its own on a clock that goes with the wall's, so a step only waits: frames
    run on top of that would put their time on the clock twice. Commands that run frames, such as a touch, still add
    theirs."""
    def step():
        time.sleep(0.05)

    return step


def drive_to(game, server, target, until, held=False):
    """A finger on the joypad steers to a place (x, z) until `until()`: it turns on the spot while the place lies
    off to a side, and drives on while it lies ahead. `held`: the finger is down already, where it was kept."""
    pad = game.find("HUDLayer/joypadAn")
    (x, y), reach = pad.centre, 0.4 * min(pad.width, pad.height)
    step = in_real_time(game)
    if not held:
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


def aim_report(game, server, name):
    """What the server and the game see of the player and a bot, for a failure to tell."""
    try:
        return _aim_report(game, server, name)
    except (ServerError, DriverError, KeyError, StopIteration) as missing:
        return f"no battle to tell of ({missing!r})"


def _aim_report(game, server, name):
    battle = report(server)
    seen = {v["name"]: v for v in battle["vehicles"]}
    me = next(v for v in battle["vehicles"] if not v["bot"])
    bot = seen[name]
    scene = game.call("battle_scene")
    shown = {v["id"]: v for v in scene["vehicles"]}
    sights = game.find_all("uiLayer/gunAim", hidden=True)

    def server_side(v):
        return (f"at {[round(c, 2) for c in v['position']]} yaw {v['yaw']:.3f} turret {v['turret_yaw']:.3f} "
                f"pitch {v['gun_pitch']:.3f} speed {v['speed']:.2f} alive {v['alive']} health {v['health']} "
                f"shots {v['shots']} hits {v['hits']}")

    def game_side(v):
        if v["id"] not in shown:
            return "not in the scene"
        s = shown[v["id"]]
        return (f"at {[round(c, 2) for c in s['position']]} turret {s['turret_yaw']:.3f} shown {s['shown']} "
                f"alive {s['alive']}")

    return (f"the server: period {battle['period']}, the player {server_side(me)}, {name} {server_side(bot)}; "
            f"the game: the player {game_side(me)}, {name} {game_side(bot)}, the camera at "
            f"{[round(c, 2) for c in scene['camera']]} facing {[round(c, 3) for c in scene['camera_direction']]}, "
            f"under the aim {scene['under_aim']}, the sight {[(s.visible, s.frame, s.rect) for s in sights]}; "
            f"the player's last calls {battle['calls'][-8:]}")


# Metres within which a bot in view is aimed at from where the player stands.
NEAR_ENOUGH = 30


def aim_at(game, server, name, timeout=2 * PATIENCE, done=lambda: False):
    """Turns the view onto a bot, and holds it there until the sight rests on the bot and the turret has come
    round, or until `done()`: what the aim was for may come before the sight does, as a lesson's next page, and the
    player then takes his hands off. While something stands between them, or the bot is out of reach, the player
    drives towards it. Its drags take real time, so a slower build is given longer, as every wait is."""
    if done():
        return
    bot = vehicle(server, name)["id"]

    def centre():
        x, y, z = scene_vehicle(game, bot)["position"]
        return x, y, z + 1.2

    def in_view():
        return any(v["id"] == bot and v["shown"] for v in game.call("battle_scene")["vehicles"])

    def on_target():
        return done() or sight_on_enemy(game)

    def sight_follows():
        # The view faces the bot; the sight comes onto it once the turret has come round and the ray under the aim
        # has been tested, which a busy machine takes a while to show. Driving on meanwhile would run into the bot.
        step = in_real_time(game)
        until = time.monotonic() + PATIENCE / 10
        while not on_target():
            if time.monotonic() > until:
                return False
            step()
        return True

    end, tries = time.monotonic() + timeout, collections.Counter()
    while time.monotonic() < end:
        if done():
            return
        shown = in_view()
        tries["aimed" if shown else "out of view"] += 1
        if shown and (look_at(game, centre, on_target, name, settle=True) or sight_follows()):
            if not done():
                game.advance(1.0)
            return
        # Out of sight or out of reach, the player drives closer; near enough, driving on would only run into it.
        where, me = vehicle(server, name)["position"], player(server)["position"]
        if math.dist((where[0], where[2]), (me[0], me[2])) > NEAR_ENOUGH:
            tries["drove closer"] += 1
            until = time.monotonic() + 3.0
            # A bot out of sight is driven to until it comes into view, and then aimed at.
            drive_to(game, server, (where[0], where[2]),
                     lambda: time.monotonic() > until or on_target() or (not shown and in_view()))
    raise AssertionError(f"the sight does not come onto {name} ({dict(tries)}): {aim_report(game, server, name)}")


def fire_until(game, server, name, condition, what):
    """Shoots at a bot, shot after shot as the gun reloads, aiming afresh before each."""
    def fired():
        try:
            aim_at(game, server, name, done=condition)
        except (ServerError, DriverError, KeyError):
            # What the aim was for may end the battle in the middle of a look, and the scene with it.
            if condition():
                return True
            raise
        # A shell still in flight may have done it meanwhile; a tap then would land on the next lesson's page.
        if not condition():
            try:
                game.tap("HUDLayer/rightShoot", wait=False, force=True)
            except DriverError:
                pass  # such a shell may also have ended the battle, and the fire button with it: the condition tells
            else:
                game.advance(1.0)
        return condition()

    game.wait_until(fired, lambda: f"{what}: {aim_report(game, server, name)}", timeout=8 * PATIENCE)


def gone_to_results(game):
    """Once the server no longer holds the player in a battle, the game goes on to its results, which then tell how
    it ended: the game leaves a battle as soon as they come, and the server's report of it goes with it."""
    game.wait_for_screen("BattleResultsScreen")
    return True


def shoot_until_dead(game, server, name):
    def destroyed():
        try:
            return not vehicle(server, name)["alive"]
        except ServerError:
            # The last enemy's end ends the battle, which the game may have left before this look.
            return gone_to_results(game)

    fire_until(game, server, name, destroyed, f"{name} to be destroyed")


# Shots within which a bot that skirmishes round the player, missing most of them, destroys a vehicle that it found
# whole.
SHOTS_TO_WEAR_DOWN = 150


def be_destroyed_by(game, server, bot, stop_at=25, worn_down=True):
    """The bot waits a short drive ahead, facing the player, and loads fast: the player drives up to `stop_at` metres
    from it, where its gun still comes down onto him, and never fires; the bot, bidden to fire as soon as its gun is
    loaded, shoots along its aim, which it keeps on the player once it sees him. (Pressed against the bot, the player
    would stand below its gun, whose shells then mostly strike him too steeply to go through.) `worn_down`: the bot has
    worn the player down beforehand to what one shell that goes through takes, as it skirmishes round him between
    shots, so that most of them miss, and a whole vehicle's worth of hits could take minutes on a busy machine;
    otherwise its shells do it all, shot by shot."""
    me = player(server)
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=bot["id"], x=x + 60 * math.sin(me["yaw"]),
                z=z + 60 * math.cos(me["yaw"]), yaw=me["yaw"] + math.pi)
    server.call("arena_vehicle", action="reload", vehicle=bot["id"], seconds=1.0)
    left = max(1, me["max_health"] // 10)
    if worn_down and me["health"] > left:
        server.call("arena_vehicle", action="damage", vehicle=me["id"], points=me["health"] - left, by=bot["id"])

    def destroyed():
        try:
            return not player(server)["alive"]
        except ServerError:
            # A lone player's end ends the battle, which the game may have left before this look.
            return gone_to_results(game)

    # Worn down beforehand, the player lasts a few shots. Otherwise the bot is given as many shots as a vehicle's
    # worth of hits takes with most of them missing, however long a busy machine makes each, so long as it goes on
    # firing.
    end = time.monotonic() + 4 * PATIENCE
    first_shot = shots = vehicle(server, bot["name"])["shots"]
    last_shot = time.monotonic()
    while not destroyed():
        if worn_down:
            assert time.monotonic() < end, "the player to be destroyed"
        else:
            assert shots - first_shot < SHOTS_TO_WEAR_DOWN, f"the player to be destroyed by {shots - first_shot} shots"
            assert time.monotonic() - last_shot < PATIENCE, f"{bot['name']} to fire again"
        try:
            where = vehicle(server, bot["name"])["position"]
            until = time.monotonic() + 1.0

            def near():
                return math.dist(player(server)["position"], where) <= stop_at

            if near():
                step = in_real_time(game)
                while not destroyed() and time.monotonic() < until:
                    step()
            else:
                drive_to(game, server, (where[0], where[2]), lambda: destroyed() or near() or time.monotonic() > until)
            server.call("arena_vehicle", action="fire", vehicle=bot["id"])
        except (ServerError, DriverError):
            pass  # still loading, or the player's end has just come and the joypad gone with it: the next look tells
        try:
            if (fired := vehicle(server, bot["name"])["shots"]) != shots:
                shots, last_shot = fired, time.monotonic()
        except ServerError:
            pass  # the battle has ended with the player


def leave_battle(game):
    """Out of the battle by its menu, confirmed; the game is then on its way to the garage."""
    game.back()
    game.tap("GameMenuUI/exitButton")
    game.wait_for_text("Leave the battle?")
    game.tap("OkButton")


def tap_battle_button(game):
    """Once it is enabled; a vehicle short of shells is asked about, and goes as it is."""
    game.wait_until(lambda: not game.find("mainControls/topPanel/battleButton").disabled, "the battle button")
    game.tap("mainControls/topPanel/battleButton")
    game.wait_until(lambda: game.status().screen_name == "BattleScreen" or game.is_visible(":ChoiceDialog"),
                    "the battle or the question about shells")
    if game.is_visible(":ChoiceDialog"):
        game.tap("negativeButton")
    game.wait_for_screen("BattleScreen")


def open_battle(game, server, **arena):
    """The veteran's battle button, into a battle on SaltFlats with bots and no countdown, until its screen shows;
    `arena` sets the battle further."""
    enter_garage(game, "Veteran")
    press_battle(game, server, **arena)


def press_battle(game, server, **arena):
    """From the garage, into a battle on SaltFlats with bots and no countdown, until its screen shows; `arena` sets the
    battle further."""
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", **{"map": "salt_flats", "seed": 7, "countdown": 0, **arena})
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")


def enter_battle(game, server, **arena):
    """On SaltFlats with bots, until the battle runs; `arena` sets the battle further."""
    open_battle(game, server, **arena)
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


def into_the_first_battle(game, server, **player):
    """From the garage, by the lesson that leads there, into the tutorial's first battle, once it has loaded; `player`
    sets the account first. Returns what the client sends from the garage on."""
    server.call("tutorial", lessons=2)  # the training battle and the turret
    if player:
        server.call("player", **player)
    game.restart()
    wait_for_garage(game)
    wire = Wire(game)
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    game.wait_for("TutorialLayer/tapHookControl")
    game.wait_until(lambda: not game.find("mainControls/topPanel/battleButton").disabled, "the battle button")
    game.tap("mainControls/topPanel/battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: "setClientReady" in report(server)["calls"], "the battle to load")
    return wire
