"""Bans and moderators, from the development server to the chat server and the players it concerns."""
from harness.chat import WINGMAN, bot
from harness.program import wait_until

STRANGER, TALKER = WINGMAN + 1, WINGMAN + 2


def heard(server, name):
    return bot(server, name, "status")["heard"]


def test_a_moderator_is_one_in_the_room_and_a_ban_rides_on_the_own_presence_until_it_ends(server):
    for name in ("stranger", "talker"):
        bot(server, name, "online")
        wait_until(lambda name=name: bot(server, name, "status")["online"], f"{name} to be online")
    server.call("chat_moderator", account=STRANGER)
    bot(server, "stranger", "say", to="room", text="order, please")
    bot(server, "talker", "say", to="room", text="hello")
    wait_until(lambda: "role Stranger moderator" in heard(server, "talker"), "the stranger to moderate the room")
    assert "role Chatterbox participant" in heard(server, "talker")

    expires = server.call("chat_ban", account=TALKER, minutes=2880, reason="flood")["expires_at"]
    wait_until(lambda: f"ban flood {expires}" in heard(server, "talker"), "the ban on the talker's presence")
    assert not any(line.startswith("ban ") for line in heard(server, "stranger"))

    server.call("chat_ban", account=TALKER, minutes=0)
    wait_until(lambda: heard(server, "talker")[-1] == "no ban", "the ban to be lifted")
