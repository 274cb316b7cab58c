"""Into the training battle and through its lessons, as a new player goes."""
import math
import time

from .battle import drive_to, in_real_time, look_at, map_object, scene_place, scene_vehicle
from .garage import enter_garage
from .login import start_tutorial
from .program import PATIENCE

DIALOG = "HUDLayer/tutorialDialog"
CONTENT = f"{DIALOG}/customContent"


def features(server):
    return [(f["name"], f["value"]) for f in server.call("tutorial_features")["features"]]


def enter_training(game, server, nickname="Rookie"):
    """A player who has not fought the training picks a nation and queues; the battle stands once the tutorial's panel
    does."""
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, nickname)
    server.call("tutorial", lessons=0)
    game.restart()
    game.wait_for_screen("TutorialVoduvScreen")
    start_tutorial(game)
    game.wait_for_screen("BattleScreen")
    game.wait_for(DIALOG)


def task_is(game, text):
    return any(text in shown for shown in game.texts(DIALOG))


def wait_for_task(game, text):
    game.wait_until(lambda: task_is(game, text), f"the task {text!r}", timeout=2 * PATIENCE)


def tap_until_gone(game, place, gone=None):
    """Taps that come while a page is still animating are ignored: the player taps again."""
    gone = gone or place
    game.wait_for(gone)

    def tapped():
        if game.is_visible(gone):
            game.call("tap", at=place, force=True)
            game.advance(0.3)
        return not game.is_visible(gone)

    game.wait_until(tapped, f"{gone} to go", timeout=2 * PATIENCE)


def tutorial_events(game):
    """The tutorial's steps as the analytics heard them."""
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")
            if event.get("st1") == "Flow" and event["name"].endswith("_tutor")]


def use_kit(game, slot, key=None):
    """Once the kit has flown into its slot, the slot takes the tap, or the key the kit's."""
    game.wait_for(f"{CONTENT}/tutorialDamagedModules")
    game.wait_until(lambda: game.is_visible(f"HUDLayer/equipment_panel/{slot}/icon"), "the kit in its slot")
    game.advance(0.7)
    if key:
        game.key(key)
    else:
        game.tap(f"HUDLayer/equipment_panel/{slot}")
    game.wait_gone(f"{CONTENT}/tutorialDamagedModules")


def hold_both_buttons(game):
    """The hold tip wants two fingers down together."""
    tip = f"{CONTENT}/tutorialHoldTip"
    game.wait_for(tip)
    # A mouse has one button to hold with: the tip tells how it holds two.
    assert any("right-click" in text for text in game.texts(tip)), game.texts(tip)
    one, two = game.find(f"{tip}/button1").centre, game.find(f"{tip}/button2").centre
    game.touch("down", one, finger=0)
    game.touch("down", two, finger=1)
    game.wait_gone(tip)
    game.touch("up", one, finger=0)
    game.touch("up", two, finger=1)


# The lessons' circles, each with its marker above it and the trail of markers that leads to it.
CIRCLES = [("select01.sc2", "Tut_arrow_1.sc2", "path1"), ("select02.sc2", "Tut_arrow_2.sc2", "path2"),
           ("select03.sc2", "Tut_arrow_3.sc2", "path3")]


class KeyDriver:
    """A player on the keyboard who steers by what the view shows: towards the circle or its marker while either is in
    sight, else towards the farthest marker of the trail in sight, else the way that the arrow at the screen's side
    points. He sees where his vehicle heads on the screen, and turns it with A and D until it heads there, with W held
    while it heads roughly that way."""

    TURN_FROM = math.radians(12)  # how far off the vehicle heads before he turns it
    DRIVE_WITHIN = math.radians(70)  # and within how far he drives on meanwhile

    def __init__(self, game):
        self.game = game
        self.size = game.status().size
        self.held = set()
        self.seen = []  # what he steered by, a step at a time

    def hold(self, keys):
        for key in sorted(self.held - keys):
            self.game.key_up(key)
        for key in sorted(keys - self.held):
            self.game.key_down(key)
        self.held = set(keys)

    def release(self):
        self.hold(set())

    def goal(self, circle, marker, path):
        """Where on the screen he steers for, and by what."""
        width, height = self.size
        objects = self.game.call("battle_scene", objects=[circle, marker, path + "-"])["objects"]

        def in_sight(name):
            seen = objects.get(name)
            at = seen and seen["meshes_shown"] and seen["on_screen"]
            return at if at and 0 <= at[0] <= width and 0 <= at[1] <= height else None

        for name in (circle, marker):
            if at := in_sight(name):
                return at, name
        trail = sorted((name for name in objects if name.startswith(path + "-")),
                       key=lambda name: int(name[len(path) + 1:].split(".")[0]))
        for name in reversed(trail):
            if at := in_sight(name):
                return at, name
        arrows = [arrow for arrow in self.game.find_all(f"{DIALOG}/arrowMarker") if arrow.visible]
        if arrows:
            side = math.copysign(1, arrows[0].angle)  # it turns a quarter either way from pointing up
            return (width / 2 + side * 4 * width, height / 2), "the arrow"
        return None, "nothing"

    def step(self, circle, marker, path):
        at, by = self.goal(circle, marker, path)
        me = next(v for v in self.game.call("battle_scene")["vehicles"] if v["player"])
        ground, ahead = me["ground_on_screen"], me["ahead_on_screen"]
        self.seen.append(by)
        if at is None or ground is None:
            self.hold(set())
            return
        if ahead is None:  # it heads towards the camera: turn about
            self.hold({"D"})
            return
        heading = (ahead[0] - ground[0], ahead[1] - ground[1])
        wanted = (at[0] - ground[0], at[1] - ground[1])
        # Screen y grows downwards: a positive cross product lies clockwise, to the right.
        off = math.atan2(heading[0] * wanted[1] - heading[1] * wanted[0],
                         heading[0] * wanted[0] + heading[1] * wanted[1])
        keys = set()
        if abs(off) > self.TURN_FROM:
            keys.add("D" if off > 0 else "A")
        if abs(off) < self.DRIVE_WITHIN:
            keys.add("W")
        self.hold(keys)

    def drive(self, circle, marker, path, until, seconds):
        """Steers for the circle until `until()`, and fails if that has not come in `seconds` of play. The circle or
        its marker is in sight from the first look: the task sends him to what he can see."""
        def shown():
            return self.game.call("battle_scene", objects=[circle])["objects"][circle]["meshes_shown"]

        self.game.wait_until(shown, f"{circle} to show")
        first = self.goal(circle, marker, path)[1]
        assert first in (circle, marker), f"{circle} is out of sight as its task begins: he steers by {first}"
        step = in_real_time(self.game)
        deadline = time.monotonic() + seconds
        self.seen.clear()
        try:
            while not until():
                assert time.monotonic() < deadline, (f"{circle} not reached in {seconds} s, steering by "
                                                     f"{sorted(set(self.seen))}, lately {self.seen[-5:]}")
                self.step(circle, marker, path)
                step()
        finally:
            self.release()


SNIPER_SIGHT = "uiLayer/UISightCursor/sniperSight"


# Metres from a place, there, within which the arrows count the view as on it, and the coarsest angle that may be.
ON_TARGET = 0.4
ON_TARGET_RADIANS = 0.004
# The view is at rest once a look a moment after the last turns it less than this; it is given so many looks to.
AT_REST_RADIANS = 0.0002
AT_REST_LOOKS = 10


def whole_frames(seconds, frame):
    """As near to so many seconds as whole frames so long come."""
    return seconds if frame is None else max(round(seconds / frame), 1) * frame


def aim_by_keys(game, target, until, what, hold=None, frame=None, seconds=None):
    """Turns the view with the arrow keys onto a place of the scene (x, y, z), or onto the middle of a vehicle by its
    id, until `until()`; `hold()`, when given, must stay true all the while, such as the sniper view that the lesson
    wants kept. Each look presses the key of each way that the view is off for a moment of the game's time, the longer
    the farther off, and lets it go within the same command: a key kept down across commands would turn the view on
    through a busy machine's pauses between them and carry it past the target, again and again. The view is then let
    come to rest before the next look, so that how far a moment turns it is learnt from the whole of the last turn, and
    not from as much of it as a busy machine's pauses let the view ease on by. The view counts as on a place once it is
    within `ON_TARGET` metres of it there, or within `ON_TARGET_RADIANS`, whichever is the finer: a far vehicle, as
    the sniper view's, stands only a metre or so either side of its middle. `frame`: the seconds of game time of each
    frame while the keys are down and the view eases on, so that the game runs as on a device of that frame rate;
    `seconds`: the game time of the frames that the arrows run, in which `until()` must come; the frames that the game
    runs on the wall's clock between commands, as many as the machine is slow, are not counted. Answers the radians a
    second that a key turned the view, each way, as last seen."""
    deadline = time.monotonic() + 2 * PATIENCE
    played = 0.0
    # Radians a second that a key turns the view, each way: a guess at first, then what the last press did.
    rates = {"yaw": 0.5, "pitch": 0.5}
    last = {}

    def run(command, length, **arguments):
        nonlocal played
        game.call(command, frame=frame, **arguments)
        played += length

    def view():
        x, y, z = game.call("battle_scene")["camera_direction"]
        return math.atan2(x, y), math.atan2(z, math.hypot(x, y))

    def come_to_rest():
        before = view()
        for _ in range(AT_REST_LOOKS):
            run("advance", whole_frames(0.1, frame), seconds=whole_frames(0.1, frame))
            now = view()
            if max(abs(math.remainder(now[0] - before[0], math.tau)), abs(now[1] - before[1])) < AT_REST_RADIANS:
                return
            before = now

    def offsets():
        if isinstance(target, int):
            x, y, z = scene_vehicle(game, target)["position"]
            z += 1.0
        else:
            x, y, z = target
        camera = game.call("battle_scene")["camera"]
        to = (x - camera[0], y - camera[1], z - camera[2])
        heading, pitch = view()
        yaw = math.remainder(math.atan2(to[0], to[1]) - heading, math.tau)
        return {"yaw": yaw, "pitch": math.atan2(to[2], math.hypot(to[0], to[1])) - pitch}, math.hypot(*to)

    while not until():
        assert time.monotonic() < deadline, f"{what} has not come while the arrows aim"
        assert seconds is None or played < seconds, \
            f"{what} has not come in {seconds} s of play while the arrows aim, at {rates} radians a second"
        assert hold is None or hold(), f"the view let go before {what}"
        off, distance = offsets()
        within = min(ON_TARGET_RADIANS, ON_TARGET / max(distance, 1.0))
        for way, (before, held) in last.items():
            turned = abs(before - off[way])
            if turned > 0.0001 and held > 0:
                rates[way] = min(max(turned / held, 0.01), 10.0)
        last.clear()
        for way, keys in (("yaw", ("Right", "Left")), ("pitch", ("Up", "Down"))):
            if abs(off[way]) > within:
                held = whole_frames(min(0.8 * abs(off[way]) / rates[way], 0.2), frame)
                # The frame after the key's release is run within the same command.
                run("key", held + (frame or 0.016), name=keys[0] if off[way] > 0 else keys[1], hold=held)
                last[way] = (off[way], held)
        come_to_rest()
    return rates


def play_first_lessons(game, server, until=None):
    """Driving, and the hold tip, to the camera's lesson (or until `until()`): the joypad takes the vehicle to each
    circle."""
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    drive_to(game, server, map_object(game, "select01.sc2"), lambda: task_is(game, "Turn and drive on"))
    drive_to(game, server, map_object(game, "select02.sc2"), lambda: game.is_visible(f"{CONTENT}/tutorialHoldTip"))
    hold_both_buttons(game)
    # Both held, the task names the goal that the fingers now drive to.
    wait_for_task(game, "drive on to the next circle")
    drive_to(game, server, map_object(game, "select03.sc2"), until or (lambda: task_is(game, "Look around")))


def play_camera_lesson(game, server):
    """A drag turns the view to the truck, then to the bunker."""
    game.wait_gone(f"{CONTENT}/tutorialSlideTip")
    look_at(game, scene_place(game, "old_truck.sc2"), lambda: task_is(game, "Find the bunker"), "the truck")
    look_at(game, scene_place(game, "bunker.sc2"), lambda: task_is(game, "Aim at the enemy"), "the bunker")


def read_checkpoint(path):
    """The keys of a checkpoint file: booleans and 32-bit numbers, as the training writes them."""
    import struct
    data = path.read_bytes()
    assert data[:4] == b"PKA1", data[:4]
    count, offset = struct.unpack_from("<I", data, 4)[0], 8
    values = {}
    for _ in range(count):
        length = struct.unpack_from("<I", data, offset)[0]
        key = data[offset + 4:offset + 4 + length].decode()
        offset += 4 + length
        kind = data[offset]
        offset += 1
        if kind == 1:
            values[key] = data[offset] != 0
            offset += 1
        elif kind == 2:
            values[key] = struct.unpack_from("<i", data, offset)[0]
            offset += 4
        else:
            raise AssertionError(f"{key} has the type {kind}")
    return values


def write_checkpoint(path, values):
    """A checkpoint file of booleans and 32-bit numbers, in the engine's binary archive."""
    import struct
    data = b"PKA1" + struct.pack("<I", len(values))
    for key, value in values.items():
        data += struct.pack("<I", len(key)) + key.encode()
        data += bytes([1, int(value)]) if isinstance(value, bool) else bytes([2]) + struct.pack("<i", value)
    path.write_bytes(data)


def checkpoint_path(game):
    """Where the training keeps the player's checkpoint: named as the account's data are, by server and account."""
    [cache] = (game.documents / "account_data_cache").glob("*.dat")
    return game.documents / "tutorial_progress" / cache.stem


def resume_at(game, lesson, **switches):
    """The game dies in the training battle and comes back to it, with a checkpoint at the start of a lesson
    (counted from 0) and the controls unlocked that `switches` name."""
    path = checkpoint_path(game)
    game.kill()
    path.parent.mkdir(exist_ok=True)
    write_checkpoint(path, {"finished": False, "lesson": lesson, "task": 0, "step": 0, **switches})
    game.start()
    game.wait_for_screen("BattleScreen")


FIRE_KEY = "Space"
GUN_MARKER = "uiLayer/gunAim"
# The ring about the gun's marker: its pieces show whether the gun is loaded, as the game last heard from the server.
LOADED_PIECE = f"{GUN_MARKER}/aimSpread0"
LOADED = 2
RING_PIECES = 32
RELOAD_SECONDS = "HUDLayer/rightShoot/CooldownTimerControl"


class KeyGunner:
    """A player on the keyboard who fights a moving enemy: he turns the view onto it by the arrow keys, a little ahead
    of where it drives, as far as a shell flies meanwhile, and presses the fire key once the game shows the gun loaded,
    the enemy under the sight and the gun's marker on it. Every frame runs on the wall's clock, at the pace of a device
    of `frame` seconds a frame, as the server's traverse and reload do. What he did is counted in the game's time:
    the seconds of play, the shots, and the seconds that the reloads showed and took."""

    # Each look presses an arrow for at most this long, so that the view never swings far past a target that moves.
    LONGEST_PRESS = 0.15
    # Metres a second that a shell flies, for the lead: near enough for a target that drives at a walking pace.
    SHELL_SPEED = 600.0
    # Where the view rests off the enemy so long, as where the ground hides the part of him aimed at, he aims a press
    # of each way beside that, one after another of these (yaw, pitch), the higher first.
    SETTLE = 0.5
    NUDGES = [(0, 0), (0, 1), (1, 0), (-1, 0), (0, -1), (1, 1), (-1, 1), (0, 2)]

    def __init__(self, game, bot_id, frame):
        self.game, self.bot, self.frame = game, bot_id, frame
        self.width = game.status().size[0]
        # Of play, by the game's clock, from the first look; and the frames that the keys ran and their seconds.
        self.began = game.status().seconds
        self.played = 0.0
        self.real_seconds = 0.0
        self.frames = 0
        # Radians a second that the last press of each way turned the view, and in how many frames; and the radians
        # that the last press of a frame turned it: a guess at first.
        self.rates = {"yaw": 0.5, "pitch": 0.5}
        self.last_frames = {"yaw": 1, "pitch": 1}
        self.shortest = {way: rate * frame for way, rate in self.rates.items()}
        self.nudge = 0  # of NUDGES, that he aims by now
        self.nudges = 0  # times that he aimed beside where he had
        self.track = []  # (game seconds, bot position) of the latest looks
        self.sight = {}  # the gun's marker, the enemy's box on the screen and what the view aims at, as last seen
        self.shots = 0
        # At each look: the seconds of play, the view's offsets from where he aims, half the enemy's width, the
        # nudge, whether the gun was on the enemy, and the ring's piece.
        self.lately = []
        self.reloads = []  # (seconds shown as the reload began, seconds of play until the gun was loaded)

    def run(self, command, **arguments):
        answer = self.game.call(command, frame=self.frame, real=True, **arguments)
        self.real_seconds += answer["seconds"]
        self.frames += answer["frames"]
        self.played = self.game.seconds - self.began

    def loaded_piece(self):
        pieces = self.game.find_all(LOADED_PIECE, hidden=True)
        # Gone with the player's controls, as the lesson ends.
        return pieces[-1].frame if pieces else None

    def loaded(self):
        return self.loaded_piece() == LOADED

    def reloading(self):
        return self.loaded_piece() != LOADED

    def reload_seconds(self):
        """The seconds of the reload that the fire button shows, refreshed a few times a second."""
        if not self.game.is_visible(RELOAD_SECONDS):
            return []
        return [float(text) for text in self.game.texts(RELOAD_SECONDS) if text.replace(".", "", 1).isdigit()]

    def look(self):
        """The offsets of the view from the lead point, and whether the gun is ready to hit."""
        scene = self.game.call("battle_scene")
        seen = next((v for v in scene["vehicles"] if v["id"] == self.bot), None)
        if seen is None or not seen["alive"]:
            return None
        x, y, z = seen["position"]
        z += 1.0
        now = self.game.seconds
        self.track = [(t, p) for t, p in self.track if now - t < 1.0] + [(now, (x, y, z))]
        camera = scene["camera"]
        distance = math.dist(camera, (x, y, z))
        if len(self.track) >= 2 and self.track[-1][0] - self.track[0][0] > 0.2:
            (t0, p0), (t1, p1) = self.track[0], self.track[-1]
            ahead = distance / self.SHELL_SPEED
            x, y = (c1 + (c1 - c0) / (t1 - t0) * ahead for c0, c1 in zip(p0[:2], p1[:2]))
        to = (x - camera[0], y - camera[1], z - camera[2])
        dx, dy, dz = scene["camera_direction"]
        heading, pitch = math.atan2(dx, dy), math.atan2(dz, math.hypot(dx, dy))
        off = {"yaw": math.remainder(math.atan2(to[0], to[1]) - heading, math.tau),
               "pitch": math.atan2(to[2], math.hypot(to[0], to[1])) - pitch}
        box = seen["on_screen"]
        markers = self.game.find_all(GUN_MARKER)
        # The marker's point is the middle of its top edge, round which its ring turns.
        point = markers and (markers[-1].x + markers[-1].width / 2, markers[-1].y)
        on_it = bool(point and box and box[0] <= point[0] <= box[0] + box[2] and box[1] <= point[1] <= box[1] + box[3])
        # Half the enemy's width and height as the screen shows them, in radians of the view: the field of view is
        # the screen's width, and its points are square.
        per_point = 2 * math.tan(math.radians(scene["fov"]) / 2) / self.width
        size = {"yaw": box[2] / 2 * per_point, "pitch": box[3] / 2 * per_point} if box else {"yaw": 0.0, "pitch": 0.0}
        self.sight = {"marker": point and [round(c) for c in point], "box": box and [round(c) for c in box],
                      "under_aim": scene["under_aim"], "distance": round(distance, 1)}
        return off, size, scene["under_aim"] == self.bot and on_it

    def view(self):
        x, y, z = self.game.call("battle_scene")["camera_direction"]
        return {"yaw": math.atan2(x, y), "pitch": math.atan2(z, math.hypot(x, y))}

    def come_to_rest(self):
        """Lets the view ease on after a press until it stands, and answers the radians that it turned each way from
        before the press, the whole turn: a look taken while it still eases on sees only part of it."""
        for _ in range(AT_REST_LOOKS):
            before = self.view()
            self.run("advance", seconds=whole_frames(0.05, self.frame))
            now = self.view()
            if max(abs(math.remainder(now[way] - before[way], math.tau)) for way in now) < AT_REST_RADIANS:
                break
        return now

    def turn(self, off, size, on_target):
        """Presses the arrow of each way that the view is off, the longer the farther, and lets the view come to rest;
        answers whether it pressed. The view is near enough once it is nearer than the shortest press, a frame's,
        could bring it, which would carry it as far past on the other side; or, while the game shows the gun on the
        enemy, once it lies within the middle half of him as the screen shows him. A key turns the view the faster
        the longer it is held, so a press is at most twice as long as the last of that way: the rate that a short
        one showed would carry a long one far past."""
        pressed = {}
        before = self.view()
        for way, keys in (("yaw", ("Right", "Left")), ("pitch", ("Up", "Down"))):
            if abs(off[way]) > max(size[way] / 2 if on_target else 0.0, self.shortest[way] / 2):
                frames = min(round(0.6 * abs(off[way]) / self.rates[way] / self.frame),
                             2 * self.last_frames[way], round(self.LONGEST_PRESS / self.frame))
                frames = max(frames, 1)
                self.run("key", name=keys[0] if off[way] > 0 else keys[1], hold=frames * self.frame)
                pressed[way] = frames
        for way in self.last_frames:
            self.last_frames[way] = pressed.get(way, 1)
        if not pressed:
            return False
        after = self.come_to_rest()
        for way, frames in pressed.items():
            turned = abs(math.remainder(after[way] - before[way], math.tau))
            if turned > 0.0001:
                self.rates[way] = min(max(turned / (frames * self.frame), 0.05), 10.0)
                if frames == 1:
                    self.shortest[way] = turned
        return True

    def fight(self, until, seconds, shots, tell=lambda: ""):
        """Aims and fires until `until()`; fails once `seconds` of play or `shots` have gone by without it, telling
        what `tell()` does of the battle besides what the game showed. A press of the fire key while the game shows
        the gun loaded must fire: the reload that the shot begins is waited for as long as the game plays, with the
        wall's patience only as the limit for one that hangs."""
        deadline = time.monotonic() + 4 * PATIENCE
        pressed, reload_shown, reload_from = None, 0.0, None
        resting = None  # since when, in seconds of play, the view has rested off the enemy

        def failed(why):
            return f"{why}: {self.figures()}\nthe game shows {self.shown()}\n{tell()}"

        while not until():
            assert time.monotonic() < deadline, failed("the fight hangs")
            assert pressed is None or time.monotonic() < pressed, \
                failed("the fire key, pressed while the gun showed loaded, fired nothing")
            assert self.played < seconds, failed(f"not won in {seconds} s of play")
            assert self.shots <= shots, failed(f"not won in {shots} shots")
            seen = self.look()
            if seen is None:
                self.run("advance", seconds=self.frame)
                continue
            off, size, on_target = seen
            nudge = dict(zip(("yaw", "pitch"), self.NUDGES[self.nudge]))
            aim = {way: off[way] + nudge[way] * self.shortest[way] for way in off}
            self.lately = [*self.lately[-7:], (round(self.played, 2), round(aim["yaw"], 4), round(aim["pitch"], 4),
                                               round(size["yaw"], 4), self.nudge, on_target, self.loaded_piece())]
            if pressed is not None and self.reloading():
                # The shot went: the server began the reload, whose seconds the fire button counts down.
                self.shots += 1
                pressed, reload_shown, reload_from = None, 0.0, self.played
            elif reload_from is not None:
                if self.loaded():
                    self.reloads.append((reload_shown, round(self.played - reload_from, 2)))
                    reload_from = None
                else:
                    reload_shown = max([reload_shown, *self.reload_seconds()])
            if on_target and pressed is None and reload_from is None and self.loaded():
                self.run("key", name=FIRE_KEY, hold=self.frame)
                pressed = time.monotonic() + PATIENCE
                continue
            if self.turn(aim, size, on_target):
                resting = None
                continue
            if on_target:
                resting = None
            else:
                resting = self.played if resting is None else resting
                if self.played - resting >= self.SETTLE:
                    self.nudge, resting = (self.nudge + 1) % len(self.NUDGES), None
                    self.nudges += 1
            self.run("advance", seconds=self.frame)
        return self.figures()

    def shown(self):
        """The gun's state as the game shows it: the first and the last piece of the ring, and the seconds of the
        reload on the fire button."""
        ring = [[piece.frame for piece in self.game.find_all(f"{GUN_MARKER}/aimSpread{i}", hidden=True)]
                for i in (0, RING_PIECES - 1)]
        return {"ring": ring, "reload": self.reload_seconds(), "seconds": self.game.seconds, **self.sight}

    def figures(self):
        return {"seconds": round(self.played, 1), "frames": self.frames,
                "fps": round(self.frames / self.real_seconds, 1) if self.real_seconds else None, "shots": self.shots,
                "nudges": self.nudges, "reloads": self.reloads, "rates": self.rates, "lately": self.lately}
