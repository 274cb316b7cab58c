"""Squad invitations between the player and the server's teammate, through the game server."""
import pytest

from harness.garage import Wire, enter_garage

ACCEPT, DECLINE = 417, 418
INVITING_PREBATTLE = 7


@pytest.mark.parametrize("answer", ["AcceptButton", "DeclineButton"])
def test_the_teammates_invitation_is_answered_with_its_prebattle(game, server, answer):
    enter_garage(game, "Rookie")
    wire = Wire(game)
    server.call("chat_bot", bot="wingman", action="invite")
    game.wait_for(f"SquadInvite/{answer}")
    game.tap(f"SquadInvite/{answer}")
    command = wire.wait_for(ACCEPT if answer == "AcceptButton" else DECLINE)
    assert command["arguments"][:2] == [INVITING_PREBATTLE, 0]
    if answer == "AcceptButton":
        game.wait_for("squadDialog")
        assert game.text("Teammate/PlayerName") == "Wingman"
    assert not wire.sent(DECLINE if answer == "AcceptButton" else ACCEPT)

