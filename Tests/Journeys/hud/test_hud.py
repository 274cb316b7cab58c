"""The battle's HUD: the player shoots, zooms and spectates from it."""
import math

import pytest

from harness.battle import freeze_bots, press_battle
from harness.garage import enter_garage
from harness.settings import open_settings, switch_free_look_on


def report(server):
    return server.call("arena_report")["battle"]


def calls(server):
    return report(server)["calls"]


def feed(game):
    return [control.text for control in game.find_all(":UIBattleNotifications/:UIStaticText") if control.text]


def enter_battle(game, server, countdown=0, kind=0, hand="right"):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=countdown, kind=kind)
    enter_garage(game, "Veteran")
    choose_hand(game, hand)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/rightShoot")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")


def test_a_tap_on_the_fire_button_shoots_once_and_a_drag_from_it_does_not(game, server):
    enter_battle(game, server)
    game.wait_for("HUDLayer/zoomButton")
    game.wait_until(lambda: not game.find("HUDLayer/zoomButton").disabled, "the zoom to work in the battle")
    # The server reports the gun loaded while the battle loads, before the button hears of the gun.
    game.wait_until(lambda: game.find("HUDLayer/rightShoot").color[3] == 1, "the loaded gun's button to be ready")
    game.shot("hud/battle")
    before = calls(server).count("vehicle_shoot")
    game.drag("HUDLayer/rightShoot", by=[17, 0], seconds=0.3)
    game.advance(1)
    assert calls(server).count("vehicle_shoot") == before, "a drag turns the camera and fires nothing"
    # The button lets the touch through to the camera below it, so the driver must not wait for it to be uncovered.
    game.tap("HUDLayer/rightShoot", force=True)
    game.wait_until(lambda: calls(server).count("vehicle_shoot") == before + 1, "the tap's shot")
    game.wait_for("HUDLayer/rightShoot/CooldownTimerControl")
    game.shot("hud/reloading")
    game.advance(1)
    assert calls(server).count("vehicle_shoot") == before + 1, calls(server)

    # The ring and its seconds stay until the gun is loaded, and then the button is ready and Space fires.
    button = "HUDLayer/rightShoot"
    game.wait_until(lambda: not game.is_visible(f"{button}/CooldownTimerControl") and game.find(button).color[3] == 1,
                    "the loaded gun's button to be ready again")
    game.key("Space")
    game.wait_until(lambda: calls(server).count("vehicle_shoot") == before + 2, "the next shot")
    assert "Can't fire: reloading" not in [line.text for line in game.find_all(":TextNotificationControl/:UIStaticText")]


def test_the_ping_label_never_reads_below_zero(game, server, device):
    enter_battle(game, server)
    game.wait_until(lambda: game.text("HUDLayer/pingLabel").startswith("Ping: "), "the ping")
    for _ in range(4):
        assert int(game.text("HUDLayer/pingLabel").split(": ")[1]) >= 0, game.text("HUDLayer/pingLabel")
        game.advance(0.5)
    game.wait_until(lambda: game.text("HUDLayer/fpsLabel").startswith("FPS: "), "the frame rate")
    # The frame rate in the bottom right corner leaves the shell selector there readable.
    fps, ammo = game.find("HUDLayer/fpsLabel"), game.find("HUDLayer/ammo")
    assert fps.x + fps.width <= ammo.x or fps.y + fps.height <= ammo.y, (fps, ammo)


def overlaps(one, other):
    return (one.x < other.x + other.width and other.x < one.x + one.width and
            one.y < other.y + other.height and other.y < one.y + one.height)


# The HUD's names of the controls that the battle controls layout places.
LAYOUT_CONTROLS = {"zoomButton", "leftShoot", "rightShoot", "UIFollowAimSwitchButton", "UIFreeCameraZone",
                   "equipment_panel", "chatCommands"}


def choose_hand(game, hand):
    """From the garage: the left-handed layout for "left"; the right-handed one is the default."""
    if hand == "left":
        open_settings(game)
        game.tap("Layout/buttonPrevious")
        game.wait_for_text("Left-handed", below="Layout")
        game.back()
        game.wait_gone("PlayerOptionsDialog")


@pytest.mark.parametrize("hand", ["right", "left"])
def test_the_unfolded_shell_row_covers_no_control_and_the_corner_labels_keep_clear_of_it(game, server, device, hand):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    enter_garage(game, "Veteran")
    choose_hand(game, hand)
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: game.text("HUDLayer/pingLabel").startswith("Ping: "), "the ping")
    game.wait_until(lambda: game.text("HUDLayer/fpsLabel").startswith("FPS: "), "the frame rate")
    game.wait_until(lambda: game.text("HUDLayer/squareLabel"), "the map square")
    ammo = game.find("HUDLayer/ammo")
    assert (ammo.x < 512) == (hand == "left"), ammo
    # The consumables column keeps clear of both team lists, for either hand.
    column = game.find("HUDLayer/equipment_panel")
    for name in ("playerTeamPanel", "enemyTeamPanel"):
        assert not overlaps(column, game.find(f"HUDLayer/{name}")), (name, column)
    labels = {name: game.find(f"HUDLayer/{name}") for name in ("pingLabel", "squareLabel", "fpsLabel")}
    for name, label in labels.items():
        assert not overlaps(label, ammo), (name, label, ammo)

    game.tap("HUDLayer/ammo/CurrentItem", force=True)
    game.wait_for("HUDLayer/ammo/shell2")
    game.advance(0.5)
    game.shot(f"hud/{hand}-handed")
    # The frame rate, in front of the HUD, keeps clear of the unfolded row and of what stands beside it.
    fps = game.find("HUDLayer/fpsLabel")
    cards = [card for card in game.tree("HUDLayer/ammo")[0].children if card.visible]
    assert len(cards) == 4, cards
    # No control of the default layout lies under the unfolded row, where a tap on a card would reach it.
    controls = [child for child in game.tree("HUDLayer")[0].children
                if child.visible and (child.name in LAYOUT_CONTROLS or child.name.startswith("joypad"))]
    assert {"zoomButton", "rightShoot", "equipment_panel"} <= {control.name for control in controls}, controls
    for control in controls:
        for card in cards:
            assert not overlaps(card, control), (card, control)
    others = [game.find(f"HUDLayer/{name}") for name in ("zoomButton", "rightShoot", "UIBottomHud/healthBarControl")]
    for control in cards + others:
        assert not overlaps(fps, control), (fps, control)
    width, height = game.status().size
    assert 0 <= fps.x and fps.x + fps.width <= width and fps.y + fps.height <= height, fps
    layers = [child.name for child in game.tree("HUDLayer")[0].children]
    assert layers.index("fpsLabel") > layers.index("ammo"), layers


def test_the_free_look_strip_lets_the_field_show_through_its_marks(game, server, device):
    enter_garage(game, "Veteran")
    open_settings(game)
    switch_free_look_on(game)
    game.back()
    game.wait_gone("PlayerOptionsDialog")
    press_battle(game, server)
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")
    zone = game.wait_for("HUDLayer/UIFreeCameraZone")
    game.shot("hud/free-look")
    # The marks are slim ticks across a faint band: most of the strip is the field behind it, with no bright bars.
    picture = game.picture().convert("L")
    strip = picture.crop((int(zone.x), int(zone.y), int(zone.x + zone.width), int(zone.y + zone.height)))
    bright = sum(1 for value in strip.getdata() if value >= 200)
    assert bright <= 0.03 * zone.width * zone.height, (bright, zone)


ZOOM = "HUDLayer/zoomButton"
SNIPER_SIGHT, ARCADE_SIGHT = "uiLayer/UISightCursor/sniperSight", "uiLayer/UISightCursor/arcadeSight"


def zoom_look(game):
    button = game.find(ZOOM)
    return {key: getattr(button, key) for key in ("rect", "state", "disabled", "selected", "color", "sprite", "frame")}


def zoom_plate(game):
    """How much the button's round plate darkens the ground: its mean brightness between the ring and the cross,
    over that of the ground just beyond the ring, both along the upper half, clear of the cross's arms."""
    x, y, width, _ = game.find(ZOOM).rect
    picture = game.picture().convert("L")
    scale = width / 80

    def brightness(radius):
        points = [(x + width / 2 + radius * scale * math.cos(math.radians(angle)),
                   y + width / 2 + radius * scale * math.sin(math.radians(angle)))
                  for angle in range(200, 345, 10) if angle != 270]
        return sum(picture.getpixel((int(px), int(py))) for px, py in points) / len(points)

    return brightness(26) / brightness(44)


@pytest.mark.parametrize("hand", ["right", "left"])
def test_the_zoom_button_looks_as_before_after_the_sniper_view_by_the_key_and_by_taps(game, server, device, hand):
    enter_battle(game, server, hand=hand)
    freeze_bots(server)
    game.wait_until(lambda: not game.find(ZOOM).disabled, "the zoom to work in the battle")
    game.advance(1)
    before = zoom_look(game)
    # A plate drawn darkens the ground under it to about 0.6 of the ground beside it; the faint disabled look, or a
    # ring without its plate, leaves it above 0.8.
    assert zoom_plate(game) < 0.72, "the plate before the sniper view"
    for way in ("key", "tap"):
        for sight in (SNIPER_SIGHT, ARCADE_SIGHT):
            if way == "key":
                game.key("Left Shift")
            else:
                game.tap(ZOOM, force=True)
            game.wait_for(sight)
        game.advance(1)
        assert zoom_look(game) == before, way
        assert zoom_plate(game) < 0.72, f"the plate after the sniper view by {way}"
    game.shot(f"hud/zoom-after-sniper-{hand}-handed")


def test_after_death_the_player_spectates_his_allies_from_the_hud(game, server, device):
    enter_battle(game, server)
    server.call("arena_vehicle", action="kill")
    exit_button = game.wait_for("HUDLayer/exitButton")
    width, height = game.status().size
    assert math.dist(exit_button.centre, (width / 2, height - 100)) < 0.01, exit_button.centre
    assert exit_button.text == "To the garage"
    following = game.find("HUDLayer/nextVehicleButton").centre
    previous = game.find("HUDLayer/previousVehicleButton").centre
    assert abs(following[1] - exit_button.centre[1]) < 0.01 and abs(previous[1] - exit_button.centre[1]) < 0.01
    assert following[0] > exit_button.centre[0] > previous[0]
    for gone in ("rightShoot", "zoomButton", "joypadAn", "UIFollowAimSwitchButton", "UIFreeCameraZone"):
        assert not game.is_visible(f"HUDLayer/{gone}"), gone
    assert game.is_visible("HUDLayer/chatButton")
    assert not game.find_all("HUDLayer/HUDEffectLayer", hidden=True), "a veteran needs no hint"
    game.shot("hud/spectating")
    binds = [call for call in calls(server) if call.startswith("bindToVehicle")]
    game.tap("HUDLayer/nextVehicleButton")
    game.wait_until(lambda: len([c for c in calls(server) if c.startswith("bindToVehicle")]) > len(binds),
                    "the server to bind the next ally")
    game.advance(2)
    game.shot("hud/spectating-ally")


def test_a_battle_that_may_not_be_left_offers_no_exit_after_death(game, server, device):
    # A veteran knows the way out; here there is none, only the allies to follow.
    enter_battle(game, server, kind=6)
    server.call("arena_vehicle", action="kill")
    game.wait_for("HUDLayer/nextVehicleButton")
    assert game.is_visible("HUDLayer/previousVehicleButton")
    assert not game.is_visible("HUDLayer/exitButton")
    # The way to follow the allies pulses: a glow over each of the two buttons, behind them.
    hud = game.tree("HUDLayer")[0]
    assert hud.children[0].name == "HUDEffectLayer", [child.name for child in hud.children]
    glows = hud.children[0].children
    assert len(glows) == 2, glows
    buttons = [game.find(f"HUDLayer/{name}VehicleButton") for name in ("next", "previous")]
    for glow, button in zip(sorted(glows, key=lambda c: c.centre), sorted(buttons, key=lambda c: c.centre)):
        assert math.dist(glow.centre, button.centre) < 0.5, (glow, button)
    game.wait_until(lambda: any(glow.color[3] > 0.5 for glow in game.tree("HUDLayer/HUDEffectLayer")[0].children),
                    "the glows to pulse")
    game.shot("hud/spectate-hint")
    # The feed's line of the death keeps a margin from the menu and chat buttons and from the minimap, on a phone too.
    game.wait_until(lambda: feed(game), "the death in the kill feed")
    buttons = [game.find(f"HUDLayer/{name}") for name in ("menuButton", "chatButton", "UIMinimap")]
    margin = 16
    for text in game.find_all(":UIBattleNotifications/:UIStaticText"):
        if text.text:
            for button in buttons:
                assert text.y >= button.y + button.height + margin or text.y + text.height + margin <= button.y \
                    or text.x >= button.x + button.width + margin or text.x + text.width + margin <= button.x, \
                    (text, button)


COOLDOWN_NOTICE = "Too many commands; wait a moment"


def notices(game):
    return [line.text for line in game.find_all(":TextNotificationControl/:UIStaticText")]


def chat_calls(server):
    return [call for call in calls(server) if call.startswith("chatCommand")]


def test_the_wheel_sends_team_commands_within_its_quota(game, server, device):
    enter_battle(game, server)
    # The team's channel came while the battle loaded, before the wheel was given the battle.
    game.wait_until(lambda: not game.find("HUDLayer/chatCommands").disabled, "the wheel to work")
    game.tap("HUDLayer/chatCommands")
    game.wait_for("HUDLayer/chatCommands/outerSector/command3")
    assert "gui/battle/qcommand_menu_open" in game.sounds(), "the wheel's opening sound"
    game.advance(0.5)
    # The open sectors fan out over a quarter disc above the wheel's corner, and no team list lies under them.
    wheel = game.find("HUDLayer/chatCommands")
    corner = (wheel.x + wheel.width, wheel.y + wheel.height)
    reach = 280
    for name in ("playerTeamPanel", "enemyTeamPanel"):
        for listed in game.find_all(f"HUDLayer/{name}"):
            nearest = (min(max(corner[0], listed.x), listed.x + listed.width),
                       min(max(corner[1], listed.y), listed.y + listed.height))
            assert math.dist(nearest, corner) >= reach, (name, listed, wheel)
    game.shot("hud/wheel")
    game.tap("HUDLayer/chatCommands/innerSector/command0")
    game.wait_until(lambda: len(chat_calls(server)) == 1, "the yes to go out")
    command, channel, target = chat_calls(server)[0].split()[1:4]
    assert (command, target) == ("26", "0"), chat_calls(server)
    game.wait_until(lambda: game.is_visible("HUDLayer/enemyTeamPanel") and game.is_visible("HUDLayer/playerTeamPanel"),
                    "the team lists back once the wheel has closed")
    assert int(channel) > 900, "the team's channel"
    for sector, index in (("outer", 1), ("outer", 3), ("inner", 1)):
        game.tap("HUDLayer/chatCommands")
        game.tap(f"HUDLayer/chatCommands/{sector}Sector/command{index}")
    game.wait_until(lambda: len(chat_calls(server)) == 4, "four commands within the quota")
    game.tap("HUDLayer/chatCommands")
    game.tap("HUDLayer/chatCommands/outerSector/command2")
    game.advance(1)
    assert len(chat_calls(server)) == 4, "the fifth within 20 seconds stays back"
    assert COOLDOWN_NOTICE not in notices(game), "the blocked command itself says nothing"
    game.tap("HUDLayer/chatCommands")
    game.advance(0.5)
    assert not game.is_visible("HUDLayer/chatCommands/outerSector"), "the blocked wheel stays closed"
    game.wait_until(lambda: COOLDOWN_NOTICE in notices(game), "the tap on the blocked wheel to be answered")


def test_while_the_own_base_is_being_captured_follow_me_calls_the_team_back(game, server, device):
    enter_battle(game, server)
    me = next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])
    game.wait_until(lambda: not game.find("HUDLayer/chatCommands").disabled, "the wheel to work")
    server.call("arena_base", team=me["team"], points=30)
    game.wait_for("ownBase")
    game.tap("HUDLayer/chatCommands")
    game.tap("HUDLayer/chatCommands/outerSector/command0")
    game.wait_until(lambda: len(chat_calls(server)) == 1, "the call back to the base")
    command, channel, _ = chat_calls(server)[0].split()[1:4]
    assert command == "25" and int(channel) > 900, chat_calls(server)

    # Both bases at once: the own base's bar stands on the left and the enemy's beside it, each under a title of its
    # own, and neither moves as the other fills.
    server.call("arena_base", team=3 - me["team"], points=60)
    game.wait_for("enemyBase")
    own, enemy = game.find("ownBase"), game.find("enemyBase")
    assert own.x + own.width <= enemy.x and own.y == enemy.y, (own, enemy)
    assert game.text("enemyBase/points") == "60"
    assert (game.text("ownBase/title"), game.text("enemyBase/title")) == ("Capture of our base",
                                                                          "Capture of enemy base")
    server.call("arena_base", team=me["team"], points=80)
    game.wait_until(lambda: game.text("ownBase/points") == "80", "the own base's points")
    assert (game.find("ownBase").rect, game.find("enemyBase").rect) == (own.rect, enemy.rect)
    # The minimap slides from the middle into its corner as the battle starts, and on a busy machine it may still be
    # on its way: it is at rest once it and its letters stand where they stood a few frames before.
    def marks():
        return [(part.centre[0] - part.text_size[0] / 2, part.centre[1] - part.text_size[1] / 2, *part.text_size)
                for part in game.tree("HUDLayer/UIMinimap")[0].children if part.visible and part.text]

    def at_rest():
        before = (game.find("HUDLayer/UIMinimap").rect, marks())
        game.advance(0.1)
        return before == (game.find("HUDLayer/UIMinimap").rect, marks())

    game.wait_until(at_rest, "the minimap at rest")
    # The bars' tracks keep clear of the minimap's square letters, one letter wide beyond its right and bottom edges.
    minimap, letter = game.find("HUDLayer/UIMinimap"), 16
    for track in (game.find("ownBase/track"), game.find("enemyBase/track")):
        beside = track.x >= minimap.x + minimap.width + letter
        below = track.y >= minimap.y + minimap.height + letter
        assert beside or below, (track, minimap)
    # Nor do the titles' words reach the letters and numbers themselves.
    for title in (game.find("ownBase/title"), game.find("enemyBase/title")):
        words = (title.centre[0] - title.text_size[0] / 2, title.y + title.height - title.text_size[1],
                 *title.text_size)
        for mark in marks():
            (x, y, w, h), (u, v, p, q) = words, mark
            assert x + w <= u or u + p <= x or y + h <= v or v + q <= y, (title.text, words, mark)
    game.shot("hud/base-capture")


def test_a_typed_message_goes_to_the_team_or_the_battle_until_a_ban(game, server, device):
    enter_battle(game, server)
    game.tap("HUDLayer/chatButton")
    game.wait_for("UIBattleTextChatDialog/chatDialog")
    assert game.find("UIBattleTextChatDialog/sendTeam").disabled
    game.fill("UIBattleTextChatDialog/chatMessage", "hold the hill")
    assert game.find("UIBattleTextChatDialog/sendSquad").disabled, "no squad in this battle"
    game.shot("hud/chat")
    game.tap("UIBattleTextChatDialog/sendTeam")
    game.wait_until(lambda: len(chat_calls(server)) == 1, "the message to go out")
    assert chat_calls(server)[0].startswith("chatCommand 47 ") and chat_calls(server)[0].endswith(" hold the hill")
    assert game.text("UIBattleTextChatDialog/chatMessage") in ("", None)
    assert game.find("UIBattleTextChatDialog/sendAll").disabled
    game.fill("UIBattleTextChatDialog/chatMessage", "gg")
    game.tap("UIBattleTextChatDialog/sendAll")
    game.wait_until(lambda: len(chat_calls(server)) == 2, "the second message")
    assert chat_calls(server)[1].split()[2] == "900", "the whole battle's channel"

    server.call("arena_chat_ban", reason="flood", end=0)
    game.fill("UIBattleTextChatDialog/chatMessage", "hello")
    game.key("Return")
    game.wait_for("BattleErrorDialog")
    shown = game.texts("BattleErrorDialog")
    assert "Banned from the chat" in shown and "You are blocked for good. Reason: flood" in shown, shown
    assert not any("account" in text for text in shown), "a chat ban leaves the account alone"
    assert not game.is_visible("UIBattleTextChatDialog")
    game.shot("hud/banned")


def test_the_training_battle_leaves_the_controls_to_the_tutorial(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0, gui=4)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/tutorialDialog")
    game.advance(1)
    for absent in ("menuButton", "chatButton", "zoomButton", "joypadAn", "pingLabel", "fpsLabel", "ammo", "UIFollowAimSwitchButton",
                   "UIBeforeBattleCountdown", "replayCameraButton"):
        assert not game.is_visible(f"HUDLayer/{absent}"), absent
    for attached_but_hidden in ("chatCommands", "rightShoot"):
        found = game.find_all(f"HUDLayer/{attached_but_hidden}", hidden=True)
        assert found and not found[-1].visible, attached_but_hidden
    game.shot("hud/training")


def test_the_waiting_layout_slides_into_the_battle_layout_when_the_battle_starts(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    # The wait ends when the client is ready, however long its loading takes: a slow build still sees it. The layout
    # stays through the countdown, which is long enough for the looks at it to end before the battle starts, however
    # busy the machine; and the client may be ready, and the countdown on, by the time the battle screen is seen.
    server.call("arena", map="salt_flats", seed=7, waiting=600, countdown=10)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] in (1, 2), "the wait for players or the countdown")
    game.wait_until(lambda: game.find_all("HUDLayer/menuButton", hidden=True)[-1].rect[1] < 0,
                    "the menu button out of sight above the full lists")
    width = game.status().size[0]
    minimap = game.find("HUDLayer/UIMinimap")
    assert abs(minimap.centre[0] - width / 2) < 1, minimap
    assert game.find("HUDLayer/zoomButton").disabled, "no zoom before the battle"
    game.shot("hud/waiting")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle")
    game.advance(1)
    menu = game.find("HUDLayer/menuButton")
    assert menu.rect[1] == 8, menu
    # On a tablet the team lists keep their width, and the minimap stands just beyond them.
    minimap = game.find("HUDLayer/UIMinimap")
    assert abs(minimap.centre[0] - (110 + minimap.width / 2)) < 1, minimap
    assert not game.find("HUDLayer/zoomButton").disabled



def test_attack_names_the_enemy_under_the_aim(game, server):
    enter_battle(game, server)
    vehicles = report(server)["vehicles"]
    me = next(vehicle for vehicle in vehicles if not vehicle["bot"])
    enemy = next(vehicle for vehicle in vehicles if vehicle["team"] != me["team"])
    for vehicle in vehicles:
        if vehicle["bot"]:
            server.call("arena_vehicle", action="freeze", vehicle=vehicle["id"])
    x, _, z = me["position"]
    yaw = me["yaw"]
    server.call("arena_vehicle", action="move", vehicle=enemy["id"],
                x=x + 60 * math.sin(yaw), z=z + 60 * math.cos(yaw), yaw=yaw)
    game.wait_until(lambda: game.is_visible(f"uiLayer/vehicle{enemy['id']}/VehicleUIObjectMarker"),
                    "the enemy's marker")
    game.wait_until(lambda: not game.find("HUDLayer/zoomButton").disabled, "the zoom to work in the battle")
    game.tap("HUDLayer/zoomButton", force=True)
    # The sight keeps the point the arcade view aimed at, on the ground some twenty metres ahead; on this slope
    # the enemy's hull is a little higher in the view, and the sight is raised onto it.
    assert game.find("uiLayer/gunAim").frame == 0, "the ground under the aim"
    game.drag("HUDLayer/rightShoot", by=[0, -20], seconds=0.2)
    game.wait_until(lambda: game.find("uiLayer/gunAim").frame == 1, "the enemy under the aim")
    game.wait_until(lambda: not game.find("HUDLayer/chatCommands").disabled, "the wheel to work")
    game.tap("HUDLayer/chatCommands")
    game.tap("HUDLayer/chatCommands/outerSector/command2")
    game.wait_until(lambda: len(chat_calls(server)) == 1, "the attack to go out")
    command, channel, target = chat_calls(server)[0].split()[1:4]
    assert (command, target) == ("29", str(enemy["id"])), chat_calls(server)
    assert int(channel) > 900, "the team's channel"


def test_in_a_squad_a_typed_message_goes_to_the_squad_and_the_squadmate_is_heard(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=0)
    enter_garage(game, "Veteran")
    server.call("squad", action="form", player_leads=True)
    game.tap("ReadyButton")
    server.call("squad", action="ready")
    game.wait_for("Teammate/@Siskin")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")
    me = next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])
    mate = next(v for v in report(server)["vehicles"] if v["bot"] and v["squad"] != 0 and v["squad"] == me["squad"])

    game.tap("HUDLayer/chatButton")
    game.wait_for("UIBattleTextChatDialog/chatDialog")
    game.fill("UIBattleTextChatDialog/chatMessage", "flank left")
    game.wait_until(lambda: not game.find("UIBattleTextChatDialog/sendSquad").disabled, "the squad's channel")
    game.tap("UIBattleTextChatDialog/sendSquad")
    game.wait_until(lambda: len(chat_calls(server)) == 1, "the message to go out")
    assert chat_calls(server)[0] == "chatCommand 47 904 0 flank left", chat_calls(server)

    server.call("arena_chat", vehicle=mate["id"], text="right behind you", to="squad")
    game.wait_until(lambda: "right behind you" in feed(game), "the squadmate's message")
    enemy = next(v for v in report(server)["vehicles"] if v["team"] != me["team"])
    server.call("arena_chat", vehicle=enemy["id"], text="not for you", to="squad")
    server.call("arena_chat", vehicle=mate["id"], text="after it", to="squad")
    game.wait_until(lambda: "after it" in feed(game), "the squadmate's second message")
    assert "not for you" not in feed(game), "an enemy has no say in the player's squad"


def test_the_messages_under_the_sight_keep_clear_of_the_arc_of_a_hit_from_behind(game, server, device):
    enter_battle(game, server)
    me, shooter = freeze_bots(server)
    # The shooter stands 25 m behind the player, where the arc of its hit points down the screen, at the messages.
    x, _, z = me["position"]
    server.call("arena_vehicle", action="move", vehicle=shooter["id"], x=x - 25 * math.sin(me["yaw"]),
                z=z - 25 * math.cos(me["yaw"]), yaw=me["yaw"])
    game.wait_until(lambda: any(v["id"] == shooter["id"] and v["shown"] for v in game.call("battle_scene")["vehicles"]),
                    "the shooter in the scene")
    server.call("arena_vehicle", action="reload", seconds=60)
    game.wait_until(lambda: game.find("HUDLayer/rightShoot").color[3] == 1, "the loaded gun's button to be ready")
    game.tap("HUDLayer/rightShoot", force=True)
    game.wait_for("HUDLayer/rightShoot/CooldownTimerControl")

    def lines():
        return [line for line in game.find_all(":TextNotificationControl/:UIStaticText") if line.text]

    # The arc is gone less than three seconds after the hit, and the messages soon after they came, by the game's
    # clock: it is held from the hit to the last look, so that no pause of the wall's between the looks counts.
    with game.held():
        server.call("arena_shot", effects=3, target=me["id"], result=2, shooter=shooter["id"])
        game.wait_until(lambda: game.is_visible("uiLayer/damageIndicator"), "the arc of the hit")
        # Two messages at once: the gun that cannot fire yet, and a fire.
        game.tap("HUDLayer/rightShoot", force=True)
        server.call("arena_vehicle", action="ignite")
        game.wait_until(lambda: len(lines()) == 2 and "Can't fire: reloading" in [line.text for line in lines()],
                        "both messages")
        arc = game.find("uiLayer/damageIndicator")
        assert abs(abs(arc.angle) - math.pi) < 0.3, arc.angle
        game.shot("hud/arc-and-messages", settle=0)
        # Whichever way the arc turns it stays within its square about the sight, and no message reaches into that.
        for line in lines():
            assert not overlaps(line, arc), (line, arc)


def test_near_captured_bases_the_aimed_vehicle_its_distance_the_bars_and_the_gun_marker_stand_apart(game, server,
                                                                                                     device):
    enter_battle(game, server)
    me, enemy = freeze_bots(server)
    for vehicle in report(server)["vehicles"]:
        if vehicle["bot"] and vehicle["id"] != enemy["id"]:
            server.call("arena_vehicle", action="move", vehicle=vehicle["id"], x=me["position"][0],
                        z=me["position"][2] - 400, yaw=me["yaw"])
    x, _, z = me["position"]
    yaw = me["yaw"]
    server.call("arena_vehicle", action="move", vehicle=enemy["id"], x=x + 24 * math.sin(yaw), z=z + 24 * math.cos(yaw),
                yaw=yaw)
    server.call("arena_base", team=me["team"], points=33)
    server.call("arena_base", team=3 - me["team"], points=60)
    game.wait_for("ownBase")
    game.wait_for("enemyBase")
    marker = f"uiLayer/vehicle{enemy['id']}/VehicleUIObjectMarker"
    game.wait_until(lambda: game.is_visible(marker), "the enemy's marker")
    game.wait_until(lambda: game.call("battle_scene")["under_aim"] == enemy["id"], "the enemy under the aim")
    game.wait_until(lambda: game.text("uiLayer/distance").endswith(" m"), "the distance to it")
    game.advance(1)
    game.shot("hud/base-capture-near")
    # The read-out's own words, centred in its control.
    label = game.find("uiLayer/distance")
    words = (label.centre[0] - label.text_size[0] / 2, label.centre[1] - label.text_size[1] / 2, *label.text_size)
    shown = {"marker": game.find(marker).rect, "gun marker": game.find("uiLayer/gunAim").rect, "distance": words}
    for base in ("ownBase", "enemyBase"):
        for part in ("title", "track", "points"):
            shown[f"bar's {base} {part}"] = game.find(f"{base}/{part}").rect

    def bar(name):
        return name.split()[1] if name.startswith("bar") else name

    for one in shown:
        for other in shown:
            if one < other and bar(one) != bar(other):
                (x, y, w, h), (u, v, p, q) = shown[one], shown[other]
                assert x + w <= u or u + p <= x or y + h <= v or v + q <= y, (one, shown[one], other, shown[other])




def test_on_a_slope_the_gun_marker_stands_by_the_sight_clear_of_the_kill_feed_and_the_capture_bars(game, server,
                                                                                                    device):
    enter_battle(game, server)
    me, enemy = freeze_bots(server)
    # Across the side of the hill in the north-west, with the view up the hill: the gun, held by the tilt of the hull,
    # cannot come down to the ground just ahead under the sight.
    server.call("arena_vehicle", action="move", x=-180, z=138, yaw=math.pi / 2)

    def own_place():
        return next(v["position"] for v in game.call("battle_scene")["vehicles"] if v["id"] == me["id"])

    game.wait_until(lambda: math.dist(own_place()[:2], (-180, 138)) < 1, "the vehicle on the slope")
    sight = game.find("uiLayer/UISightCursor").centre
    reach = 60

    def marker_by_sight():
        markers = game.find_all("uiLayer/gunAim")
        return markers and math.dist(markers[-1].centre, sight) < reach

    game.wait_until(marker_by_sight, lambda: f"the gun marker by the sight, not at {game.find_all('uiLayer/gunAim')}")
    server.call("arena_base", team=me["team"], points=33)
    server.call("arena_base", team=3 - me["team"], points=60)
    server.call("arena_vehicle", action="kill", vehicle=enemy["id"])
    game.wait_until(lambda: feed(game), "the kill in the feed")
    game.wait_for("ownBase")
    game.wait_for("enemyBase")
    game.shot("hud/slope-gun-marker")
    marker = game.find("uiLayer/gunAim")
    assert math.dist(marker.centre, sight) < reach, (marker, sight)
    covered = [text for text in game.find_all(":UIBattleNotifications/:UIStaticText") if text.text]
    covered += [game.find(f"{base}/{part}") for base in ("ownBase", "enemyBase") for part in ("title", "track", "points")]
    for control in covered:
        assert not overlaps(marker, control), (marker, control)


def test_the_kill_feed_keeps_its_names_clear_of_the_minimaps_letters_and_cuts_a_long_message(game, server, device):
    # Two allies of the longest names on the sample teams: one sends a message longer than a line can hold, the other
    # destroys an enemy.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=3, countdown=0)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: report(server)["period"] == 3, "the battle to run")
    vehicles = report(server)["vehicles"]
    sender, killer = (next(v for v in vehicles if v["name"] == name) for name in ("Casimir", "Cecilie"))
    victim = next(v for v in vehicles if v["team"] != sender["team"])

    def lines():
        return [[part for part in line.children if part.visible and part.text]
                for feed in game.tree("HUDLayer/:UIBattleNotifications") for line in feed.children if line.visible]

    # The lines of the feed stand a few seconds of the game's clock, which is held from the message and the kill to
    # the last look at them, so that no pause of the wall's between the looks counts.
    with game.held():
        server.call("arena_chat", vehicle=sender["id"], text="right behind you, hold the hill and wait for us there")
        server.call("arena_vehicle", action="kill", vehicle=victim["id"], by=killer["id"])
        game.wait_until(lambda: sum(1 for line in lines() if line) == 2, "the message and the kill")
        game.advance(1)
        game.shot("hud/kill-feed-long")
        minimap = game.tree("HUDLayer/UIMinimap")[0]
        shown = list(filter(None, lines()))
    letters = max(part.x + part.width for part in minimap.children if part.visible and part.text)
    for parts in shown:
        # The sender's or the killer's name ends at the right of the column that holds the longest name.
        column = parts[0]
        assert column.x >= letters, (column, letters)
        # The first name stands at the right of its column, the action's text at the right of its own, the others
        # at their left: what each draws keeps clear of the others.
        drawn = []
        for index, part in enumerate(parts):
            width = min(part.text_size[0], part.width)
            left = part.x + part.width - width if index == 0 or part is parts[-1] and len(parts) == 3 else part.x
            drawn.append((part.text, left, left + width))
        for (one, start, end), (other, begin, finish) in zip(drawn, drawn[1:]):
            assert end <= begin + 1 or finish <= start + 1, (one, start, end, other, begin, finish)
    # The message is cut to the room of a text without a second player, which is wider than a name's.
    kill = next(parts for parts in shown if len(parts) == 4)
    message = next(parts for parts in shown if len(parts) == 3)[-1]
    assert min(message.text_size[0], message.width) > kill[0].width + kill[1].width, (message, kill)


def own_vehicle_bottom(game):
    """Where the own vehicle's hull and tracks end on the screen as they are drawn, once the view has come to rest."""
    def view():
        own = next(v for v in game.call("battle_scene")["vehicles"] if v["player"])
        return round(own["drawn_on_screen"][1] + own["drawn_on_screen"][3], 1), round(own["turret_yaw"], 3)

    # The view may still be swinging after the vehicle's last move, and the turret coming round to it some seconds
    # later swings it again: it is at rest once the hull and the turret stand where they stood half a second before,
    # as two reads with no frame between them would agree at any time.
    def at_rest():
        before = view()
        game.advance(0.5)
        return before == view()

    game.wait_until(at_rest, "the view at rest")
    return view()[0]


def messages_and_speed(game, texts):
    """The messages, which must be these, and the speed read-out, read at once while the messages stand."""
    speed = game.find("UIBottomHud/speedValueControl")
    lines = [line for line in game.find_all(":TextNotificationControl/:UIStaticText") if line.text]
    assert sorted(line.text for line in lines) == sorted(texts), lines
    return speed, lines


def assert_below(game, speed, lines):
    """The speed read-out and each message's words stand below the own vehicle, and the words above the speed's. The
    own vehicle is read once the view is at rest, which may take longer than the messages stand: neither the read-out
    nor the messages move with the view. The view follows the server's steps, so the game is not held meanwhile."""
    bottom = own_vehicle_bottom(game)
    assert bottom <= speed.y, (bottom, speed)
    speed_words = speed.centre[1] - speed.text_size[1] / 2
    for line in lines:
        words = (line.centre[0] - line.text_size[0] / 2, line.y, *line.text_size)
        assert bottom <= words[1] and words[1] + words[3] <= speed_words + 0.01, (line.text, bottom, words, speed)


@pytest.mark.parametrize("ground, damaged", [("flat", False), ("flat", True), ("downhill", False)],
                         ids=["flat", "flat-engine-damaged", "downhill"])
def test_the_messages_and_the_speed_keep_below_the_own_vehicle(game, server, device, ground, damaged):
    enter_battle(game, server)
    freeze_bots(server)
    if ground == "downhill":
        # Down the steep southern side of the hill in the north-west, where the hull stands lowest in the view.
        server.call("arena_vehicle", action="move", x=-180, z=130, yaw=math.pi)
        game.wait_until(lambda: math.dist(next(v for v in game.call("battle_scene")["vehicles"] if v["player"])
                                          ["position"][:2], (-180, 130)) < 1, "the vehicle on the slope")
    game.wait_until(lambda: game.text("UIBottomHud/speedValueControl").endswith("km/h"), "the speed")
    # A message stands a few seconds of the game's clock, which is held from the moment that brings it to the look
    # at it, so that no pause of the wall's between the looks counts.
    if damaged:
        # A damaged engine: its panel stays below the health bar and lifts the speed, and the messages with it.
        with game.held():
            server.call("arena_vehicle", action="module", extra=128, state="damaged")
            game.wait_until(lambda: "Engine damaged" in notices(game), "the damage's message")
            game.wait_for("devicePanel")
            game.advance(0.5)
            shown = messages_and_speed(game, ["Engine damaged"])
        assert_below(game, *shown)
        game.wait_until(lambda: not any(notices(game)), "the damage's message to go")
    server.call("arena_vehicle", action="reload", seconds=60)
    game.wait_until(lambda: game.find("HUDLayer/rightShoot").color[3] == 1, "the loaded gun's button to be ready")
    game.tap("HUDLayer/rightShoot", force=True)
    game.wait_for("HUDLayer/rightShoot/CooldownTimerControl")
    with game.held():
        game.tap("HUDLayer/rightShoot", force=True)
        game.wait_until(lambda: "Can't fire: reloading" in notices(game), "the gun's message")
        game.advance(0.5)
        game.shot(f"hud/fire-message-{ground}" + ("-engine-damaged" if damaged else ""))
        shown = messages_and_speed(game, ["Can't fire: reloading"])
    assert_below(game, *shown)


def test_the_messages_rise_with_the_damage_panels_and_lie_over_none_of_the_bottom_read_outs(game, server, device):
    enter_battle(game, server)
    freeze_bots(server)
    game.wait_until(lambda: game.text("UIBottomHud/speedValueControl").endswith("km/h"), "the speed")
    server.call("arena_vehicle", action="module", extra=128, state="damaged")
    server.call("arena_vehicle", action="module", extra=137, state="damaged")
    game.wait_for("devicePanel")
    game.wait_for("crewPanel")
    game.wait_until(lambda: len([text for text in notices(game) if text]) == 2, "both messages")
    game.advance(1)
    game.shot("hud/damage-panels")
    speed = game.find("UIBottomHud/speedValueControl")
    parts = [(speed.centre[0] - speed.text_size[0] / 2, speed.centre[1] - speed.text_size[1] / 2, *speed.text_size)]
    parts += [game.find(name).rect for name in ("UIBottomHud/healthBarControl", "devicePanel", "crewPanel")]
    for line in game.find_all(":TextNotificationControl/:UIStaticText"):
        if line.text:
            words = (line.centre[0] - line.text_size[0] / 2, line.y, *line.text_size)
            for part in parts:
                # Edges that meet may differ in the last bits of their floats.
                (x, y, w, h), (u, v, p, q) = words, part
                e = 0.01
                assert x + w <= u + e or u + p <= x + e or y + h <= v + e or v + q <= y + e, (line.text, words, part)
