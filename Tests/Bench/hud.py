"""The battle HUD on SaltFlats while fifteen fight fifteen, the chat-command wheel open, the kill feed full of the
player's messages and three consumables cooling down: the draw calls of the HUD alone (a frame less the same frame
drawn without it), and the texts shaped a frame while no shown text changes (the least of many short stretches, since
the clock, the cool-downs and the frame-rate label do change now and then)."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import report
from harness.garage import enter_garage

# Three consumables that show their cool-downs on their buttons.
COOLING = ["berserk", "smallRecoverKit", "fieldWorkshop"]
# More messages than the kill feed has lines.
MESSAGES = 8
# A stretch of a few frames, short of a second even on a busy machine: the battle's clock, the cool-downs and the
# frame-rate label, which follow the wall's clock, change at most once in it, and most stretches see no change.
STILL_FRAMES = 4
# Of many stretches the least counts, one in which no shown text changed; a text shaped again in every frame, or
# every other, still shows in all of them.
STILL_ROUNDS = 20

with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    server.call("arena", map="salt_flats", seed=7, countdown=0, team=15)
    game = enter_garage(Client(folder / "player", server), "Veteran")
    stack.callback(game.finish)
    for vehicle in server.call("player")["player"]["vehicles"]:
        server.call("vehicle", name=vehicle, equipment=COOLING)
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")

    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")
    game.wait_until(lambda: server.call("arena_report")["battle"]["period"] == 3, "the battle to run")
    game.wait_until(lambda: not game.find("HUDLayer/chatCommands").disabled, "the wheel to work")
    vehicles = server.call("arena_report")["battle"]["vehicles"]
    assert [sum(vehicle["team"] == team for vehicle in vehicles) for team in (1, 2)] == [15, 15], vehicles

    game.tap("HUDLayer/chatButton")
    for number in range(MESSAGES):
        game.fill("UIBattleTextChatDialog/chatMessage", f"line {number}")
        game.key("Return")
    game.tap((512, 200))
    game.wait_gone("UIBattleTextChatDialog")
    server.call("arena_vehicle", action="cool", seconds=60)
    game.wait_until(
        lambda: all(game.is_visible(f"HUDLayer/equipment_panel/equipment{slot}/seconds") for slot in range(3)),
        "the three consumables to cool down",
    )
    game.tap("HUDLayer/chatCommands")
    game.wait_for("HUDLayer/chatCommands/outerSector/command3")
    game.advance(1)

    # One frame drawn with the HUD and again without it: the vehicles under it move on from one frame to the next.
    hud = game.call("battle_hud_draw_calls")
    report("hud_draw_calls", hud["with"] - hud["without"])

    rates = []
    for _ in range(STILL_ROUNDS):
        before = game.status()
        game.call("time_frames", count=STILL_FRAMES)
        after = game.status()
        rates.append((after.shapings - before.shapings) / (after.frames - before.frames))
    report("hud_shapings_per_frame", min(rates))
