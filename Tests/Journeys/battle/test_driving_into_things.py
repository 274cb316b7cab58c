"""Driving by the keys into what stands on the field: a building's wall and another vehicle's hull, met aslant, let the
vehicle slide along them, and held against them head on it turns away with W and D, without reversing. A building's
corner that meets the front off its axis turns the vehicle off it, and it drives on by W alone. What the game shows
follows the server's slide, without jumping back. The lake stops a vehicle with the water at its roof, and S backs it
out again, each time, even once it has been turned in the water until its back leads down the lake bed."""
import math
import time

import numpy

from harness.battle import enter_battle, freeze_bots, in_real_time, look_at, player, report, scene_vehicle
from harness.program import PATIENCE

# SaltFlats' barn: its middle, its yaw, and half its width along its own x axis and half its depth along its z axis.
BARN = (-40.0, 40.0, -0.26, 6.0, 4.5)
OPEN_GROUND = (-100.0, -100.0)  # in the south-west, nothing stands within 30 m
SLANT = 0.7  # radians off straight into the side
RUN_UP = 9.0  # metres from the side


def side_of(centre, yaw, half_across, half_along):
    """The middle of a box's side that faces along its yaw, the way out of it, and the way along it."""
    out = (math.sin(yaw), math.cos(yaw))
    along = (math.cos(yaw), -math.sin(yaw))
    middle = (centre[0] + out[0] * half_across, centre[1] + out[1] * half_across)
    return middle, out, along, half_along


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def place(game, server, at, yaw):
    server.call("arena_vehicle", action="move", x=at[0], z=at[1], yaw=yaw)
    me = player(server)["id"]
    game.wait_until(lambda: math.dist(scene_vehicle(game, me)["position"][:2], at) < 1.0, "the vehicle shown there")


def face(game, point):
    """Turns the view round onto a point of the ground, as the player would before he drives there, keeping the
    view's pitch."""
    scene = game.call("battle_scene")
    camera, ahead = scene["camera"], scene["camera_direction"]
    pitch = math.atan2(ahead[2], math.hypot(ahead[0], ahead[1]))
    height = camera[2] + math.dist(camera[:2], point) * math.tan(pitch)
    look_at(game, (point[0], point[1], height), lambda: False, "the side", settle=True)


def hold(game, server, keys, seconds, side, shot=None):
    """Holds the keys for that long, the game running as the player's would, and gives the server's and the game's
    places of the vehicle on the way, as (along the side, out from it), and the movement words that the game sent."""
    middle, out, along, _ = side
    me = player(server)["id"]
    calls = len(report(server)["calls"])
    samples, shown = [], []
    step = in_real_time(game)
    for key in keys:
        game.key_down(key)
    try:
        start = time.monotonic()
        while time.monotonic() < start + seconds:
            step()
            if shot and time.monotonic() > start + seconds * 0.6:
                game.shot(shot, settle=0)
                shot = None
            x, _, z = player(server)["position"]
            samples.append((dot((x - middle[0], z - middle[1]), along), dot((x - middle[0], z - middle[1]), out)))
            sx, sy, _ = scene_vehicle(game, me)["position"]
            shown.append(dot((sx - middle[0], sy - middle[1]), along))
    finally:
        for key in keys:
            game.key_up(key)
    words = [int(call.split()[1]) for call in report(server)["calls"][calls:] if call.startswith("vehicle_moveWith")]
    return samples, shown, words


def slides_along(game, server, side, what, shot):
    """Meets the side aslant with W held, and slides along it."""
    middle, out, along, half = side
    heading = (-out[0] * math.cos(SLANT) + along[0] * math.sin(SLANT),
               -out[1] * math.cos(SLANT) + along[1] * math.sin(SLANT))
    start = (middle[0] + out[0] * RUN_UP - along[0] * RUN_UP * math.tan(SLANT),
             middle[1] + out[1] * RUN_UP - along[1] * RUN_UP * math.tan(SLANT))
    place(game, server, start, math.atan2(*heading))
    face(game, middle)
    samples, shown, words = hold(game, server, ["W"], 4.0, side, shot)
    assert all(not word & 2 for word in words), f"{what}: W alone, never S: {words}"
    # It came up to the side, and stood off it as long as it was beside it, nearer than where it started.
    middle, out, along, half = side
    beside = [sample for sample in samples if sample[0] < half - 1.0]
    nearest = min(out_by for _, out_by in beside)
    assert nearest > 1.0, f"{what}: the hull stays outside: {samples}"
    met = next(index for index, (_, out_by) in enumerate(samples) if out_by < nearest + 0.05)
    assert samples[met][1] < RUN_UP - 3, f"{what}: it came up to the side: {samples}"
    slid = samples[-1][0] - samples[met][0]
    assert slid > 4.0, f"{what}: it slides along, {slid:.1f} m after it met the side: {samples}"
    wobble = max(abs(a[1] - b[1]) for a, b in zip(beside[met:], beside[met + 1:]))
    assert wobble < 0.05, f"{what}: it keeps to the side as it slides: {samples}"
    # The game shows it sliding on, never jumping back along the side.
    after = shown[met:]
    back = max((before - later for before, later in zip(after, after[1:])), default=0)
    assert back < 0.1, f"{what}: shown jumping back by {back:.2f} m: {after}"


def turns_away(game, server, side, what, shot):
    """Drives head on into the side and, pressed against it, turns away with W and D held."""
    middle, out, _, _ = side
    place(game, server, (middle[0] + out[0] * RUN_UP, middle[1] + out[1] * RUN_UP), math.atan2(-out[0], -out[1]))
    face(game, middle)
    samples, _, _ = hold(game, server, ["W"], 2.5, side)
    pressed = player(server)
    assert samples[-1][1] < RUN_UP - 3 and abs(samples[-1][1] - samples[-2][1]) < 0.05, f"{what}: pressed: {samples}"
    samples, _, words = hold(game, server, ["W", "D"], 4.0, side, shot)
    now = player(server)
    assert all(not word & 2 for word in words), f"{what}: W and D, never S: {words}"
    turned = abs(math.remainder(now["yaw"] - pressed["yaw"], math.tau))
    assert turned > 1.0, f"{what}: it turns away, by {turned:.2f} rad"
    assert math.dist(now["position"], pressed["position"]) > 5.0, f"{what}: and drives off: {samples}"
    beside = [out_by for along_by, out_by in samples if abs(along_by) < side[3] - 1.0]
    assert min(beside) > samples[0][1] - 0.1, f"{what}: never further in: {samples}"


OFF_AXIS = 0.25  # metres right of the hull's axis at which a corner meets its front


def held_for(game, server, keys, seconds):
    """Holds the keys for that many seconds of the battle's own time, the game running as the player's would, and
    gives the server's views of the player's vehicle on the way and the movement words that the game sent."""
    calls = len(report(server)["calls"])
    step = in_real_time(game)
    seen = [report(server)]
    for key in keys:
        game.key_down(key)
    try:
        while seen[-1]["seconds"] < seen[0]["seconds"] + seconds:
            step()
            seen.append(report(server))
    finally:
        for key in keys:
            game.key_up(key)
    words = [int(call.split()[1]) for call in report(server)["calls"][calls:] if call.startswith("vehicle_moveWith")]
    return [next(v for v in battle["vehicles"] if not v["bot"]) for battle in seen], words


def off_a_corner(game, server, side, slant, what, shot):
    """Comes from beyond the end of the side, `slant` off straight into it, by W alone, so that the corner at that end
    meets the hull's front right of its axis: the hull turns off it, leftwards, and drives on past it."""
    middle, out, along, half = side
    corner = (middle[0] + along[0] * half, middle[1] + along[1] * half)
    heading = (-out[0] * math.cos(slant) - along[0] * math.sin(slant),
               -out[1] * math.cos(slant) - along[1] * math.sin(slant))
    yaw = math.atan2(*heading)
    right = (math.cos(yaw), -math.sin(yaw))
    start = (corner[0] - right[0] * OFF_AXIS - heading[0] * RUN_UP, corner[1] - right[1] * OFF_AXIS - heading[1] * RUN_UP)
    place(game, server, start, yaw)
    face(game, corner)
    path, words = held_for(game, server, ["W"], 6.0)
    game.shot(shot, settle=0)
    assert words and all(not word & 14 for word in words), f"{what}: W alone, never S nor a turn: {words}"
    now = path[-1]
    ahead = dot((now["position"][0] - corner[0], now["position"][2] - corner[1]), heading)
    trail = [(round(v["position"][0], 2), round(v["position"][2], 2), round(v["yaw"], 3)) for v in path]
    turned = math.remainder(yaw - now["yaw"], math.tau)
    assert turned > 0.1, f"{what}: it turns off the corner, leftwards, by {turned:.2f} rad: {trail}"
    assert ahead > 3.0, f"{what}: and drives on past it, {ahead:.1f} m: {trail}"


def test_a_vehicle_that_meets_a_buildings_corner_off_its_axis_turns_off_it_and_drives_on(game, server):
    enter_battle(game, server)
    freeze_bots(server)
    game.wait_until(lambda: "vehicle_moveWith 0" in report(server)["calls"], "the standing joypad's word")
    centre, yaw, half_width, half_depth = BARN[:2], BARN[2], BARN[3], BARN[4]
    barn = side_of(centre, yaw, half_depth, half_width)
    for degrees in (20, 45):
        off_a_corner(game, server, barn, math.radians(degrees), f"the barn's corner at {degrees} degrees",
                     f"battle/driving-off-a-corner-at-{degrees}-degrees")


def test_a_vehicle_slides_along_a_wall_and_a_hull_that_it_meets_aslant_and_turns_away_from_them(game, server):
    enter_battle(game, server)
    _, enemy = freeze_bots(server)
    game.wait_until(lambda: "vehicle_moveWith 0" in report(server)["calls"], "the standing joypad's word")

    centre, yaw, half_width, half_depth = BARN[:2], BARN[2], BARN[3], BARN[4]
    barn = side_of(centre, yaw, half_depth, half_width)
    slides_along(game, server, barn, "the barn", "battle/driving-slides-along-a-wall")
    turns_away(game, server, barn, "the barn", "battle/driving-turns-away-from-a-wall")

    # A vehicle standing broadside, facing east: its northern side is long.
    server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=OPEN_GROUND[0], z=OPEN_GROUND[1],
                yaw=math.pi / 2)
    hull = side_of(OPEN_GROUND, 0.0, 1.6, 3.0)
    slides_along(game, server, hull, "the hull", "battle/driving-slides-along-a-hull")
    turns_away(game, server, hull, "the hull", "battle/driving-turns-away-from-a-hull")
    bot = next(v for v in report(server)["vehicles"] if v["id"] == enemy["id"])
    assert math.dist((bot["position"][0], bot["position"][2]), OPEN_GROUND) < 0.01, "the hull stood where it was"
    assert player(server)["health"] == player(server)["max_health"]


LAKE = (60.0, 0.0)  # the middle of SaltFlats' lake
ASLANT = 0.5  # radians off straight into the lake
# As far as the vehicle is turned in the water before it backs out: its back then leads along the lake bed or down it.
TURNED = (math.radians(60), math.radians(110))
# Seconds of the game's clock after S is pressed by which the vehicle is seen to have backed half a metre; a hull
# that the water held moved no more than a quarter of a metre in as long.
AT_ONCE = 2.5


def washed_out(picture):
    """The share of the screen that is all but white."""
    pixels = numpy.asarray(picture, int)
    return float((pixels.min(axis=2) > 235).mean())


def in_water(server, position):
    return server.call("arena_shore", **{"from": position, "yaw": 0.0, "range": 0.0})["shore"] is not None


def test_a_vehicle_that_the_lake_stops_backs_out_each_time_it_drives_in(game, server):
    enter_battle(game, server)
    freeze_bots(server)
    game.wait_until(lambda: "vehicle_moveWith 0" in report(server)["calls"], "the standing joypad's word")
    me = player(server)["id"]
    shore = server.call("arena_shore", **{"from": [LAKE[0] - 50, 0, LAKE[1]], "yaw": math.pi / 2})["shore"]
    step = in_real_time(game)
    whitest = 0.0
    # Straight in, and backed straight out; then in aslant, turned on the same way, and backed out with its back
    # leading down the lake bed.
    for run, (aslant, turn) in enumerate([(0.0, None), (ASLANT, "D")]):
        place(game, server, (shore[0] - 15, shore[2] + 15 * math.tan(aslant)), math.pi / 2 + aslant)
        face(game, LAKE)
        # W until the water stops it, the hull in up to its roof.
        game.key_down("W")
        try:
            deadline = time.monotonic() + PATIENCE
            while not (player(server)["position"][0] > shore[0] + 1 and player(server)["speed"] == 0):
                assert time.monotonic() < deadline, f"run {run}: the water stops the vehicle: {player(server)}"
                step()
            stopped = player(server)
            for _ in range(4):
                step()
            assert math.dist(player(server)["position"], stopped["position"]) < 0.2, "W held, it goes no further"
        finally:
            game.key_up("W")
        if turn:
            # It turns where it stands, in the water, by presses of a moment, until its back leads along the lake bed
            # or down it. The server turns it for as long as a key is down, and a busy machine's pause before the key
            # is let go turns it on: the other key then turns it back.
            back = {"A": "D", "D": "A"}[turn]
            low, high = TURNED

            def turned():
                return abs(math.remainder(player(server)["yaw"] - stopped["yaw"], math.tau))

            deadline = time.monotonic() + PATIENCE
            while not low < (now := turned()) < high:
                assert time.monotonic() < deadline, f"run {run}: {turn} turns the vehicle in the water, by {now:.2f}"
                key = turn if now <= low else back
                game.key_down(key)
                try:
                    step()
                finally:
                    game.key_up(key)
        game.shot(f"battle/driving-stopped-in-the-lake-{run + 1}", settle=0)
        whitest = max(whitest, washed_out(game.picture()))
        # S moves it at once: the game shows it gone back within a few seconds of the press, by the game's clock,
        # where the water held a hull so turned to a quarter of a metre in as long. The hull's steps are the server's,
        # which a busy machine's pauses delay on their way. Held, it brings it out of the water.
        stood = player(server)["position"]
        assert in_water(server, stood), f"run {run}: it stood in the water: {stood}"
        game.key_down("S")
        try:
            pressed, looked = game.seconds, False
            while in_water(server, player(server)["position"]):
                assert game.seconds < pressed + 15, f"run {run}: S held brings it out of the lake: {player(server)}"
                step()
                shown = scene_vehicle(game, me)["position"]
                if not looked and game.seconds >= pressed + AT_ONCE:
                    gone = math.dist(shown[:2], (stood[0], stood[2]))
                    assert gone > 0.5, f"run {run}: S moves it at once, {gone:.2f} m in {AT_ONCE} s: {player(server)}"
                    looked = True
                whitest = max(whitest, washed_out(game.picture()))
        finally:
            game.key_up("S")
        out = player(server)
        assert out["alive"] and out["health"] == out["max_health"]
    assert whitest < 0.3, f"{whitest:.0%} of the screen washed white while the vehicle sat in the water"
