"""Records that the HUD cannot place are ignored, and everything else goes on as before."""
from harness.battle import enter_battle

# The hand extinguisher, and a shell that no vehicle carries, as item descriptors: type, nation << 4, id << 8.
EXTINGUISHER = 11 + (1 << 8)
UNKNOWN_SHELL = 10 + (9999 << 8)
ENGINE = 128


def shown(game):
    current = game.find("HUDLayer/ammo/CurrentItem")
    buttons = [game.find(f"HUDLayer/equipment_panel/equipment{index}") for index in range(3)]
    return current.frame, [control.text for control in current.walk()], [button.frame for button in buttons]


def test_a_consumable_beyond_the_buttons_and_an_unknown_current_shell_change_nothing(game, server):
    enter_battle(game, server)
    game.advance(1)
    before = shown(game)
    for _ in range(5):
        server.call("arena_supply", consumable=EXTINGUISHER + (5 << 8))
    server.call("arena_supply", current_shell=UNKNOWN_SHELL)
    game.advance(1)
    assert shown(game) == before
    # The HUD still follows the battle.
    server.call("arena_vehicle", action="module", extra=ENGINE, state="damaged")
    game.wait_until(lambda: "Engine damaged" in [line.text for line in
                                                 game.find_all(":TextNotificationControl/:UIStaticText")],
                    "the next message")
