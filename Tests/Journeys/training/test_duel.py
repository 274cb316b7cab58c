"""The duel and the repair that follows it, timed: a player who comes back to the training at the duel fires twice in
quick succession, and the enemy answers the later shot; the repair kit then flies into its slot and is used."""
import math

from harness.battle import report, vehicle
from harness.program import wait_until
from harness.training import CONTENT, enter_training, features, resume_at, tap_until_gone, wait_for_task

DUEL_LESSON = 3
ENGINE, RADIO, DRIVER = 128, 131, 138
FOLLOW_AIM_ALWAYS = 2
START_SHOOTING = "setTutorialFeature start_shooting 0"
KIT = f"{CONTENT}/tutorialDamagedModules/flyingKit"
KIT_SLOT = "HUDLayer/equipment_panel/equipment0"
PICTURE = f"{CONTENT}/tutorialDamagedModules/modules"
SHORT_FRAME = 0.016


def calls(server):
    return report(server)["calls"]


def nudge(game):
    """The joypad pushed forward for a frame and let go: the server hears the movement flags change twice."""
    pad = game.find("HUDLayer/joypadAn")
    (x, y), reach = pad.centre, 0.4 * min(pad.width, pad.height)
    game.touch("down", (x, y), finger=2)
    game.touch("move", (x, y - reach), finger=2)
    game.touch("up", (x, y - reach), finger=2)


def driving_runs(entries):
    """Each stretch of movement flags other than none, as one mark."""
    marks, driving = [], False
    for entry in entries:
        if entry.startswith("vehicle_moveWith"):
            now = entry != "vehicle_moveWith 0"
            if now and not driving:
                marks.append("mark")
            driving = now
        elif entry in ("vehicle_shoot", "vehicle_shoot refused", START_SHOOTING):
            marks.append(entry)
    return marks


def run_until(game, moment):
    """The game's clock brought to this moment in frames, the last of them short, so that what the client shows is
    what it was then."""
    game.advance(max(moment - game.status().seconds - SHORT_FRAME, 0.0))
    game.advance(SHORT_FRAME)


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

    # Two shots 0.3 s apart, timed in frames: a shot goes as the finger lifts, so the tap ends with the second. Marks
    # between the frames tell when the enemy was bidden to fire: the first 0.4 s after that shot, the next 0.65 s.
    game.tap("HUDLayer/rightShoot", count=2, hold=0.284, force=True)
    game.advance(0.368)
    nudge(game)
    game.advance(0.2)
    nudge(game)
    game.advance(1.0)
    nudge(game)
    heard = game.wait_until(lambda: driving_runs(calls(server)[since:]).count("mark") == 3 and
                            driving_runs(calls(server)[since:]), "the marks to reach the server")
    assert heard == ["vehicle_shoot", "vehicle_shoot", "mark", START_SHOOTING, "mark", "mark"], heard

    # Its first hit breaks the engine, the radio and the driver; the panels show what the client hears of: the
    # engine and the driver.
    game.wait_until(lambda: ("stop_shooting", 0) in features(server), "the enemy to hit back", timeout=120)
    game.wait_until(lambda: game.is_visible(f"devicePanel/extra{ENGINE}") and game.is_visible(f"crewPanel/extra{DRIVER}"),
                    "the engine and the driver on the damage panels")
    assert not game.is_visible(f"devicePanel/extra{RADIO}")
    # Once the enemy is gone, the repairs begin.
    server.call("arena_vehicle", action="kill", vehicle=vehicle(server, "Bramble")["id"],
                by=vehicle(server, "Rookie")["id"])
    tap_until_gone(game, f"{CONTENT}/damageTip")

    # The kit fades in over the picture and rests; from 1.1 s it flies into its slot, which it reaches at 1.6 s. Each
    # stage of the show begins in the frame after the last one ended, so in frames of 16 ms it may lag a little.
    game.wait_for(KIT)
    game.advance(SHORT_FRAME)
    kit = game.find(KIT)
    assert kit.color[3] < 1, "seen as it fades in"
    shown_at = game.status().seconds - kit.color[3] * 0.2
    start = kit.rect
    run_until(game, shown_at + 1.0)
    flight = []
    while found := game.find_all(KIT):
        flight.append((game.status().seconds - shown_at, found[-1].rect))
        assert flight[-1][0] < 2.0, "the kit to land"
        game.advance(SHORT_FRAME)
    landed = game.status().seconds - shown_at
    slot = game.find(KIT_SLOT).rect
    resting = [moment for moment, rect in flight if rect == start]
    assert 1.1 <= resting[-1] < 1.2 and 1.6 < landed < 1.7, (resting[-1], landed)
    # Half way through its flight it has come about 0.8 of the way: it slows down as it nears the slot.
    moment, rect = min(flight, key=lambda sample: abs(sample[0] - resting[-1] - 0.25))
    share = math.dist(rect[:2], start[:2]) / math.dist(slot[:2], start[:2])
    assert abs(share - 0.79625) < 0.03, f"{share:.3f} of the way {moment - resting[-1]:.3f} s into the flight"
    game.shot("training/kit-landed")

    # The kit cures the engine; the picture turns to the healed one and the tip goes 2.0 s after the cure.
    damaged = game.find(PICTURE).frame
    game.advance(0.7)
    game.tap(KIT_SLOT)
    healed = game.wait_until(lambda: game.find(PICTURE).frame == damaged + 2 and game.status().seconds,
                             "the healed picture")
    gone = game.wait_until(lambda: game.find(f"{CONTENT}/tutorialDamagedModules").color[3] < 1
                           and game.status().seconds, "the tip to fade")
    assert vehicle(server, "Rookie")["modules"].get("128") is None
    # The healed picture comes 0.15 s after the cure is seen.
    assert abs(gone - healed - 1.85) < 0.15, gone - healed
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
