"""A conversation's limits: it keeps the newest 200 lines, and a player who posts too fast is held back for a while."""
import re
import time

from harness.chat import account_of, bot
from harness.chatscreen import lines, open_chat, open_conversation
from harness.garage import enter_garage
from harness.options import options_with

KEPT = 200
COOLDOWN = 10  # seconds, as the chat's settings ship
# The seconds of the wall's clock within which the sixth post after the third is too many: the chat's settings ship 3,
# counted in whole seconds, which leaves as little as two for six quick commands that a busy machine can outlast.
THRESHOLD = 30


def numbers_shown(game):
    return {int(match[1]) for line in lines(game) if (match := re.fullmatch(r"line (\d+)", line))}


def scroll_to_the_oldest(game):
    """Drags the conversation, newest line first, up until its last line shows; returns the numbers seen on the way."""
    seen = numbers_shown(game)
    x, y, width, height = game.find("chatBg").rect
    while True:
        before = min(seen)
        game.drag((x + width / 2, y + height * 0.8), by=(0, -height * 0.6))
        seen |= numbers_shown(game)
        if min(seen) == before:
            return seen


def stranger_heard(server):
    return bot(server, "stranger", "status")["heard"]


def test_the_newest_200_lines_are_kept_and_a_flood_of_posts_is_held_back(start_game, server):
    game = enter_garage(start_game(files=options_with({("XChat", "Cooldown threshold"): THRESHOLD})), "Rookie")
    player = game.wait_until(lambda: account_of(server, "Rookie"), "Rookie in the chat")
    bot(server, "stranger", "online")
    game.wait_until(lambda: bot(server, "stranger", "status")["online"], "the stranger online")
    for number in range(1, KEPT + 2):
        bot(server, "stranger", "say", to=player, text=f"line {number}")

    open_chat(game)
    open_conversation(game, "Stranger")
    game.wait_until(lambda: KEPT + 1 in numbers_shown(game), "the last line")
    # The 201st line has pushed out the first one, and only that.
    assert scroll_to_the_oldest(game) == set(range(2, KEPT + 2))

    # Three posts open the count; the sixth within the threshold of the third is refused and stays in the field.
    game.tap("chatMsg")
    for number in range(1, 7):
        game.type(f"post {number}")
        game.key("return")
    refused = time.monotonic()
    game.wait_until(lambda: "post 5" in lines(game), "the fifth post")
    assert game.text("chatMsg") == "post 6"
    assert "post 6" not in lines(game)

    # Every post is refused until the cooldown has run out; then the waiting one goes.
    def posted():
        game.key("return")
        return "post 6" in lines(game)

    game.wait_until(posted, "the post after the cooldown", timeout=COOLDOWN + 20)
    # The clock of the cooldown counts whole seconds.
    assert time.monotonic() - refused > COOLDOWN - 1
    game.wait_until(lambda: any("post 6" in heard for heard in stranger_heard(server)), "the post at the stranger")
    assert sum("post 6" in heard for heard in stranger_heard(server)) == 1
