"""A private line with a forbidden site and an obscene word: starred as the filter option says, unread until opened."""
import pytest

from harness import BUILD
from harness.chat import account_of, bot
from harness.chatscreen import lines, open_chat, open_conversation
from harness.garage import enter_garage, wait_for_garage

LINK = "https://www.freegold.test/claim"
WORD = "хрямз"
TEXT = f"see {LINK}  now,   {WORD}"


def filter_option(on):
    options = (BUILD / "resources/optionsGlobal.yaml").read_text()
    on_text, off_text = (f"Obscene lang. filter: {{archive: {{value: {{bool: {value}}}}}}}" for value in ("true", "false"))
    assert on_text in options
    return {"optionsGlobal.yaml": options.replace(on_text, on_text if on else off_text, 1)}


@pytest.mark.parametrize("option", ["on", "off"])
def test_a_private_line_is_starred_as_the_option_says_and_counted_until_opened(start_game, server, option):
    game = enter_garage(start_game(files=filter_option(option == "on")), "Rookie")
    game.wait_until(lambda: account_of(server, "Rookie"), "Rookie in the chat")
    bot(server, "stranger", "online")
    game.wait_until(lambda: bot(server, "stranger", "status")["online"], "the stranger online")
    bot(server, "stranger", "say", to=account_of(server, "Rookie"), text=TEXT)
    game.wait_for_text("1", below="chatButton/unreadCount")

    open_chat(game)
    open_conversation(game, "Stranger")
    # The site is always starred, one star for each code point, and the spaces stay as they were.
    word = "*" * len(WORD) if option == "on" else WORD
    game.wait_for_text(f"see {'*' * len(LINK)}  now,   {word}", below="chatBg")
    assert not any(LINK in line for line in lines(game))
    game.back()
    wait_for_garage(game)
    assert game.text("chatButton/unreadCount") in ("", "0")
