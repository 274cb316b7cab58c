"""The settings dialog, as a player opens it from the garage, and its editor of the battle's controls."""
from .garage import open_menu


def open_settings(game):
    open_menu(game)
    game.tap("hangarMenu/@Settings", force=True)
    game.wait_for("PlayerOptionsDialog")
    game.wait_gone("hangarMenu/menu")


def switch_free_look_on(game):
    """In the open dialog's general tab: the strip from which a drag looks around in battle."""
    game.tap("LookBack/Switch")
    game.wait_until(lambda: game.find("LookBack/Switch").frame == 1, "free look switched on")


def place_in_editor(game, name):
    """Where a control of the editor stands on the battle's screen."""
    field = game.find("battleControlsField")
    control = game.find(f"battleControlsField/{name}")
    return control.x - field.x, control.y - field.y


def go_left_handed_and_move_the_fire_button(game):
    """In the open dialog: the left-handed layout, and the fire button dragged to the screen's edge, where the
    equipment panel stands for a right-handed player. Returns where the button stands then, in the editor."""
    game.tap("Layout/buttonPrevious")
    game.wait_for_text("Left-handed", below="Layout")
    game.tap("PlayerOptionsDialog/controlsTab")
    game.wait_for("battleControlsField")
    before = place_in_editor(game, "rightShoot")
    field = game.find("battleControlsField")
    game.drag("battleControlsField/rightShoot", to=(field.x + 30, field.y + field.height / 2))
    moved = place_in_editor(game, "rightShoot")
    assert moved != before
    return moved
