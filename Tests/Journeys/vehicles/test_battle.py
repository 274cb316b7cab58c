"""Vehicles in battle: every one stands assembled where the server puts it, dies, burns and is mended."""
import math
import time

from harness.battle import bring_enemies_into_view
from harness.garage import enter_garage
from harness.program import PATIENCE


FAR_PRECISION = 1.5  # metres: the positions of the vehicles far off are coarse


def battle_scene(game):
    return game.call("battle_scene") or {"vehicles": []}


def enter_battle(game, server):
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    bring_enemies_into_view(server)
    game.wait_until(lambda: len([v for v in battle_scene(game)["vehicles"] if v["shown"]]) >= 14,
                    "every vehicle of the battle in the scene")
    return battle_scene(game)


def test_a_battle_of_seven_against_seven_stands_assembled(game, server, device):
    scene = enter_battle(game, server)
    report = server.call("arena_report")["battle"]
    assert len(report["vehicles"]) == 14
    for vehicle in scene["vehicles"]:
        assert vehicle["parts"] == ["hull", "turret", "gun", "track_L", "track_R", "chassis_L", "chassis_R"]
        assert vehicle["wheels"] >= 8 and vehicle["exhausts"] >= 1

    # Each stands where the server has it once the bots are held still: the scene's x and y are the server's x and z,
    # as near as the coarse positions of the vehicles far off tell.
    for vehicle in report["vehicles"]:
        if vehicle["bot"]:
            server.call("arena_vehicle", action="freeze", vehicle=vehicle["id"])

    def misplaced():
        where = {v["id"]: v["position"] for v in server.call("arena_report")["battle"]["vehicles"]}
        return [v["id"] for v in battle_scene(game)["vehicles"]
                if v["shown"] and math.dist(v["position"][:2], (where[v["id"]][0], where[v["id"]][2])) > FAR_PRECISION]

    game.wait_until(lambda: not misplaced(), lambda: f"vehicles {misplaced()} shown where the server has them")
    game.advance(1)
    game.shot("vehicles/battle")


def vehicle_in_scene(game, id):
    return next(vehicle for vehicle in battle_scene(game)["vehicles"] if vehicle["id"] == id)


def test_a_kill_in_view_leaves_a_wreck_that_burns(game, server, device):
    enter_battle(game, server)
    report = server.call("arena_report")["battle"]
    me = next(vehicle for vehicle in report["vehicles"] if not vehicle["bot"])
    enemy = next(vehicle for vehicle in report["vehicles"] if vehicle["team"] != me["team"])
    server.call("arena_vehicle", action="freeze", vehicle=enemy["id"])
    place = (me["position"][0] + 8, me["position"][2] + 30)
    server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=place[0], z=place[1])

    def there():
        shown = vehicle_in_scene(game, enemy["id"])
        return shown["shown"] and math.dist(shown["position"][:2], place) < 0.5 and shown

    turret = game.wait_until(there, "the enemy shown in front of the player")["turret_yaw"]
    server.call("arena_vehicle", action="kill", vehicle=enemy["id"])
    game.wait_until(lambda: vehicle_in_scene(game, enemy["id"])["wreck"], "the wreck in place of the vehicle")
    wreck = vehicle_in_scene(game, enemy["id"])
    assert wreck["shown"] and not wreck["alive"] and not wreck["burning"]
    assert abs(math.remainder(wreck["turret_yaw"] - turret, math.tau)) < 0.01, "the turret where it was"
    game.wait_until(lambda: vehicle_in_scene(game, enemy["id"])["burning"], "the wreck on fire")
    assert vehicle_in_scene(game, enemy["id"])["burning_sound"]
    game.shot("vehicles/wreck")
    # The wreck burns for as long as its fire's "fire" emitter lasts, 30 s; then it is heard no more.
    game.skip(29)
    assert vehicle_in_scene(game, enemy["id"])["burning_sound"]
    game.skip(2)
    game.wait_until(lambda: not vehicle_in_scene(game, enemy["id"])["burning_sound"], "the burning heard no more")


def test_a_driving_vehicle_turns_its_wheels_scrolls_its_tracks_and_smokes_with_its_speed(game, server):
    enter_battle(game, server)

    def driving():
        report = server.call("arena_report")["battle"]
        moving = {vehicle["id"] for vehicle in report["vehicles"] if vehicle["bot"] and abs(vehicle["speed"]) > 2}
        return [vehicle for vehicle in battle_scene(game)["vehicles"]
                if vehicle["id"] in moving and vehicle["wheel_angle"] != 0 and vehicle["left_track_shift"] != 0
                and vehicle["exhaust_velocity"] > 0.1]

    # The bots choose when to drive and when to stop and fire, so one may take a while to be seen on the move.
    game.wait_until(driving, "a bot that drives, with its wheels, tracks and exhaust in step", timeout=3 * PATIENCE)


TURNING = 0x4 | 0x8  # the movement flags of a turn either way
KMH_PER_METRE_PER_SECOND = 3.6
EXHAUST_KMH_SCALE = 50  # the exhaust's "Velosity" is its vehicle's km/h over this: 10 m/s gives 0.72


def test_a_bot_driving_straight_is_shown_where_it_drives_and_smokes_and_sounds_its_speed(game, server):
    enter_battle(game, server)

    def straight_at_its_speed():
        report = server.call("arena_report")["battle"]
        straight = {vehicle["id"]: vehicle for vehicle in report["vehicles"]
                    if vehicle["bot"] and abs(vehicle["speed"]) > 5 and not vehicle["flags"] & TURNING}
        for shown in battle_scene(game)["vehicles"]:
            driving = straight.get(shown["id"])
            if not driving:
                continue
            speed = abs(driving["speed"])
            kmh = speed * KMH_PER_METRE_PER_SECOND
            # The scene stands z up: its x and y are the server's x and z.
            behind = math.dist(shown["position"][:2], (driving["position"][0], driving["position"][2]))
            if behind < 0.5 * speed + 1 \
                    and abs(shown["exhaust_velocity"] - kmh / EXHAUST_KMH_SCALE) < 0.1 * kmh / EXHAUST_KMH_SCALE \
                    and abs(shown["sounds"]["track_speed"] - kmh) < 0.1 * kmh:
                return shown
        return None

    # The journeys' hurried frames run the game's clock ahead of the server's. A bot shown seconds behind would be
    # taken for teleported at each position it is sent, and its filter's speed would stay 0 until the clocks had
    # slewed together, long after the bots' first straight drives.
    game.wait_until(straight_at_its_speed, "a bot shown where it drives straight, its exhaust and track sound in step")


LANE_X = -45  # a straight lane of open ground from either team's spawns towards the middle of SaltFlats
LANE_LENGTH = 130  # metres from its start: more than a run drives
LANE_CLEARANCE = 10  # metres to either side of it that the other vehicles keep clear
RUNS = 4


def test_a_bot_driven_straight_at_10_m_s_smokes_and_sounds_that_speed_and_turns_its_wheels(game, server):
    enter_battle(game, server)
    report = server.call("arena_report")["battle"]
    me = next(vehicle for vehicle in report["vehicles"] if not vehicle["bot"])
    ally = next(vehicle for vehicle in report["vehicles"] if vehicle["bot"] and vehicle["team"] == me["team"])
    for bot in report["vehicles"]:
        if bot["bot"] and bot["id"] != ally["id"]:
            server.call("arena_vehicle", action="freeze", vehicle=bot["id"])
    north = me["position"][2] < 0  # the team that starts in the south drives north
    start, yaw = (-240 if north else 240), (0.0 if north else math.pi)
    kmh = 10 * KMH_PER_METRE_PER_SECOND
    # The bots that fought on before they were held may stand in the lane, where the drive would end against them.
    for bot in server.call("arena_report")["battle"]["vehicles"]:
        x, _, z = bot["position"]
        if bot["bot"] and bot["id"] != ally["id"] and abs(x - LANE_X) < LANE_CLEARANCE \
                and 0 <= (z - start) * (1 if north else -1) <= LANE_LENGTH:
            server.call("arena_vehicle", action="move", vehicle=bot["id"], x=LANE_X + 3 * LANE_CLEARANCE, z=z)

    # The game runs by the wall's clock between the calls, as a player's would, so that the bot is shown at its
    # speed once the client's clock keeps the server's; a run that ends before is driven again.
    seen = []
    for _ in range(RUNS):
        # Held at the start until the game shows it there, lest it drive off on its own; bidden to drive while still
        # held, so that it goes straight from where it stands, and let go at once: it drives at its full speed from
        # then on, with its engine heard at that speed, and never does as a bot would.
        server.call("arena_vehicle", action="freeze", vehicle=ally["id"])
        server.call("arena_vehicle", action="move", vehicle=ally["id"], x=LANE_X, z=start, yaw=yaw)
        game.wait_until(lambda: math.dist(vehicle_in_scene(game, ally["id"])["position"][:2], (LANE_X, start)) < 1,
                        "the bot shown at the start of the lane")
        server.call("arena_vehicle", action="drive", vehicle=ally["id"], speed=10)
        server.call("arena_vehicle", action="freeze", vehicle=ally["id"], on=False)
        before = vehicle_in_scene(game, ally["id"])
        end = time.monotonic() + 11
        while time.monotonic() < end:
            time.sleep(0.3)
            shown = vehicle_in_scene(game, ally["id"])
            seen.append((shown["exhaust_velocity"], shown["sounds"]["track_speed"]))
            if abs(shown["exhaust_velocity"] - 0.72) < 0.015 and abs(shown["sounds"]["track_speed"] - kmh) < 0.7:
                server.call("arena_vehicle", action="drive", vehicle=ally["id"], speed=0)
                assert shown["wheel_angle"] != before["wheel_angle"], "the wheels turn"
                assert shown["left_track_shift"] != before["left_track_shift"], "the track's texture scrolls"
                return
        server.call("arena_vehicle", action="drive", vehicle=ally["id"], speed=0)
    raise AssertionError(f"the bot at 10 m/s never shown smoking 0.72 and sounding 36 km/h, but {seen[-5:]}")


LEFT_TRACK = 132  # the extra of the left track, the fifth device


def test_a_broken_track_shows_until_it_is_repaired(game, server):
    enter_battle(game, server)
    report = server.call("arena_report")["battle"]
    bot = next(vehicle for vehicle in report["vehicles"] if vehicle["bot"])
    server.call("arena_vehicle", action="module", vehicle=bot["id"], extra=LEFT_TRACK, state="destroyed")
    game.wait_until(lambda: vehicle_in_scene(game, bot["id"])["left_track_broken"], "the left track broken")
    assert not vehicle_in_scene(game, bot["id"])["right_track_broken"]
    assert "tank_physics/tank_breakdown/hit_treads" in game.sounds()
    server.call("arena_vehicle", action="module", vehicle=bot["id"], extra=LEFT_TRACK, state="repaired")
    game.wait_until(lambda: not vehicle_in_scene(game, bot["id"])["left_track_broken"], "the left track mended")
    # Another vehicle's mending is not heard: that sound is the player's own.
    assert "tank_physics/tank_repair/track_functional" not in game.sounds()


def test_the_players_own_track_is_heard_breaking_and_mended(game, server):
    enter_battle(game, server)
    me = next(vehicle for vehicle in server.call("arena_report")["battle"]["vehicles"] if not vehicle["bot"])
    server.call("arena_vehicle", action="module", vehicle=me["id"], extra=LEFT_TRACK, state="destroyed")
    game.wait_until(lambda: vehicle_in_scene(game, me["id"])["left_track_broken"], "the player's left track broken")
    assert vehicle_in_scene(game, me["id"])["sounds"]["player_version"]
    assert "tank_physics/tank_breakdown/hit_treads" in game.sounds()
    server.call("arena_vehicle", action="module", vehicle=me["id"], extra=LEFT_TRACK, state="repaired")
    game.wait_until(lambda: "tank_physics/tank_repair/track_functional" in game.sounds(), "the track heard mended")
    assert not vehicle_in_scene(game, me["id"])["left_track_broken"]


def test_a_shot_flies_as_a_tracer_that_fades_and_frees_its_node(game, server, device):
    enter_battle(game, server)
    report = server.call("arena_report")["battle"]
    me = next(vehicle for vehicle in report["vehicles"] if not vehicle["bot"])
    enemy = next(vehicle for vehicle in report["vehicles"] if vehicle["team"] != me["team"])
    # In front of the player, whom it turns to and shoots at.
    server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=me["position"][0] + 10,
                z=me["position"][2] + 70, yaw=3.14)
    game.advance(3)

    def fired():
        try:
            server.call("arena_vehicle", action="fire", vehicle=enemy["id"])
            return True
        except Exception:  # still loading its gun
            return False

    game.wait_until(fired, "the enemy's gun ready to fire")

    def flying():
        # One segment makes a ribbon. A slow frame can carry the shell most of its 70 m at once, so that it lands
        # with only two points behind it.
        return [tracer for tracer in battle_scene(game)["tracers"]
                if tracer["shooter"] == enemy["id"] and tracer["points"] >= 2]

    tracer = game.wait_until(flying, "the shell in flight as a tracer")[0]
    assert tracer["half_width"] > 0 and 0.5 <= tracer["fade_time"] <= 2.0
    # A tracer lasts less than a second: the picture is taken in flight.
    game.shot("vehicles/tracer", settle=0)
    game.wait_until(lambda: all(t["shot"] != tracer["shot"] for t in battle_scene(game)["tracers"]),
                    "the tracer faded out and its node free again")
