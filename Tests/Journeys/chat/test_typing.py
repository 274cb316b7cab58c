"""Every key reaches the chat's fields, the first one too when it comes at once after the tap that focuses a field."""
from harness.chat import bot, wait_in_room
from harness.chatscreen import lines, open_chat, open_room
from harness.garage import enter_garage


def test_a_line_and_a_name_typed_at_once_after_the_tap_keep_their_first_letters(game, server, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    open_room(game)
    wait_in_room(game, server, "Rookie")
    game.type("Hello all", at="chatMsg")
    assert game.text("chatMsg") == "Hello all"
    game.key("Return")
    game.wait_until(lambda: any(line.endswith("Hello all") for line in lines(game)), "the line in the room")

    if device == "phone":
        game.tap("searchUserBtn")
    game.type("Wingman", at="searchName")
    assert game.text("searchName") == "Wingman"
    game.key("Return")
    game.wait_for_text("Wingman", below="searchList")


def test_a_ban_reason_typed_at_once_after_the_tap_keeps_its_first_letter(game, server):
    enter_garage(game, "Veteran")
    open_chat(game)
    open_room(game)
    wait_in_room(game, server, "Veteran")
    bot(server, "talker", "online")
    game.wait_until(lambda: bot(server, "talker", "status")["online"], "the talker online")
    bot(server, "talker", "say", to="room", text="Buy gold cheap here")
    game.wait_for_text("Buy gold cheap here", below="chatBg")

    def ban_dialog_opens():
        game.tap("chatBg/@Buy gold cheap here")
        game.advance(0.2)
        return game.is_visible("banPopup")

    game.wait_until(ban_dialog_opens, "the ban dialog")
    game.type("Spam", at="banReason/inputMsg")
    assert game.text("banReason/inputMsg") == "Spam"
    game.tap("banPopup/@Cancel")
    game.wait_gone("banPopup")
