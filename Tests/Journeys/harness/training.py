"""Into the training battle and through its lessons, as a new player goes."""
from .garage import enter_garage
from .login import start_tutorial

DIALOG = "HUDLayer/tutorialDialog"
CONTENT = f"{DIALOG}/customContent"


def report(server):
    return server.call("arena_report")["battle"]


def vehicle(server, name):
    return next(v for v in report(server)["vehicles"] if v["name"] == name)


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
    game.wait_until(lambda: task_is(game, text), f"the task {text!r}", timeout=60)


def tap_until_gone(game, place, gone=None):
    """Taps that come while a page is still animating are ignored: the player taps again."""
    gone = gone or place
    game.wait_for(gone)

    def tapped():
        if game.is_visible(gone):
            game.call("tap", at=place, force=True)
            game.advance(0.3)
        return not game.is_visible(gone)

    game.wait_until(tapped, f"{gone} to go", timeout=60)


def place_player(server, x, z, yaw=0.0):
    """Where a lesson wants the player: the server puts the vehicle there, as if it had driven."""
    server.call("arena_vehicle", action="move", vehicle=vehicle(server, "Rookie")["id"], x=x, z=z, yaw=yaw)


def aim_at_enemy(game):
    """The lessons bring the enemy close before the player, where the sight rests on the ground: it is on the
    enemy once the turret has turned."""
    def on_enemy():
        sights = game.find_all("uiLayer/gunAim")
        return sights and sights[-1].frame == 1

    game.wait_until(on_enemy, "the sight on an enemy", timeout=60)
    game.advance(1.5)


def fire_until(game, condition, what):
    """Shoots at the enemy before the player, shot after shot as the gun reloads."""
    def done():
        if not condition():
            aim_at_enemy(game)
        # A shell still in flight may have done it meanwhile; a tap then would land on the next lesson's page.
        if not condition():
            game.tap("HUDLayer/rightShoot", force=True)
            game.advance(1.0)
        return condition()

    game.wait_until(done, what, timeout=120)


def shoot_until_dead(game, server, name):
    fire_until(game, lambda: not vehicle(server, name)["alive"], f"{name} to be destroyed")


def tutorial_events(game):
    """The tutorial's steps as the analytics heard them."""
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")
            if event.get("st1") == "Flow" and event["name"].endswith("_tutor")]


def use_kit(game, slot):
    """Once the kit has flown into its slot, the slot takes the tap."""
    game.wait_for(f"{CONTENT}/tutorialDamagedModules")
    game.wait_until(lambda: game.is_visible(f"HUDLayer/equipment_panel/{slot}/icon"), "the kit in its slot")
    game.advance(0.7)
    game.tap(f"HUDLayer/equipment_panel/{slot}")
    game.wait_gone(f"{CONTENT}/tutorialDamagedModules")


def hold_both_buttons(game):
    """The hold tip wants two fingers down together."""
    tip = f"{CONTENT}/tutorialHoldTip"
    game.wait_for(tip)
    one, two = game.find(f"{tip}/button1").centre, game.find(f"{tip}/button2").centre
    game.touch("down", one, finger=0)
    game.touch("down", two, finger=1)
    game.wait_gone(tip)
    game.touch("up", one, finger=0)
    game.touch("up", two, finger=1)


def play_first_lessons(game, server):
    """Driving, and the hold tip, to the camera's lesson."""
    tap_until_gone(game, f"{CONTENT}/welcome")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    place_player(server, 0, -160)
    wait_for_task(game, "Turn and drive on")
    place_player(server, -35, -125)
    hold_both_buttons(game)
    place_player(server, 10, -100)
    wait_for_task(game, "Look around")


def play_camera_lesson(game, server):
    game.wait_gone(f"{CONTENT}/tutorialSlideTip")
    # South of the truck and of the bunker, looking north, each is in the middle of the view.
    place_player(server, 45, -190)
    wait_for_task(game, "Find the bunker")
    place_player(server, -75, -200)
    wait_for_task(game, "Aim at the enemy")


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
