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

    game.tap("contactListMenuBtn")
    game.wait_for("listMenu/blockedContactsBtn")
    game.shot("chat/list_menu")
    game.tap("listMenu/blockedContactsBtn")
    game.wait_for_text("You have blocked nobody.")
    game.tap("contactListMenuBtn")
    game.tap("listMenu/allContactsBtn")
    game.wait_for_text("General chat", below="contactsList")

    if device == "phone":
        game.tap("searchUserBtn")
    game.tap("inviteFriendBtn")
    game.wait_for("invitationMenu/inviteWithFacebook")
    game.shot("chat/invite_menu")
    game.tap((8, 400))  # beside the menu
    game.wait_gone("invitationMenu")
    game.back()
    game.wait_for_screen("GarageScreen")
