"""The inventory: equipment, devices and shells of the selected vehicle."""
from harness.garage import Wire, enter_garage, owned, select_vehicle, wait_for_garage, wait_until_idle

SET_SHELLS, SET_EQUIPMENT, BUY_AND_EQUIP, SELL_DEVICE, VEHICLE_SETTING = 109, 111, 308, 309, 107


def open_inventory(game, section):
    game.tap(f"tankInventory/{section}")
    game.wait_for_screen("inventoryScreen")
    wait_until_idle(game)


def test_each_tab_shows_the_vehicle(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    open_inventory(game, "tankEquipment")
    game.shot("shop/inventory-equipment")
    game.tap("tabsContainer/devices")
    wait_until_idle(game)
    game.shot("shop/inventory-devices")
    game.tap("tabsContainer/ammo")
    wait_until_idle(game)
    game.shot("shop/inventory-ammo")
    game.tap("cell0/currentItem")
    game.wait_for("AmmoInfoDialog" if False else "backButton")
    game.shot("shop/inventory-shell")
    game.tap("backButton")
    game.back()
    wait_for_garage(game)
