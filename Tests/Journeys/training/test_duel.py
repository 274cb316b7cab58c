"""The duel and the repair that follows it, timed: a player who comes back to the training at the duel fires twice in
quick succession, and the enemy answers the later shot; the repair kit then flies into its slot and is used.

The game's clock runs on between the commands of a journey, so the timings are read in frames of its own: the
moments of the client's calls from marks that the journey makes among them, and the kit's flight from the clock of
each frame in which it is seen: every look is dated by the frame whose state it shows, whatever frames the game ran
of its own between two commands."""
import math

from harness.battle import report, vehicle
from harness.program import PATIENCE, wait_until
from harness.training import CONTENT, enter_training, features, resume_at, tap_until_gone, wait_for_task

DUEL_LESSON = 3
ENGINE, RADIO, DRIVER = 128, 131, 138
FOLLOW_AIM_ALWAYS = 2
START_SHOOTING = "setTutorialFeature start_shooting 0"
KIT = f"{CONTENT}/tutorialDamagedModules/flyingKit"
KIT_SLOT = "HUDLayer/equipment_panel/equipment0"
TIP = f"{CONTENT}/tutorialDamagedModules"
PICTURE = f"{TIP}/modules"
SHORT_FRAME = 0.016
FIRE = "HUDLayer/rightShoot"


def calls(server):
    return report(server)["calls"]


def mark(game):
    """The joypad pushed forward for a frame and let go, in one gesture: the server hears the movement flags
    change and change back."""
    pad = game.find("HUDLayer/joypadAn")
    (x, y), reach = pad.centre, 0.4 * min(pad.width, pad.height)
    game.drag_fingers([((x, y), (x, y - reach))], seconds=SHORT_FRAME)


def two_taps(game, server, since):
    """The fire button tapped twice, the second lifting 0.3 s after the first; answers how far apart they were. The
    game fires again only once it has heard the server's answer to the first shot, so the second finger is held
    while the game's clock keeps to the real one, as a player's does: within a command it runs as fast as the frames
    go, far ahead of any answer."""
    game.tap(FIRE, hold=0.284, force=True)
    first = game.status().seconds
    game.touch("down", FIRE)
    wait_until(lambda: "vehicle_shoot" in calls(server)[since:], "the server to hear the first shot")
    # The server answers as it hears; two of the game's frames take the answer in.
    answered = game.status().frames + 2
    wait_until(lambda: (now := game.status()).frames >= answered and now.seconds - first >= 0.284,
               "the game's clock to reach the second tap")
    game.touch("up", FIRE)
    return game.status().seconds - first


def with_marks(entries):
    """The shots and the biddings to fire among the marks: each stretch of movement flags other than none is one."""
    heard, driving = [], False
    for entry in entries:
        if entry.startswith("vehicle_moveWith"):
            now = entry != "vehicle_moveWith 0"
            if now and not driving:
                heard.append("mark")
            driving = now
        elif entry in ("vehicle_shoot", "vehicle_shoot refused", START_SHOOTING):
            heard.append(entry)
    return heard


def sight(game, what):
    """One short frame, and what `what()`, a single look, gives with the clock of the frame that it saw."""
    game.advance(SHORT_FRAME)
    found = what()
    return found, game.seconds


def frame_by_frame(game, what, limit=5.0):
    """Runs short frames until `what()` gives something, and answers it with the clock of the frame it came in."""
    begun = game.status().seconds
    while True:
        found, seconds = sight(game, what)
        if found:
            return found, seconds
        assert seconds - begun < limit, "nothing came within the frames"


def between_frames(game, what, limit=5.0):
    """Runs short frames until `what()` gives something, and answers when it came as a span of the game's clock: after
    the clock of the last frame in which it was not seen, and by that of the first in which it was."""
    begun = game.status().seconds
    after = None
    while True:
        found, seconds = sight(game, what)
        if found:
            assert after is not None, "seen at the first look, with no frame before it to date its coming"
            return found, after, seconds
        after = seconds
        assert seconds - begun < limit, "nothing came within the frames"


def ease_out(u):
    """The kit's way along its flight, at a share of its time."""
    return 3 * 0.83 * (1 - u) ** 2 * u + 3 * 0.96 * (1 - u) * u * u + u ** 3


def time_share(way):
    """The share of the flight's time at which the kit has come this share of the way."""
    low, high = 0.0, 1.0
    for _ in range(40):
        low, high = ((low + high) / 2, high) if ease_out((low + high) / 2) < way else (low, (low + high) / 2)
    return low


def test_the_enemy_answers_the_later_of_two_shots_and_the_kit_flies_into_its_slot(game, server):
    enter_training(game, server)
    resume_at(game, DUEL_LESSON, joypad=True, shootButtons=True, aim=FOLLOW_AIM_ALWAYS)
    wait_for_task(game, "Win the duel")
    # The training is left only through its end: no menu button, and the back key's menu holds no way out.
    assert not game.is_visible("HUDLayer/menuButton")
    game.back()
    game.wait_for("GameMenuUI/menuDialog")
    assert not game.is_visible("GameMenuUI/exitButton")
    game.back()
    game.wait_gone("GameMenuUI")
    # The gun loads at once, so that both shots go out however fast the frames run: the lesson is timed by the
    # player's shots, not by the gun.
    server.call("arena_vehicle", action="reload", seconds=0)
    game.wait_until(lambda: "setTutorialFeature start_move" in " ".join(calls(server)), "the enemy to drive up")
    since = len(calls(server))

    # Two shots 0.3 s apart: a shot goes as the finger lifts. The first mark comes 0.3 s after the second shot, or
    # later while the machine is busy, and the next 0.7 s after it: the answer to the second shot falls between them,
    # that to the first would come before the first.
    apart = two_taps(game, server, since)
    game.advance(0.25)
    mark(game)
    game.advance(0.35)
    mark(game)
    game.advance(1.0)
    mark(game)
    heard = game.wait_until(lambda: with_marks(calls(server)[since:]).count("mark") == 3 and
                            with_marks(calls(server)[since:]), "the marks to reach the server")
    assert heard == ["vehicle_shoot", "vehicle_shoot", "mark", START_SHOOTING, "mark", "mark"], (heard, apart)

    # Its first hit breaks the engine, the radio and the driver; the panels show what the client hears of: the
    # engine and the driver.
    game.wait_until(lambda: ("stop_shooting", 0) in features(server), "the enemy to hit back",
                    timeout=4 * PATIENCE)
    game.wait_until(lambda: game.is_visible(f"devicePanel/extra{ENGINE}") and game.is_visible(f"crewPanel/extra{DRIVER}"),
                    "the engine and the driver on the damage panels")
    assert not game.is_visible(f"devicePanel/extra{RADIO}")
    # Once the enemy is gone, the repairs begin.
    server.call("arena_vehicle", action="kill", vehicle=vehicle(server, "Bramble")["id"],
                by=vehicle(server, "Rookie")["id"])
    tap_until_gone(game, f"{CONTENT}/damageTip")

    # The kit fades in over the picture and rests; from 1.1 s it flies into its slot, which it reaches at 1.6 s.
    # Each stage of the show begins in the frame after the last one ended, so in short frames it lags a little.
    kit, _ = frame_by_frame(game, lambda: game.find_all(KIT))
    assert kit[-1].color[3] < 1, "seen as it fades in"
    start = kit[-1].rect
    # The kit landed after the last frame in which it was seen and by the first without it.
    sights = []
    while True:
        found, seconds = sight(game, lambda: game.find_all(KIT))
        if not found:
            gone = seconds
            break
        sights.append((seconds, found[-1]))
        assert seconds - sights[0][0] < 2.5, "the kit to land"
    fading = [seconds - node.color[3] * 0.2 for seconds, node in sights if node.color[3] < 1 and node.rect == start]
    assert fading, "the kit seen fading in"
    shown_at = fading[0]
    landed = (sights[-1][0] - shown_at, gone - shown_at)
    flight = [(seconds - shown_at, node.rect) for seconds, node in sights]
    slot = game.find(KIT_SLOT).rect
    shares = [(moment, math.dist(rect[:2], start[:2]) / math.dist(slot[:2], start[:2])) for moment, rect in flight]
    # When the flight began, as each frame in the middle of it tells by the curve.
    begun = sorted(moment - 0.5 * time_share(way) for moment, way in shares if 0.1 < way < 0.95)
    assert begun, shares
    takeoff = begun[len(begun) // 2]
    assert 1.05 <= takeoff < 1.25 and landed[0] < 1.8 and 1.55 < landed[1], (takeoff, landed, shares)
    # On the curve the whole way: about 0.8 of the way at half its time, slowing down as it nears the slot.
    off = [(round(moment - takeoff, 3), round(way - ease_out(min(max((moment - takeoff) / 0.5, 0), 1)), 3))
           for moment, way in shares]
    astray = [(moment, error) for moment, error in off if abs(error) >= 0.06]
    assert not astray, (astray, takeoff, len(off))
    game.shot("training/kit-landed")

    # The kit cures the engine; the picture turns to the healed one and the tip goes 2.0 s after the cure.
    damaged = game.find(PICTURE).frame
    game.advance(0.7)
    game.tap(KIT_SLOT)
    _, healed_after, healed_by = between_frames(game, lambda: game.find(PICTURE).frame == damaged + 2)
    _, gone_after, gone_by = between_frames(game, lambda: game.find(TIP).color[3] < 1)
    assert str(ENGINE) not in vehicle(server, "Rookie")["modules"]
    # The healed picture comes 0.15 s after the cure is seen. Each of the two came between two frames, and the time
    # between them may lie anywhere that those frames leave: all of it is held to the figure.
    shortest, longest = gone_after - healed_by, gone_by - healed_after
    assert 1.7 < shortest and longest < 2.0, (shortest, longest)
    wait_for_task(game, "Heal your crew")


def test_a_training_won_in_the_middle_of_the_duel_lets_go_of_the_players_vehicle(game, server):
    enter_training(game, server)
    resume_at(game, DUEL_LESSON, joypad=True, shootButtons=True, aim=FOLLOW_AIM_ALWAYS)
    game.wait_until(lambda: "setTutorialFeature start_move" in " ".join(calls(server)), "the duel to begin")
    game.advance(0.1)
    own = vehicle(server, "Rookie")["id"]
    for bot in ("Sparrow", "Bramble", "Thistle"):
        server.call("arena_vehicle", action="kill", vehicle=vehicle(server, bot)["id"], by=own)
    game.wait_for("tutorialFinish/finishWithMoneyDialog")
    # The duel ended without its close: the shells that still strike the player's vehicle reach no step of it.
    for _ in range(3):
        server.call("arena_shot", effects=3, target=own, result=2, shooter=vehicle(server, "Bramble")["id"])
        game.advance(0.2)
    stopped = len(features(server))
    game.advance(1.0)
    assert len(features(server)) == stopped, features(server)[stopped:]
    game.wait_for("tutorialFinish/tapToContinue")
    game.tap("tutorialFinish")
    game.wait_for_screen("GarageScreen")


def test_without_kits_the_repair_lessons_are_passed_over(game, server):
    server.call("training", kits=False)
    enter_training(game, server)
    resume_at(game, DUEL_LESSON, joypad=True, shootButtons=True, aim=FOLLOW_AIM_ALWAYS)
    wait_for_task(game, "Win the duel")
    for extra, state in ((ENGINE, "damaged"), (DRIVER, "destroyed")):
        server.call("arena_vehicle", action="module", extra=extra, state=state)
    game.wait_until(lambda: game.is_visible(f"crewPanel/extra{DRIVER}"), "the driver on the damage panel")
    server.call("arena_vehicle", action="kill", vehicle=vehicle(server, "Bramble")["id"],
                by=vehicle(server, "Rookie")["id"])
    # Something to cure, but nothing to cure it with: the lessons of the kits are skipped.
    wait_for_task(game, "Use the sniper view")
    assert not game.is_visible(f"{CONTENT}/damageTip")
    assert str(ENGINE) in vehicle(server, "Rookie")["modules"], "the engine still wants mending"
