"""A new player taught by the garage from its first lesson to its last, tapping only where the lessons let through."""
from harness.battle import tap_battle_button
from harness.garage import Wire, enter_garage, wait_for_garage

COMPLETE_TUTORIAL = 1150
PUPIL = {"login": "pupil@tarvo.test", "password": "pupil123", "nickname": "Pupil", "start": "single"}
# The training battle left the Siskin this much experience: the turret and the gun take 250 of it and of the first
# battle's, so that before the third battle 120 are still missing for the next vehicle, which costs 275.
TRAINING_XP = 105
CENTRE = (512, 384)


def lessons_completed(game):
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")
            if event.get("st1") == "hangar_tutorial" and event.get("st2") == "lesson_complete"]


SCREENS = {"tablet": (1024, 768), "phone": (960, 640)}
MARGIN = 16
TAILS = ["leftTail", "rightTail", "topTail", "bottomTail"]


def frames(game):
    """The frames with which the lessons mark what they speak of, on the layer or inside the screen's controls."""
    return [frame for frame in game.find_all("highlight") if frame.sprite and "HighlightTile" in frame.sprite]


def drawn_at(game, *controls):
    """Where each control comes among all those visible, in the order in which they are drawn; the game runs on
    between two questions, so a control is known again by its path and by where it stands."""
    order = [control for root in game.tree() for control in root.walk()]
    return [next(index for index, other in enumerate(order) if other.path == control.path
                 and all(abs(a - b) <= 1 for a, b in zip(other.rect, control.rect))) for control in controls]


def check_tail(game, name, target):
    """The bubble's one tail lies beside what it points at, its point on that control's edge, and is drawn over it."""
    tails = [tail for side in TAILS for tail in game.find_all(f"TutorialLayer/dialog/{side}")]
    assert len(tails) == 1, (name, tails)
    tail = tails[0]
    across = min(tail.x + tail.width, target.x + target.width) - max(tail.x, target.x)
    along = min(tail.y + tail.height, target.y + target.height) - max(tail.y, target.y)
    assert across <= 0.5 or along <= 0.5, (name, "the tail lies on what it points at", tail, target)
    gap = {"leftTail": tail.x - (target.x + target.width), "rightTail": target.x - (tail.x + tail.width),
           "topTail": tail.y - (target.y + target.height), "bottomTail": target.y - (tail.y + tail.height)}[tail.name]
    assert abs(gap) <= 1, (name, "the tail's point stops short of what it points at", tail, target)
    above, below = drawn_at(game, tail, target)
    assert above > below, (name, "the tail is drawn under what it points at", tail, target)


def shot(game, name, points_at=None):
    """A picture of the lesson's dialog, once the frames that mark what it speaks of have blinked and stay lit, whose
    bubble or card keeps the interface's margin from every screen edge; a bubble's tail points at `points_at()`."""
    game.wait_until(lambda: all(frame.color[3] == 1 for frame in frames(game)),
                    lambda: f"the frames of {name} to stay lit: {[frame.color for frame in frames(game)]}")
    width, height = SCREENS[game.device]
    for plate in game.find_all("TutorialLayer/dialog/content/bg") + game.find_all("TutorialLayer/dialog/content/card"):
        assert MARGIN <= plate.x and plate.x + plate.width <= width - MARGIN, (name, plate)
        assert MARGIN <= plate.y and plate.y + plate.height <= height - MARGIN, (name, plate)
    if points_at:
        check_tail(game, name, points_at())
    game.shot(f"lessons/run/{name}")


def go_on(game, text, name):
    """Reads a dialog that waits for a tap anywhere once it has stood for 2 seconds, and taps."""
    game.wait_for_text(text)
    game.advance(2)
    shot(game, name)
    game.tap(CENTRE, force=True)


def fight(game, server):
    """The battle button, past the question about shells; the server's script ends the battle at once."""
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    tap_battle_button(game)
    game.wait_until(lambda: "setClientReady" in server.call("arena_report")["battle"]["calls"], "the battle to load")
    server.call("arena_finish", winner=1)
    game.wait_for_screen("BattleResultsScreen")


def back_to_garage(game):
    game.tap("Header/menuButton")
    wait_for_garage(game)


def test_a_new_player_is_taught_every_lesson_in_turn_and_the_server_marks_the_battles(start_server, start_game,
                                                                                       device):
    server = start_server(accounts=[PUPIL])
    game = start_game(server=server)
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Pupil")
    server.call("tutorial", login=PUPIL["login"], lessons=1)  # the training battle
    server.call("player", login=PUPIL["login"], vehicle_xp={"Siskin": TRAINING_XP})
    game.restart()
    wait_for_garage(game)
    wire = Wire(game)

    def marked(count):
        return wire.wait_for(COMPLETE_TUTORIAL, count=count)["arguments"][0]

    # The turret, researched on the module tree.
    game.wait_for_text("Research and mount a better turret")
    game.wait_for("TutorialLayer/tapHookControl")
    game.advance(2)
    shot(game, "turret-garage")
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    go_on(game, "These turrets fit your vehicle.", "turret")
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    assert marked(1) == 1
    go_on(game, "A better gun fits the new turret.", "turret-gun")
    game.wait_for_text("Back to the garage, to try the new turret")
    game.advance(2)  # the hint has faded in
    shot(game, "turret-back")
    back_to_garage(game)

    # The first battle, which the server marks, and its results, offered with premium.
    fight(game, server)
    game.wait_for("btnGet")
    game.advance(1)
    game.tap("btnGet")
    assert marked(2) == 3
    game.advance(1)
    back_to_garage(game)

    # The gun.
    game.wait_for_text("Research and mount a better gun")
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.advance(2)
    shot(game, "gun")
    game.tap("@42 mm P-3")
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    assert marked(3) == 4
    go_on(game, "The new gun is mounted.", "gun-mounted")
    game.wait_for_text("Back to the garage, to load shells")
    back_to_garage(game)

    # Shells for it: the slider's ghost shows the way, and the player drags the thumb to the end.
    game.wait_for_text("Load shells for the new gun")
    game.tap("tankAmmo")
    game.wait_for_screen("InventoryScreen")
    game.wait_for_text("This is a shell of the new gun.")
    game.advance(2)
    # The words stand on a card below the shell, clear of its figures and of the slider that fills it.
    dialog, row = game.find("TutorialLayer/dialog"), game.find("cell0/slider")
    assert dialog.y >= row.y + row.height, (dialog, row)
    assert game.is_visible("TutorialLayer/dialog/content/card") and not game.is_visible("TutorialLayer/dialog/content/bg")
    shot(game, "ammo")
    game.tap(CENTRE, force=True)
    game.wait_for_text("Drag the slider to the end")
    slider = game.find("cell0/slider")
    # A ghost of the thumb slides to the slider's end in 2 seconds, and again from the thumb, until the shells are in.
    places, restarts, step = [], [], 0.1
    for tick in range(50):
        places.append(game.find("TutorialLayer/thumbSpriteControl").centre[0])
        if tick and places[-1] < places[-2] - 20:
            restarts.append(tick * step)
        game.advance(step)
    assert max(places) > slider.x + slider.width * 0.9 and min(places) < slider.x + slider.width * 0.2
    assert len(restarts) >= 2 and all(abs(later - earlier - 2.0) < 0.25 for earlier, later in zip(restarts, restarts[1:]))
    shot(game, "ammo-slider", points_at=lambda: game.find("cell0/slider/highlight"))
    game.drag((slider.x + 14, slider.centre[1]), to=(slider.x + slider.width + 40, slider.centre[1]), seconds=0.5)
    game.tap("applyBtn")
    assert marked(4) == 5
    game.tap("menuButton")
    wait_for_garage(game)

    # The second battle, whose reward lesson only marks itself and tells of it.
    game.wait_for_text("Fight a battle with the new gun")
    fight(game, server)
    back_to_garage(game)
    assert marked(5) == 7
    # Two victories: the garage offers notifications, and the pupil declines.
    game.tap("PushNotificationsOfferDialog/CancelButton")
    game.wait_gone("PushNotificationsOfferDialog")

    # A recovery kit, the one the lesson points at.
    game.wait_for_text("Fit a recovery kit")
    game.tap("tankEquipment")
    game.wait_for_screen("InventoryScreen")
    game.wait_for_text("A recovery kit mends the modules")
    game.advance(2)
    shot(game, "equipment", points_at=lambda: game.find("equipment_cell_20/icon"))
    game.tap("equipment_cell_20/icon")
    game.tap("applyBtn")
    assert marked(6) == 8
    game.tap("menuButton")
    wait_for_garage(game)

    # The next vehicle is still out of reach: the garage says by how much.
    game.wait_for_text("Your vehicle still needs 120 experience to research the next one.")
    game.advance(2)
    shot(game, "not-enough-xp")
    game.tap(CENTRE, force=True)
    assert marked(7) == 9
    game.wait_for_text("One more battle brings the experience for the new vehicle.")
    game.advance(2)
    shot(game, "third-battle", points_at=lambda: game.find("mainControls/topPanel/battleButton"))
    fight(game, server)
    back_to_garage(game)

    # The second vehicle: found on the module tree, researched and bought in the showcase.
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    game.tap("@Plover")
    game.tap("ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/ModulesButton")
    game.tap("ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/ResearchButton")
    game.wait_for_screen("ShowcaseScreen")
    game.wait_for_text("Research the new vehicle")
    game.advance(2)
    shot(game, "showcase-research", points_at=lambda: game.find("showcase/getTankButton"))
    game.tap("showcase/getTankButton")
    game.wait_for_text("Now buy it with credits.")
    game.advance(2)
    shot(game, "showcase-buy", points_at=lambda: game.find("showcase/getTankButton"))
    game.tap("showcase/getTankButton")
    assert marked(8) == 11
    game.tap("showcase/congratsDialog/toHangarButton")
    wait_for_garage(game)

    # Its crew, trained in the school that takes credits.
    go_on(game, "The crew of this vehicle is not trained yet.", "crew-button")
    game.tap("mainControls/topPanel/crewContainer/crewButton")
    game.wait_for_screen("CrewScreen")
    game.wait_for_text("A trained crew makes every part")
    game.advance(2)
    # Below what the training improves: the bars and the figures of the table, all of them.
    figures = [control for root in game.tree("Content/RightPart") for control in root.walk() if control.text]
    dialog = game.find("TutorialLayer/dialog")
    assert figures and dialog.y >= max(control.y + control.height for control in figures) - 1, (dialog, figures)
    shot(game, "mastery")
    game.tap(CENTRE, force=True)
    go_on(game, "This bar shows how well", "mastery-progress")
    game.wait_for_text("A school trains the crew at once.")
    game.advance(2)
    shot(game, "mastery-school", points_at=lambda: game.find("Content/LeftPart/Content/Train/SchoolType/School[0]"))
    game.tap("@Regiment school")
    game.tap("Footer/TrainAvatarButton")
    assert marked(9) == 12
    game.wait_for_text("The crew is trained. Back to the garage.")
    back_to_garage(game)

    # The fourth battle, in the new vehicle, and its reward.
    game.wait_for_text("Fight a battle in the LT-4 Plover")
    fight(game, server)
    back_to_garage(game)
    assert marked(10) == 14

    # Another nation: its tree, a tour of its classes, and its first vehicle bought.
    game.wait_for_text("Buy a vehicle of another nation")
    game.tap("voduvPanel/voduvList/voduvTreeButton")
    game.wait_for_screen("VoduvTreeScreen")
    game.wait_for_text("Every nation has a research tree of its own.")
    game.advance(2)
    shot(game, "nations")
    game.tap("germanyButton")
    for tour in ["light", "medium", "heavy", "destroyers"]:
        go_on(game, {"light": "Light tanks", "medium": "Medium tanks", "heavy": "Heavy tanks",
                     "destroyers": "Tank destroyers"}[tour], f"nation-{tour}")
    game.wait_for_text("Every tree begins with a vehicle you can buy at once.")
    game.advance(2)
    shot(game, "nation-first", points_at=lambda: next(
        node for node in game.tree(":UIVehicleTechTreeNode") if any(control.text == "Rivet" for control in node.walk())))
    game.tap("@Rivet")
    game.wait_for_screen("ModulesTreeScreen")
    game.tap("ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/BuyButton")
    game.wait_for_screen("ShowcaseScreen")
    game.tap("showcase/getTankButton")
    assert marked(11) == 16
    game.tap("showcase/congratsDialog/toHangarButton")
    wait_for_garage(game)

    # The end, and the garage in full.
    game.wait_for_text("You have finished the garage's lessons.")
    assert marked(12) == 17
    game.wait_for("chatButton")
    # Every lesson but the one that is never handed out, the battles' marked by the server.
    assert server.call("player", login=PUPIL["login"])["player"]["tutorial"] == {"lessons": 0x37FFF, "status": 2}
    shot(game, "finished")

    sent = wire.sent(COMPLETE_TUTORIAL)
    assert [command["arguments"][0] for command in sent] == [1, 3, 4, 5, 7, 8, 9, 11, 12, 14, 16, 17]
    assert all(command["arguments"][2] == 0 and command["result"] >= 0 for command in sent)
    assert lessons_completed(game) == ["turret_unlock", "excellent_battle", "gun_unlock", "ammo", "equipment",
                                       "new_tank_2", "mastery", "new_nation", "congratulations"]
    assert game.kit("crashReporter").values.get("HANGAR TUTORIAL UNKNOWN CONTROL", "") == ""
