"""What the chat shows of a line with a link to another site and an obscene word: stars, one for each letter."""
from harness.chat import bot
from harness.chatscreen import lines, open_chat, open_room
from harness.garage import enter_garage

LINK = "https://www.freegold.test/claim"
WORD = "хрямз"


def test_a_link_and_an_obscene_word_are_starred_letter_for_letter_and_the_spacing_is_kept(game, server):
    enter_garage(game, "Rookie")
    open_chat(game)
    open_room(game)
    bot(server, "talker", "online")
    game.wait_until(lambda: bot(server, "talker", "status")["online"], "the talker online")
    bot(server, "talker", "say", to="room", text=f"go to {LINK}  now, {WORD}")
    shown = f"go to {'*' * len(LINK)}  now, {'*' * len(WORD)}"
    game.wait_for_text(shown, below="chatBg")
    assert not any(LINK in line or WORD in line for line in lines(game))
    game.shot("chat/filtered")
