"""The shop's and the inventory's memory: what twenty more rounds through their tabs leave behind."""
import pathlib
import sys

sys.path[0] = str(pathlib.Path(__file__).resolve().parents[1] / "Journeys")

import contextlib
import tempfile

from harness import Client, Server
from harness.bench import held_megabytes, report
from harness.garage import enter_garage, select_vehicle, wait_for_garage, wait_until_idle

ROUNDS = 20
READINGS = 5


def show(game, place, screen):
    game.tap(place)
    game.wait_for_screen(screen)
    wait_until_idle(game)


def round_trip(game):
    """Every tab of the shop, the slot purchase and every tab of the inventory, then the garage again."""
    show(game, "header/shopButton", "exchangeScreen")
    for tab in ["credits", "experience", "premium"]:
        game.tap(f"tabsContainer/{tab}")
        game.advance(0.2)
    game.back()
    wait_for_garage(game)
    show(game, "PurchaseSlotCell", "SlotPurchaseScreen")
    game.tap("buy5slotsButton")
    game.back()
    wait_for_garage(game)
    show(game, "tankInventory/tankEquipment", "inventoryScreen")
    for tab in ["ammo", "devices", "equipment"]:
        game.tap(f"tabsContainer/{tab}")
        wait_until_idle(game)
    game.back()
    wait_for_garage(game)
    game.picture()
    return held_megabytes(game)


with tempfile.TemporaryDirectory() as name, contextlib.ExitStack() as stack:
    folder = pathlib.Path(name)
    server = Server(folder / "server")
    stack.callback(server.stop)
    game = enter_garage(Client(folder / "client", server))
    stack.callback(game.finish)
    select_vehicle(game, "Siskin")
    readings = [round_trip(game) for _ in range(ROUNDS + READINGS)]
    report("shop_rss_growth", min(readings[-READINGS:]) / min(readings[:READINGS]))
