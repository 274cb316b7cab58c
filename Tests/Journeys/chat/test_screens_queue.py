"""The chat opened from the battle queue: the wait and the crowd above it, and no squad to form meanwhile."""
import re

from harness.chatscreen import CHAT_SCREEN
from harness.garage import enter_garage, wait_for_garage, wait_until_idle


def shown_wait(game):
    """The seconds that the wait shows."""
    minutes, seconds = map(int, game.text("WaitTimeHolder/Value").split(":"))
    return minutes * 60 + seconds


def test_from_the_queue_the_chat_shows_the_wait_and_offers_no_squad(game, server, device):
    enter_garage(game, "Rookie")
    game.tap("battleButton")
    game.wait_for_screen("RandomPrebattleScreen")
    game.tap("chatButton")
    game.wait_for_screen(CHAT_SCREEN)
    wait_until_idle(game)
    game.wait_for("PrebattlePane")
    assert not game.find_all("squadButton", hidden=True)

    # The queue's crowd and the time waited so far, as the queue screen counts them.
    game.wait_until(lambda: re.fullmatch(r"\d+", game.text("TotalVoduvHolder/Value")), "the crowd in the queue")
    waited = game.wait_until(lambda: re.fullmatch(r"\d\d:\d\d", game.text("WaitTimeHolder/Value")), "the wait")[0]
    game.wait_until(lambda: game.text("WaitTimeHolder/Value") != waited, "the wait to go on")
    game.shot("chat/from_queue")

    # An hour that the frames did not see is counted all the same, and the wait goes on from there a second at a time,
    # but for a second that a tick late under load catches up on.
    minutes, seconds = map(int, game.text("WaitTimeHolder/Value").split(":"))
    game.skip(3715 - minutes * 60 - seconds)
    game.wait_until(lambda: game.text("WaitTimeHolder/Value").startswith("6"), "the hour counted")
    reached = game.wait_until(lambda: shown_wait(game) >= 3725 and shown_wait(game), "62:05 waited")
    assert reached <= 3727, game.text("WaitTimeHolder/Value")

    # No hangar notification shows over the chat of the queue: the teammate's invitation waits for the garage.
    server.call("chat_bot", bot="wingman", action="invite")
    shown = game.text("WaitTimeHolder/Value")
    game.wait_until(lambda: game.text("WaitTimeHolder/Value") != shown, "a second in the chat")
    assert not game.is_visible("SquadInvite")
    game.back()
    game.wait_for_screen("RandomPrebattleScreen")
    game.tap("BackToHangarButton")
    wait_for_garage(game)
    game.wait_for("SquadInvite/DeclineButton")
