"""The chat screen, as a player works it: open it, pick a conversation, write."""
from .garage import wait_until_idle

CHAT_SCREEN = "xchatScreen"


def open_chat(game):
    game.tap("chatButton")
    game.wait_for_screen(CHAT_SCREEN)
    wait_until_idle(game)


def open_room(game):
    game.tap("contactsList/@General chat")
    game.wait_for_text("General chat", below="playerName")


def write(game, text):
    game.tap("chatMsg")
    game.type(text)
    game.key("return")


def lines(game):
    """The texts of the open conversation, newest first."""
    return game.texts("chatBg")
