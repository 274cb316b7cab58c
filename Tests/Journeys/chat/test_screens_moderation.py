"""A moderator bans a player from the room for two days; nobody else gets the ban dialog."""
from harness.chat import wait_in_room
from harness.chatscreen import lines, open_chat, open_room, write
from harness.garage import enter_garage

BANNED = "You are banned from the chat and cannot write."


def tap_line(game, text):
    game.tap(f"chatBg/@{text}")


def raise_days(game, times):
    spinner = game.find("banPeriod")
    x, y, width, height = spinner.rect
    for _ in range(times):
        game.tap((x + width / 2, y + height / 4))


def test_a_moderator_bans_a_player_for_two_days(start_game, server, device):
    rookie = enter_garage(start_game(), "Rookie")
    veteran = enter_garage(start_game(), "Veteran")
    for game, nickname in ((rookie, "Rookie"), (veteran, "Veteran")):
        open_chat(game)
        open_room(game)
        wait_in_room(game, server, nickname)
    write(rookie, "Buy gold cheap here")
    veteran.wait_for_text("Buy gold cheap here", below="chatBg")

    # A player who moderates nothing gets no dialog from a tap on a line.
    write(veteran, "Keep it clean")
    rookie.wait_for_text("Keep it clean", below="chatBg")
    tap_line(rookie, "Keep it clean")
    rookie.advance(0.5)
    assert not rookie.is_visible("banPopup")

    # The room tells him that he moderates it with his presence, which may trail its messages.
    def ban_dialog_opens():
        tap_line(veteran, "Buy gold cheap here")
        veteran.advance(0.2)
        return veteran.is_visible("banPopup")

    veteran.wait_until(ban_dialog_opens, "the ban dialog")
    assert veteran.text("banUserNick") == "Rookie"
    raise_days(veteran, 2)
    veteran.wait_for_text("2", below="banPeriodText")
    veteran.fill("banReason/inputMsg", "Spam")
    veteran.shot("chat/ban_dialog")
    veteran.tap("banBtn")
    veteran.wait_gone("banPopup")
    bans = veteran.wait_until(lambda: server.call("chat_bans")["bans"], "the ban at the server")
    assert bans == [{"nickname": "Rookie", "channel": -1, "minutes": 2880, "type": 3, "reason": "Spam"}]

    veteran.wait_for_text("Rookie is banned from the chat.", below="chatBg")
    rookie.wait_for_text("Rookie is banned from the chat.", below="chatBg")
    write(rookie, "Why?")
    rookie.wait_for_text(BANNED, below="chatBg")
    assert "Why?" not in lines(veteran)
