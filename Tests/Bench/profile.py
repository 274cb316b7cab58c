"""The profile: a frame of its vehicles tab with a hundred times the rows, and what reopening its tabs leaves behind."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import frame_seconds, held_megabytes, report
from harness.garage import enter_garage, open_menu, wait_for_garage, wait_until_idle

FEW, MANY = 3, 300
OPENINGS = 30
READINGS = 5
ACCOUNTS = [{"login": f"{name}@tarvo.test", "password": "bench123", "nickname": name, "start": "collector"}
            for name in ["few", "many"]]
TABS = ["brief", "medals", "stats", "vehicles"]


def open_profile(game):
    open_menu(game)
    game.tap("menuList/@Service record", force=True)
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)


def give_vehicle_lines(game, login, count):
    """That many lines in the account's summary of vehicles, taking the garage's vehicles in turn."""
    types = [vehicle["type"] for vehicle in game.server.call("player", login=login)["player"]["vehicles"].values()]
    lines = [[types[i % len(types)], 10 + i, 5 + i // 2, i % 5, 1000 + 10 * i] for i in range(count)]
    game.server.call("record", login=login, entries={"a7x7Cut": lines}, values={"battlesCount": count * 10})


def show_vehicles(game):
    open_profile(game)
    game.tap("tabs/vehicles")
    wait_until_idle(game)
    game.tap("showHangarOnlyCheckbox")  # every line, not only the vehicles in the garage
    wait_until_idle(game)


def reopen(game):
    """The profile and its four tabs, then the garage again."""
    open_profile(game)
    for tab in TABS:
        game.tap(f"tabs/{tab}")
        wait_until_idle(game)
    game.back()
    wait_for_garage(game)
    game.picture()
    return held_megabytes(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server", accounts=ACCOUNTS)
    stack.callback(server.stop)
    few, many = [enter_garage(Client(folder / login, server), login) for login in ["few", "many"]]
    for client in [few, many]:
        stack.callback(client.finish)
    give_vehicle_lines(few, "few@tarvo.test", FEW)
    give_vehicle_lines(many, "many@tarvo.test", MANY)
    for game in [few, many]:
        show_vehicles(game)

    few_frame, many_frame = frame_seconds([few, many])
    report("profile_vehicles_growth", many_frame / few_frame)

    for game in [few, many]:
        game.back()
        wait_for_garage(game)
    readings = [reopen(many) for _ in range(OPENINGS + READINGS)]
    report("profile_reopen_rss_growth", min(readings[-READINGS:]) / min(readings[:READINGS]))
