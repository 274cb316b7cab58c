"""A new player's training battle against the development server's bots, from the first lesson to the garage."""
import math

import pytest

from harness.garage import Wire
from harness.battle import (aim_at, drag_view, fire_until, in_real_time, report, scene_place, shoot_until_dead,
                            vehicle)
from harness.program import PATIENCE
from harness.training import (CONTENT, DIALOG, SNIPER_SIGHT, aim_by_keys, enter_training, features, play_camera_lesson,
                              play_first_lessons, tap_until_gone, task_is, tutorial_events, use_kit, wait_for_task)

COMPLETE_LESSON = 1150
BATTLE_TUTORIAL_LESSON = 0
USSR = 0
ENGINE, RADIO = 128, 131
# The map's own guides, which the lessons show one by one.
GUIDES = ["old_truck_eye.sc2", "bunker_eye.sc2", "Tut_arrow_1.sc2", "Tut_arrow_2.sc2", "Tut_arrow_3.sc2",
          "Tut_arrow_4.sc2", "select01.sc2", "select02.sc2", "select03.sc2", "select04.sc2", "enemy1_tut_eye.sc2",
          "enemy2_tut_eye.sc2", "enemy3_tut_eye.sc2"]


def shots(server):
    return [call for call in report(server)["calls"] if call.startswith("vehicle_shoot")]


def no_fire_behind(game, server, tip):
    """The fire key, pressed once the gun is loaded while a tip waits for the player's tap, fires nothing unseen
    behind it."""
    game.wait_for(tip)
    step = in_real_time(game)
    game.wait_until(lambda: step() or game.find("uiLayer/gunAim/aimSpread0").frame == 2, "the gun to be loaded")
    fired = len(shots(server))
    game.key("Space")
    for _ in range(10):
        step()
    assert len(shots(server)) == fired, f"a shot behind {tip}"


def guides(game):
    return game.call("battle_scene", objects=GUIDES + ["path"])["objects"]


def truck_off(game, truck):
    """How far the view must turn to face the truck, in radians."""
    scene = game.call("battle_scene")
    to, ahead = [t - c for t, c in zip(truck, scene["camera"])], scene["camera_direction"]
    return math.remainder(math.atan2(to[0], to[1]) - math.atan2(ahead[0], ahead[1]), math.tau)


def test_a_new_player_trains_from_driving_to_the_last_kill_and_goes_on_to_the_garage(game, server):
    enter_training(game, server)
    # The guides are hidden until a lesson wants them: the named ones and every marker of the four paths.
    objects = guides(game)
    assert sorted(name for name in objects if not name.startswith("path")) == sorted(GUIDES), objects
    assert {name.split("-")[0] for name in objects if name.startswith("path")} == {"path1", "path2", "path3",
                                                                                     "path4"}, objects
    drawn = {name: parts for name, parts in objects.items()
             if parts["meshes"] + parts["effects"] == 0 or parts["meshes_shown"] + parts["effects_playing"]}
    assert not drawn, drawn
    # Until a lesson teaches it, the fire key does nothing.
    game.key("Space")
    game.advance(0.5)
    assert not shots(server)
    game.shot("training/welcome")

    # The lessons up to the camera's, which starts with the swipe hint. The hint shows the drag that turns the view
    # towards the truck, since a drag turns the view the way the finger goes.
    hand = f"{CONTENT}/tutorialSlideTip/hand"
    play_first_lessons(game, server, until=lambda: game.find_all(hand))
    game.shot("training/look-around")
    start, swipe = game.find(hand).x, 0
    for _ in range(30):
        game.advance(0.05)
        swipe = game.find(hand).x - start
        if abs(swipe) > 20:
            break
    assert abs(swipe) > 20, "the hand slides"
    game.wait_gone(f"{CONTENT}/tutorialSlideTip")
    truck = scene_place(game, "old_truck.sc2")
    off = truck_off(game, truck)
    drag_view(game, [math.copysign(120, swipe), 0])
    game.advance(0.5)
    assert abs(truck_off(game, truck)) < abs(off) - 0.1, (swipe, off, truck_off(game, truck))
    play_camera_lesson(game, server)
    assert not shots(server), "no shot before the lesson that teaches it"

    # Shooting: the player turns the sight onto the first target. The lesson goes on once the gun is on it, which may
    # come before the sight shows it.
    aim_at(game, server, "Sparrow", done=lambda: game.is_visible(f"{CONTENT}/tutorialControlIntroduction"))
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    wait_for_task(game, "Hit the enemy")
    game.shot("training/fire")
    fire_until(game, server, "Sparrow", lambda: game.is_visible(f"{CONTENT}/tutorialArmorTip"), "a hit")
    game.shot("training/armor")
    no_fire_behind(game, server, f"{CONTENT}/tutorialArmorTip")
    tap_until_gone(game, f"{CONTENT}/tutorialArmorTip")
    wait_for_task(game, "Destroy the enemy")
    shoot_until_dead(game, server, "Sparrow")
    sparrow = vehicle(server, "Sparrow")
    assert vehicle(server, "Rookie")["kills"] == 1, "the third hit blows the target up in the player's name"
    assert ("explode", vehicle(server, "Rookie")["id"]) in features(server)

    # The duel: the bot shoots back once provoked, and its first hit breaks the engine, the radio and the driver.
    wait_for_task(game, "Win the duel")
    game.wait_until(lambda: vehicle(server, "Bramble")["speed"] != 0, "the enemy to drive up",
                    timeout=4 * PATIENCE)
    fire_until(game, server, "Bramble", lambda: ("stop_shooting", 0) in features(server), "the enemy to hit back")
    bidden = features(server)
    first_damage = bidden.index(("deactivate_module", ENGINE))
    assert bidden[first_damage:first_damage + 4] == [("deactivate_module", ENGINE), ("deactivate_module", RADIO),
                                                     ("deactivate_tankman", 1), ("stop_shooting", 0)]
    game.wait_until(lambda: game.is_visible("HUDLayer/UIBottomHud"), "the damage panels")
    game.shot("training/duel")
    shoot_until_dead(game, server, "Bramble")

    # The repairs, each kit flown into its slot and used there.
    no_fire_behind(game, server, f"{CONTENT}/damageTip")
    tap_until_gone(game, f"{CONTENT}/damageTip")
    game.wait_for(f"{CONTENT}/tutorialDamagedModules")
    game.shot("training/repair")
    # The keys take the kits in the order of their column, and the tasks say which.
    assert task_is(game, "press 1")
    use_kit(game, "equipment0", key="1")
    wait_for_task(game, "Heal your crew")
    # The crew's tip speaks of the crew, not of what the shot broke.
    tip = f"{CONTENT}/tutorialDamagedModules"
    game.wait_until(lambda: "crew" in " ".join(game.texts(tip)) and "broke" not in " ".join(game.texts(tip)),
                    "the crew's tip")
    game.shot("training/heal")
    assert task_is(game, "press 3")
    use_kit(game, "equipment1", key="3")
    assert vehicle(server, "Rookie")["modules"] == {}

    # The sniper view and the last enemy, by the keys: Left Shift, as the tip says, turns the sniper view on and so
    # ends the tip, as a tap on the button would, and the arrows aim in it. The lesson goes on while the view is held.
    wait_for_task(game, "Use the sniper view")
    intro = f"{CONTENT}/tutorialControlIntroduction"
    no_fire_behind(game, server, intro)
    game.key("Left Shift")
    game.wait_for(SNIPER_SIGHT)
    game.wait_gone(intro)
    aim_by_keys(game, vehicle(server, "Thistle")["id"], lambda: task_is(game, "Destroy the last enemy"),
                "the last enemy's task", hold=lambda: game.is_visible(SNIPER_SIGHT))
    # Leaving the sniper view undoes nothing: the task stays the last enemy's.
    game.key("Left Shift")
    game.wait_gone(SNIPER_SIGHT)
    game.advance(1.5)
    assert task_is(game, "Destroy the last enemy") and not task_is(game, "Use the sniper view"), game.texts(DIALOG)
    game.shot("training/last-enemy")
    wire = Wire(game)
    shoot_until_dead(game, server, "Thistle")

    finish = game.wait_for("tutorialFinish")
    assert game.is_visible("tutorialFinish/finishWithMoneyDialog") and not game.is_visible("tutorialFinish/finishDialog")
    prompt = "tutorialFinish/tapToContinue"
    game.advance(1.9)
    assert not game.is_visible(prompt), "the prompt waits two seconds"
    game.advance(0.2)
    assert game.is_visible(prompt)
    game.advance(0.6)
    assert game.find(prompt).text_color[3] == pytest.approx(1.0, abs=0.01), "opaque after half a second, and rests"
    game.advance(1.3)
    assert game.find(prompt).text_color[3] < 0.9, "and then it pulses"
    game.shot("training/complete")

    events = tutorial_events(game)
    # The queue tells of the start; the battle of each lesson entered and of the end.
    assert events == ["start_tutor"] + [f"step{lesson}_tutor" for lesson in range(1, 5)] + ["end_tutor"], events
    last_words = " ".join(game.texts("tutorialFinish/finishWithMoneyDialog"))
    game.tap("tutorialFinish")
    game.wait_for_screen("GarageScreen")
    completed = wire.wait_for(COMPLETE_LESSON)
    assert completed["arguments"][:2] == [BATTLE_TUTORIAL_LESSON, USSR], completed
    # The training's last words promise what the garage asks first: the turret's research, behind the modules'
    # button, which the first lesson lets through while Battle waits for it.
    game.wait_for_text("Research and mount a better turret")
    game.wait_for("TutorialLayer/tapHookControl")
    assert "research and mount a better turret" in last_words, last_words
    game.advance(2)
    game.shot("training/first-lesson")
    game.tap("battleButton", force=True)
    game.advance(0.5)
    assert game.status().screen_name == "GarageScreen", "the first lesson lets Battle wait"
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
