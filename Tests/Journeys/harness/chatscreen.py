"""The chat screen, as a player works it: open it, pick a conversation, write."""
from .garage import wait_until_idle

CHAT_SCREEN = "xchatScreen"


def open_chat(game):
    game.tap("chatButton")
    game.wait_for_screen(CHAT_SCREEN)
    wait_until_idle(game)


def open_conversation(game, name):
    """Taps the row of that contact or room until its conversation is open, and leaves it without a menu."""

    def is_open():
        if any(name in shown for shown in game.texts("playerName")):
            return True
        game.tap(f"contactsList/@{name}")
        return any(name in shown for shown in game.texts("playerName"))

    game.wait_until(is_open, f"the conversation with {name} open")
    # A contact who is no friend offers his menu at the first opening; the back key closes it.
    if game.is_visible("contactMenu"):
        game.back()
        game.wait_gone("contactMenu")


def open_room(game):
    open_conversation(game, "General chat")


def write(game, text):
    game.tap("chatMsg")
    game.type(text)
    game.key("return")


def lines(game):
    """The texts of the open conversation, newest first."""
    return game.texts("chatBg")
