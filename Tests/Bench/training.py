"""The training battle's frame with the dim over it, a control being introduced and two highlights, beside a battle on
the same map with the same vehicles and no tutorial."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, report
from harness.garage import enter_garage
from harness.login import start_tutorial
from harness.training import CONTENT, DIALOG

# One lesson that stops where the tutorial draws the most: the dim below the task, the glow round the damage panels,
# and the joypad presented in its blinking circle, waiting for a tap.
STEPS = [
    {"type": "set overlay visibility", "mode": "progressbar and task"},
    {"type": "new step", "task": "#battle_tutorial:move/task", "description": "#battle_tutorial:move/description"},
    {"type": "control highlight", "control": "damaged parts", "enable": True},
    {"type": "control introduction", "control": "joypad", "tip": "#battle_tutorial:intro_joypad/comment"},
]


def tutorial_file():
    lines = ["lesson 1:", "  archive:", "    task 1:", "      archive:"]
    for number, step in enumerate(STEPS, 1):
        lines += [f"        step {number}:", "          archive:"]
        lines += [f'            "{key}": ' + ("{bool: true}" if value is True else f'{{string: "{value}"}}')
                  for key, value in step.items()]
    return "\n".join(lines) + "\n"


def freeze_bots(server, login):
    for vehicle in server.call("arena_report", login=login)["battle"]["vehicles"]:
        if vehicle["bot"]:
            server.call("arena_vehicle", action="freeze", vehicle=vehicle["id"], login=login)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)

    # The plain battle: the training's map, the player and three bots standing still.
    server.call("arena", map="tutorial", seed=7, countdown=0, team=2)
    plain = enter_garage(Client(folder / "plain", server), "Veteran")
    stack.callback(plain.finish)
    trainee = enter_garage(Client(folder / "trainee", server, files={"tutorial.yaml": tutorial_file()}), "Rookie")
    stack.callback(trainee.finish)
    for client in (plain, trainee):
        client.expect_problem("base_flag")
        client.expect_error("wrong fire effect specified")

    plain.tap("battleButton")
    plain.wait_for_screen("BattleScreen")
    plain.wait_until(lambda: server.call("arena_report", login="veteran@tarvo.test")["battle"]["period"] == 3,
                     "the battle to run")
    freeze_bots(server, "veteran@tarvo.test")

    server.call("tutorial", lessons=0, login="rookie@tarvo.test")
    trainee.restart()
    trainee.wait_for_screen("TutorialVoduvScreen")
    start_tutorial(trainee)
    trainee.wait_for_screen("BattleScreen")
    trainee.wait_for(f"{CONTENT}/tutorialControlIntroduction")
    assert trainee.find_all("HUDLayer/tutorialEffectLayer")
    for client in (plain, trainee):
        client.advance(2)  # the fades and the glide have ended; the circle blinks on

    without, with_tutorial = frame_seconds([plain, trainee])
    report("tutorial_frame_vs_battle", with_tutorial / without)
