"""A player on the keyboard turns the view by the arrow keys alone through the training's lessons that want it turned,
on a device that runs the battle at twenty frames a second as on one that runs it at sixty."""
import math

import pytest

from harness.battle import aim_report, player, report, scene_place, vehicle
from harness.training import (CONTENT, GUN_MARKER, SNIPER_SIGHT, KeyGunner, aim_by_keys, enter_training, resume_at,
                              tap_until_gone, task_is, wait_for_task)

CAMERA_LESSON = 1
DUEL_LESSON = 3
SNIPER_LESSON = 4
# As the lesson of the first enemy leaves it.
FOLLOW_AIM_ALWAYS = 2
# The game time of each frame while a key is down, as on a slow device and on a quick one.
FRAMES = {20: 0.05, 60: 0.017}
# Of play, for each lesson: a view that turns as it should faces its target in a few seconds.
SECONDS = 20
# Seconds that a key is held to see how fast it turns the view.
HELD = 1.0
# Of play and of shots, for the duel: a fight that outlasts either has gone wrong. A player who aims by the keys wins
# it in well under both, though at twenty frames a second his view settles in coarser steps and he misses more.
DUEL_SECONDS = 120
DUEL_SHOTS = 30


def heading(game):
    x, y, _ = game.call("battle_scene")["camera_direction"]
    return math.atan2(x, y)


def turned(game, key, seconds, frame):
    """Radians that the view turns, to the right, while a key is held so long and once it has come to rest."""
    before = heading(game)
    game.call("key", name=key, hold=seconds, frame=frame)
    game.call("advance", seconds=0.5, frame=frame)
    return math.remainder(heading(game) - before, math.tau)


def into_the_camera_lesson(game, server):
    enter_training(game, server)
    resume_at(game, CAMERA_LESSON, joypad=True)
    game.wait_for(f"{CONTENT}/tutorialSlideTip")
    game.wait_gone(f"{CONTENT}/tutorialSlideTip")


def test_an_arrow_key_held_as_long_turns_the_view_as_far_at_twenty_frames_a_second_as_at_sixty(game, server):
    into_the_camera_lesson(game, server)
    # Each way once at each rate, so that the view ends where it began.
    turns = {(key, fps): turned(game, key, HELD, FRAMES[fps])
             for key, fps in (("Right", 20), ("Left", 60), ("Right", 60), ("Left", 20))}
    rates = {fps: abs(turns["Right", fps] - turns["Left", fps]) / 2 / HELD for fps in FRAMES}
    degrees = {fps: round(math.degrees(rate), 1) for fps, rate in rates.items()}
    assert rates[60] > math.radians(60), ("degrees a second at each frame rate", degrees)
    assert rates[20] == pytest.approx(rates[60], rel=0.05), ("degrees a second at each frame rate", degrees)


@pytest.mark.parametrize("fps", sorted(FRAMES))
def test_the_lessons_that_turn_the_view_pass_by_the_arrow_keys_alone(game, server, fps):
    into_the_camera_lesson(game, server)
    frame = FRAMES[fps]
    aim_by_keys(game, scene_place(game, "old_truck.sc2"), lambda: task_is(game, "Find the bunker"),
                "the bunker's task", frame=frame, seconds=SECONDS)
    aim_by_keys(game, scene_place(game, "bunker.sc2"),
                lambda: task_is(game, "You have been spotted") or task_is(game, "Aim at the enemy"), "the lamp's task",
                frame=frame, seconds=SECONDS)
    wait_for_task(game, "Aim at the enemy")
    aim_by_keys(game, vehicle(server, "Sparrow")["id"],
                lambda: game.is_visible(f"{CONTENT}/tutorialControlIntroduction"), "the fire button's page",
                frame=frame, seconds=SECONDS)


@pytest.mark.parametrize("fps", sorted(FRAMES))
def test_the_sniper_view_s_lesson_aims_at_the_last_enemy_by_the_arrow_keys_alone(game, server, fps):
    enter_training(game, server)
    resume_at(game, SNIPER_LESSON, joypad=True, shootButtons=True, aim=FOLLOW_AIM_ALWAYS)
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    game.key("Left Shift")
    game.wait_for(SNIPER_SIGHT)
    aim_by_keys(game, vehicle(server, "Thistle")["id"], lambda: task_is(game, "Destroy the last enemy"),
                "the last enemy's task", hold=lambda: game.is_visible(SNIPER_SIGHT), frame=FRAMES[fps],
                seconds=SECONDS)



@pytest.mark.parametrize("fps", sorted(FRAMES))
def test_the_duel_is_won_by_the_arrow_keys_and_the_fire_key(game, server, fps):
    enter_training(game, server)
    resume_at(game, DUEL_LESSON, joypad=True, shootButtons=True, aim=FOLLOW_AIM_ALWAYS)
    wait_for_task(game, "Win the duel")
    game.wait_until(lambda: "setTutorialFeature start_move" in " ".join(report(server)["calls"]),
                    "the enemy to drive up")
    gunner = KeyGunner(game, vehicle(server, "Bramble")["id"], FRAMES[fps])

    def server_view():
        battle = report(server)
        return (f"the server's view: the player's vehicle {player(server)}\nthe enemy {vehicle(server, 'Bramble')}\n"
                f"the battle's period {battle['period']} at {battle['seconds']:.2f} s, shells in flight "
                f"{battle['shells']}, its last calls {battle['calls'][-12:]}\n{aim_report(game, server, 'Bramble')}")

    def won():
        if vehicle(server, "Bramble")["alive"]:
            # The controls go only with the player's vehicle or the battle's end; until the duel is won neither may.
            if not game.find_all(GUN_MARKER, hidden=True):
                pytest.fail(f"the player's controls gone before the duel was won\n{server_view()}\n"
                            f"the gunner: {gunner.figures()}", pytrace=False)
            return False
        return True

    figures = gunner.fight(won, DUEL_SECONDS, DUEL_SHOTS, tell=server_view)
    own, enemy = vehicle(server, "Rookie"), vehicle(server, "Bramble")
    print(f"the duel at {fps} frames a second: {figures}; the player's vehicle: hits {own['hits']}, health "
          f"{own['health']} of {own['max_health']}, modules {own['modules']}; the enemy's shots {enemy['shots']}, "
          f"hits {enemy['hits']}")
    # Every shot that the game showed the reload of is one that the server heard, and the last of them won.
    assert own["shots"] in (figures["shots"], figures["shots"] + 1), (own["shots"], figures)
    assert own["kills"] >= 1, "the enemy destroyed in the player's name"
    wait_for_task(game, "Repair your vehicle")
