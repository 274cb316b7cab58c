"""The chat screen's contacts: the general channel, friends, requests and the block list, on tablet and phone."""
from harness.chat import WINGMAN, bot
from harness.garage import enter_garage, wait_until_idle

CHAT_SCREEN = "xchatScreen"


def open_chat(game):
    game.tap("chatButton")
    game.wait_for_screen(CHAT_SCREEN)
    wait_until_idle(game)


def test_the_chat_opens_on_the_general_channel(game, server, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    game.wait_for_text("General chat", below="contactsList")
    game.wait_for_text("Channels", below="contactsList")
    game.shot("chat/contacts")
    game.back()
    game.wait_for_screen("GarageScreen")
