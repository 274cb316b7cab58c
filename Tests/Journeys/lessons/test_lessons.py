"""The garage's tutorial: its way out, and the hints that follow it."""
from harness.battle import into_the_first_battle, tap_battle_button
from harness.garage import Wire, enter_garage, open_menu, wait_for_garage

COMPLETE_TUTORIAL, CANCEL_TUTORIAL = 1150, 1152
CHAT_HINT, SHOP_HINT = 27, 29
ACCOUNT_COMPLETED = 1 << 63
ALL_LESSONS_AND_HINTS = (1 << 30) - 1


def test_skipping_names_the_gold_given_up_and_brings_back_the_usual_menu(game, server, device):
    enter_garage(game)
    # The training battle and three lessons taken: of the lessons left, two pay 50 gold each.
    server.call("tutorial", lessons=4)
    game.restart()  # a client never takes a completed lesson back
    wait_for_garage(game)
    wire = Wire(game)
    open_menu(game)
    assert game.texts("menuList")[:1] == ["Skip the tutorial"]
    game.tap("menuList/@Skip the tutorial", force=True)
    game.wait_for("SkipHangarTutorialDialog")
    assert "100" in game.texts("SkipHangarTutorialDialog/Dialog/LostBonus")
    game.shot("lessons/skip-warning")

    game.tap("SkipHangarTutorialDialog/Dialog/OkButton")
    assert wire.wait_for(CANCEL_TUTORIAL)["result"] >= 0
    game.wait_for("chatButton")  # the server's word that the tutorial is over
    wait_for_garage(game)
    open_menu(game)
    assert "Skip the tutorial" not in game.texts("menuList")
    game.advance(3)
    assert not game.is_visible("TutorialLayer/tapHookControl") and not game.is_visible("TutorialLayer/dialog"), \
        "no lesson starts"
    assert len(wire.sent(CANCEL_TUTORIAL)) == 1
    cancelled = [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")
                 if event.get("st1") == "hangar_tutorial" and event.get("st2") == "tutorial_canceled"]
    assert cancelled == ["gun_unlock"], "once, for the lesson that was under way"


def test_the_garage_hints_come_one_at_a_time_until_each_is_seen(game, server):
    enter_garage(game)
    mask = ACCOUNT_COMPLETED | ALL_LESSONS_AND_HINTS & ~(1 << CHAT_HINT | 1 << SHOP_HINT)
    server.call("tutorial", status=2, mask=mask)
    game.restart()
    wait_for_garage(game)
    wire = Wire(game)

    game.wait_for_text("Talk to other players here.")
    game.advance(2)  # the hint cannot be dismissed before, and has faded in by then
    game.shot("lessons/chat-hint")
    game.tap((512, 384))
    assert wire.wait_for(COMPLETE_TUTORIAL)["arguments"][0] == CHAT_HINT
    game.wait_gone("TutorialLayer/dialog")

    game.tap("modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    # A tap 1 s after the hint came, by the game's clock, which is held: only the commands and the wait's steps play
    # its time, so the hint came after the last look without it, and the tap follows the first look with it by a
    # second, however long the wall takes between them.
    hint = "Buy gold, premium days and more experience in the shop."
    not_yet = []

    def shown():
        if any(hint in text for text in game.texts()):
            return True
        not_yet[:] = [game.seconds]

    with game.held():
        game.back()
        game.wait_until(shown, f"the text {hint!r}")
        assert not_yet, "the hint up before the garage"
        game.advance(1)
        game.tap((512, 384))
        tapped = game.seconds - not_yet[0]
    game.advance(0.3)
    assert tapped < 2, f"the tap came up to {tapped:.2f} s after the hint"
    assert len(wire.sent(COMPLETE_TUTORIAL)) == 1, f"a tap {tapped:.2f} s after the hint came is not taken"
    game.advance(1)
    # The shadow's hole is over the shop's button, and the hint's dialog beside it.
    shop, picture = game.find("shopButton"), game.picture()
    assert brightness(picture, inside(shop)) > 2 * brightness(picture, (300, 300, 500, 400))
    assert distance(game.find("TutorialLayer/dialog"), shop) < 60
    game.tap((512, 384))
    assert wire.wait_for(COMPLETE_TUTORIAL, count=2)["arguments"][0] == SHOP_HINT
    assert [command["arguments"][0] for command in wire.sent(COMPLETE_TUTORIAL)] == [CHAT_HINT, SHOP_HINT]


def brightness(picture, box):
    """The mean of the box's pixels, from 0 to 255."""
    from PIL import ImageStat

    return sum(ImageStat.Stat(picture.crop(box)).mean) / 3


def inside(control, margin=4):
    """The box of the control's pixels, short of its edges."""
    return (control.x + margin, control.y + margin, control.x + control.width - margin,
            control.y + control.height - margin)


def overlap(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def distance(one, other):
    """The gap between two controls' boxes; 0 when they overlap."""
    dx = max(other.x - (one.x + one.width), one.x - (other.x + other.width), 0)
    dy = max(other.y - (one.y + one.height), one.y - (other.y + other.height), 0)
    return max(dx, dy)


def test_the_first_lesson_lets_only_its_button_through_and_darkens_the_rest_after_two_refusals(game, server):
    enter_garage(game)
    server.call("tutorial", lessons=1)  # the training battle only
    server.call("player", credits=100000, vehicle_xp={name: 5000 for name in ["Siskin", "Rivet", "Tenderfoot"]})
    game.restart()
    wait_for_garage(game)
    game.wait_for_text("Research and mount a better turret")
    game.wait_for("TutorialLayer/tapHookControl")
    game.advance(2)  # the highlight has come in
    header = game.find("header")
    menu = game.find("header/menuButton")
    # On the header, well away from its menu button.
    place = (header.centre[0], header.centre[1]) if abs(header.centre[0] - menu.centre[0]) > 200 else (600, 30)
    area = (700, 300, 900, 400)
    hole = inside(game.find("mainControls/modulesContainer/modulesTreeButton"))
    before, lit = brightness(game.picture(), area), brightness(game.picture(), hole)

    game.tap(place, force=True)
    game.wait_until(lambda: "gui/menu/tutorial_error" in game.sounds(), "the refusal's sound")
    game.advance(0.6)
    assert brightness(game.picture(), area) > before * 0.9, "one refusal leaves the screen as it was"
    assert game.status().screen_name != "ModulesTreeScreen"

    game.tap(place, force=True)
    game.advance(0.6)
    picture = game.picture()
    assert brightness(picture, area) < before * 0.5, "the second darkens it"
    assert brightness(picture, hole) > lit * 0.9, "all but the lesson's button"
    game.tap("header/menuButton", force=True)
    game.advance(1)
    assert not game.is_visible("hangarMenu/menu") or game.find("hangarMenu/menu").x < 0, "the menu stays shut"
    game.back()
    game.advance(0.5)
    assert not game.is_visible(":ExitConfirmDlg"), "the back key does not leave a lesson"

    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.wait_for_text("These turrets fit your vehicle.")
    game.advance(2)
    values = game.kit("crashReporter").values
    assert values.get("HANGAR TUTORIAL UNKNOWN CONTROL", "") == ""
    assert "LessonTurretUnlock" in values.get("HANGAR TUTORIAL", "")
    game.shot("lessons/turret")

    wire = Wire(game)
    game.tap((512, 384), force=True)
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    assert wire.wait_for(COMPLETE_TUTORIAL)["arguments"][0] == 1
    game.wait_for_text("A better gun fits the new turret.")
    game.advance(2)
    game.shot("lessons/turret-done")



OFFER_VALUES = ["xpIncomeBase/xpValueBase/text", "creditsIncomeBase/creditsValueBase/text",
                "xpIncomePrem/xpValuePrem/text", "creditsIncomePrem/creditsValuePrem/text"]


def lessons_completed(game):
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")
            if event.get("st1") == "hangar_tutorial" and event.get("st2") == "lesson_complete"]


def test_the_first_battle_is_marked_by_the_server_and_its_results_by_the_client(game, server, device):
    enter_garage(game)
    wire = into_the_first_battle(game, server)
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")

    game.wait_for("btnGet")
    game.advance(1)
    # The battle earned 1500 credits and 300 experience: shown as a basic account's, beside the premium's.
    offer = "dialog/content/benefits/"
    assert [game.texts(offer + value)[0] for value in OFFER_VALUES] == ["200", "1000", "300", "1500"]
    game.shot("lessons/offer")
    game.tap("btnGet")
    marked = wire.wait_for(COMPLETE_TUTORIAL)
    assert marked["arguments"] == [3, marked["arguments"][1], 0] and marked["result"] >= 0
    game.wait_until(lambda: "excellent_battle" in lessons_completed(game), "the lesson's analytics")
    game.advance(1)
    assert [command["arguments"][0] for command in wire.sent(COMPLETE_TUTORIAL)] == [3], "the battle's is the server's"
    game.back()  # the device's key is kept from a lesson; the header's button leaves
    game.advance(0.5)
    assert game.status().screen_name == "BattleResultsScreen"
    game.tap("Header/menuButton")
    wait_for_garage(game)
    assert game.kit("crashReporter").values.get("HANGAR TUTORIAL UNKNOWN CONTROL", "") == ""


SKILL_TRAINED, SKILL_TRAINED_HINT = 28, 24


def test_a_skill_trained_to_a_new_level_is_shown_over_the_vehicles_whose_crews_learn_it(game, server, device):
    enter_garage(game)
    server.call("tutorial", status=2, mask=ACCOUNT_COMPLETED | ALL_LESSONS_AND_HINTS & ~(1 << SKILL_TRAINED_HINT))
    game.restart()
    wait_for_garage(game)
    # The medium tanks' crews have trained their first skill a level further, and have no experience left to give.
    server.call("system_message", type=SKILL_TRAINED, data={"1": 0}, numbered_keys=True)
    server.call("crew", **{"class": "mediumTank"}, xp=0, levels=[1, 0, 0, 0, 0])
    game.wait_for_text("Your crews have learned a new level!")  # the crews' own notice, over the garage
    game.tap("@Keep training")
    game.wait_gone("SkillTrainedDialog")
    game.tap("modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.back()
    wait_for_garage(game)
    game.wait_for_text("A new level of Smooth ride, for the crews of")
    game.advance(3)
    # The skill floats above the vehicles beside the strip of what the vehicle carries, so that its arrow comes down
    # onto the vehicles and not onto one of the strip's slots.
    skill, strip = game.find("TutorialLayer/:UISkillControl"), game.find("tankInventory")
    assert skill.x + skill.width <= strip.x or skill.x >= strip.x + strip.width, (skill, strip)
    assert game.texts("TutorialLayer/NewSkillLevelDialog")[1:] == ["Light,", "Medium,", "Heavy,", "Tank destroyers"]
    # The dialog ends a margin below its last row of classes.
    dialog = game.find("TutorialLayer/NewSkillLevelDialog")
    last = max(name.y + name.height for name in game.find_all("TutorialLayer/NewSkillLevelDialog/name"))
    assert 0 < dialog.y + dialog.height - last < 30, (dialog, last)
    game.shot("lessons/skill-trained")
    wire = Wire(game)
    game.tap((512, 384), force=True)
    assert wire.wait_for(COMPLETE_TUTORIAL)["arguments"][0] == SKILL_TRAINED_HINT


def test_the_side_menu_opened_during_a_lesson_is_not_covered_by_its_hint(game, server, device):
    enter_garage(game)
    server.call("tutorial", lessons=10)  # up to the third battle, whose hint stands beside the battle button
    game.restart()
    wait_for_garage(game)
    hint = "One more battle brings the experience for the new vehicle."
    game.wait_for_text(hint)
    game.advance(1)
    open_menu(game)
    game.advance(1)
    game.shot("lessons/menu-over-hint")
    rows = game.find_all("menuList/:UIListCell")
    assert rows and not any(overlap(dialog, row) for dialog in game.find_all("TutorialLayer/dialog") for row in rows)
    # Closed, the menu gives the hint back.
    game.tap("menuButton")
    game.wait_for_text(hint)


def test_a_locked_step_away_from_the_garage_keeps_the_garages_menu_button_and_band_to_the_garage(game, server, device):
    enter_garage(game)
    server.call("tutorial", lessons=1)  # the training battle only
    server.call("player", vehicle_xp={"Siskin": 105})
    game.restart()
    wait_for_garage(game)
    wire = Wire(game)
    game.wait_for_text("Research and mount a better turret")
    game.wait_for("TutorialLayer/tapHookControl")
    menu = game.find("header/menuButton").centre
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.wait_for_text("These turrets fit your vehicle.")
    game.advance(2)
    game.tap((512, 384), force=True)
    research = "ModuleInfo/StateControl/ResearchPanel/ResearchButton"
    game.wait_for(research)
    # The module tree's back button stands where the garage's menu button does: the lesson keeps it shut.
    assert game.find("Header/menuButton").centre == menu
    game.tap(menu, force=True)
    game.wait_until(lambda: "gui/menu/tutorial_error" in game.sounds(), "the refusal's sound")
    assert game.status().screen_name == "ModulesTechTreeScreen"
    game.tap(research)
    game.tap("DialogControl/buttons/researchButton")
    assert wire.wait_for(COMPLETE_TUTORIAL)["arguments"][0] == 1


def test_a_research_short_of_experience_leaves_the_lesson_with_a_way_out(game, server):
    enter_garage(game)
    server.call("tutorial", lessons=1)  # the training battle only
    server.call("player", vehicle_xp={"Siskin": 0}, free_xp=0)
    game.restart()
    wait_for_garage(game)
    game.wait_for_text("Research and mount a better turret")
    game.wait_for("TutorialLayer/tapHookControl")
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.wait_for_text("These turrets fit your vehicle.")
    game.advance(2)
    game.tap((512, 384), force=True)
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.wait_for_text("You still need")
    game.advance(1)
    # The dialog has put its research button away: the lesson frames nothing and holds nothing.
    assert not game.is_visible("DialogControl/buttons/researchButton")
    assert not game.is_visible("TutorialLayer/tapHookControl")
    game.shot("lessons/turret-short-of-experience")
    game.tap("DialogControl/buttons/cancelButton")
    game.wait_gone("DialogControl")

    # Out of the module tree, and into the garage, where the lesson's objective still stands.
    game.tap("Header/menuButton")
    wait_for_garage(game)
    game.wait_for_text("Research and mount a better turret")



PUPIL = {"login": "pupil@tarvo.test", "password": "pupil123", "nickname": "Pupil", "start": "single"}
# What the training battle leaves a new account's vehicle: the turret takes 40 of it, and the gun costs 210.
TRAINING_XP = 105
GUN_XP = 210
CENTRE = (512, 384)


def test_a_first_battle_left_early_has_the_gun_lesson_wait_for_its_results_and_say_so(start_server, start_game):
    server = start_server(accounts=[PUPIL], queue_seconds=0)
    game = start_game(server=server)
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Pupil")
    server.call("tutorial", login=PUPIL["login"], lessons=1)
    server.call("player", login=PUPIL["login"], vehicle_xp={"Siskin": TRAINING_XP})
    game.restart()
    wait_for_garage(game)
    wire = Wire(game)

    # The turret, as its lesson leads, spends the training's experience.
    game.wait_for("TutorialLayer/tapHookControl")
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.wait_for_text("These turrets fit your vehicle.")
    game.advance(2)
    game.tap(CENTRE, force=True)
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    assert wire.wait_for(COMPLETE_TUTORIAL)["arguments"][0] == 1
    game.wait_for_text("A better gun fits the new turret.")
    game.advance(2)
    game.tap(CENTRE, force=True)
    game.wait_for_text("Back to the garage, to try the new turret")
    game.tap("Header/menuButton")
    wait_for_garage(game)

    # The first battle, left as soon as the vehicle is destroyed.
    server.call("arena", login=PUPIL["login"], map="salt_flats", seed=7, countdown=0)
    tap_battle_button(game)
    game.wait_until(lambda: "setClientReady" in server.call("arena_report")["battle"]["calls"], "the battle to load")
    server.call("arena_vehicle", action="kill")
    game.tap(game.wait_for("HUDLayer/exitButton").centre, force=True)
    game.wait_for_text("Leave the battle?")
    game.tap("OkButton")
    wait_for_garage(game)
    assert wire.wait_for(COMPLETE_TUTORIAL, count=2)["arguments"][0] == 3

    # The gun costs more than the vehicle has until the battle's results bring its experience: the lesson says that it
    # waits for them, and frames no research that would be refused.
    game.wait_for_text("The experience of your first battle comes with its results")
    game.advance(2)
    game.shot("lessons/gun-waits-for-results")
    assert not game.is_visible("TutorialLayer/tapHookControl")
    assert server.call("player", login=PUPIL["login"])["player"]["vehicles"]["Siskin"]["xp"] < GUN_XP

    # The battle ends without the player, and its results bring the experience that the gun needs.
    assert server.call("arena_finish_left", winner=1)["battles"] == 1
    game.wait_for("TutorialLayer/tapHookControl")
    assert not game.is_visible("@The experience of your first battle")
    game.advance(2)
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.advance(2)
    game.tap("@42 mm P-3")
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    assert not game.is_visible("@You still need")
    game.tap("DialogControl/buttons/researchButton")
    assert wire.wait_for(COMPLETE_TUTORIAL, count=3)["arguments"][0] == 4
    game.wait_for_text("The new gun is mounted.")
