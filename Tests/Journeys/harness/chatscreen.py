"""The chat screen, as a player works it: open it, pick a conversation, write."""
from .garage import wait_until_idle

CHAT_SCREEN = "xchatScreen"


def open_chat(game):
    game.tap("chatButton")
    game.wait_for_screen(CHAT_SCREEN)
    wait_until_idle(game)


def open_room(game):
    """The contacts list rebuilds its rows as the roster, the block list and the room arrive after log-in; a row
    rebuilt between the finger's touch and its lift loses the tap, and a player taps again: so does this."""

    def is_open():
        if any("General chat" in shown for shown in game.texts("playerName")):
            return True
        game.tap("contactsList/@General chat")
        return any("General chat" in shown for shown in game.texts("playerName"))

    game.wait_until(is_open, "the general room open")


def write(game, text):
    game.tap("chatMsg")
    game.type(text)
    game.key("return")


def lines(game):
    """The texts of the open conversation, newest first."""
    return game.texts("chatBg")
