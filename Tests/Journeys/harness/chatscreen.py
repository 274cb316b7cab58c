"""The chat screen, as a player works it: open it, pick a conversation, write."""
from .chat import account_of, bot
from .garage import wait_until_idle

CHAT_SCREEN = "xchatScreen"
ONLINE = 0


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


def search(game, device, name):
    if device == "phone":
        game.tap("searchUserBtn")
    game.fill("searchName", name)
    game.key("return")
    game.wait_for_text(name, below="searchList")
    game.shot("chat/search")


def choose_result(game, name):
    """The result's menu opens with the result; on a tablet the first result is chosen at once."""
    if not game.is_visible("contactMenu"):
        game.tap(f"searchList/@{name}")
    game.wait_for("contactMenu/addToFriendsBtn")


def back_to_contacts(game):
    """From the search or a conversation to the contact list: the clear button on a tablet, back on a phone."""
    if game.is_visible("btnClearSearch"):
        game.tap("btnClearSearch")
    if game.is_visible("contactsBtn"):
        game.tap("contactsBtn")
    game.wait_for("contactsList")


def show_all_contacts(game):
    """From the block list, which a block leads to, back to the conversations."""
    game.tap("contactListMenuBtn")
    game.tap("listMenu/allContactsBtn")
    game.wait_for_text("Conversations", below="listName")


def write(game, text):
    game.tap("chatMsg")
    game.type(text)
    game.key("return")


def lines(game):
    """The texts of the open conversation, newest first."""
    return game.texts("chatBg")


def befriend_wingman(game, server, nickname="Rookie"):
    """Wingman comes online and asks; the player accepts in the chat and Wingman is a friend online."""
    player = game.wait_until(lambda: account_of(server, nickname), "the player in the chat")
    bot(server, "wingman", "online")
    game.wait_until(lambda: bot(server, "wingman", "status")["online"], "Wingman online")
    bot(server, "wingman", "ask", to=player)
    open_chat(game)
    game.wait_for("contactsList/@Wingman")
    if not game.is_visible("contactMenu"):
        game.tap("contactsList/@Wingman")
    game.wait_for("contactMenu/denyFriendBtn")
    game.tap("contactMenu/addToFriendsBtn")
    # The acceptance asks him back, and he agrees.
    bot(server, "wingman", "accept", to=player)
    if game.is_visible("contactsBtn"):
        game.tap("contactsBtn")
    game.wait_until(
        lambda: any(c.visible and c.frame == ONLINE for c in game.find_all("contactsList/:UIListCell/iconOnline")),
        "Wingman online on the list")
    return player
