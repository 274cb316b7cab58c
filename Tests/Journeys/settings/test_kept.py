"""What the general tab offers is what the next start finds again."""
from harness.garage import enter_garage, wait_for_garage
from harness.settings import open_settings


def switches(game):
    """Each switch of the general tab by the setting it edits, that of its row, and whether it is on."""
    return {control.path.split("/")[-2]: control.frame == 1 for control in game.find_all("general/:UISwitch")}


def test_every_switch_the_tab_offers_and_the_hand_are_found_again_after_a_restart(game):
    enter_garage(game)
    open_settings(game)
    before = switches(game)
    assert "Minimap" in before and "LookBack" in before, before
    for name in before:
        game.tap(f"general/{name}/Switch")
    game.tap("Layout/buttonPrevious")
    game.wait_for_text("Left-handed", below="Layout")
    flipped = {name: not on for name, on in before.items()}
    game.wait_until(lambda: switches(game) == flipped, "every switch flipped")
    game.back()
    game.wait_gone("PlayerOptionsDialog")

    game.restart()
    wait_for_garage(game)
    open_settings(game)
    assert switches(game) == flipped, "a switch that the next start does not keep"
    assert game.text("Layout/spinnerText") == "Left-handed"
