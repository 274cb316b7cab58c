"""The chat screen's contacts: the general channel, friends, requests, the block list and invitations."""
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
    if device == "tablet":  # both cards keep the screen's margin below them
        height = game.status().size[1]
        for pane in ("leftPane/genChatTab", "chatWnd/card"):
            box = game.find(pane)
            assert box.y + box.height == height - 16, (pane, box)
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


def test_the_back_key_closes_the_invitation_menu_before_the_chat(game, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    if device == "phone":
        game.tap("searchUserBtn")
    game.tap("inviteFriendBtn")
    game.wait_for("invitationMenu/inviteWithFacebook")
    game.back()
    game.wait_gone("invitationMenu")
    game.advance(0.5)
    assert game.status().screen_name == CHAT_SCREEN, "one back key closed the chat with the menu"
    assert game.is_visible("searchName")
    game.back()
    game.wait_for_screen("GarageScreen")


BIND = "POST /personal/credentials/external/api/bind/request/"


def binds(server):
    return server.call("web_requests")["requests"].count(BIND)


def invite_from_the_social_network(game):
    game.tap("inviteFriendBtn")
    game.tap("invitationMenu/inviteWithFacebook")


def test_an_invitation_links_the_account_to_the_social_network_once(game, server, device):
    enter_garage(game, "Rookie")
    game.kit("social", name="Big Tank")
    open_chat(game)
    if device == "phone":
        game.tap("searchUserBtn")  # the invitations stand on the search page
    invite_from_the_social_network(game)
    game.wait_for_text("Your account is now bound to the social network profile of Big Tank.", below=":ErrorDialog")
    game.wait_for_text("Warning", below=":ErrorDialog")
    assert "Error" not in game.find(":ErrorDialog/Icon").sprite, "a binding done is no failure"
    game.shot("chat/linked")
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")
    assert binds(server) == 1

    # Linked once, the account asks for nothing more: the next invitation is sent and says nothing.
    invite_from_the_social_network(game)
    game.wait_until(lambda: len(game.kit_calls("social", "ShowRequestDialog")) == 2, "the second invitation")
    wait_until_idle(game)
    assert not game.is_visible(":ErrorDialog")
    assert binds(server) == 1
