"""The chat's server side, as journeys look at it."""
import re

from .program import BUILD  # noqa: F401  (the same build as the server's)

DOMAIN = "chat.tarvo.test"
WINGMAN = 1_000_000
# What the server's one-time chat tokens look like: they must appear in no log.
TOKEN = re.compile(r"\b[0-9a-f]{48}\b")


def sessions(server):
    """What the chat server saw of each connection, a line each: "starttls", "auth PLAIN <id> secure=true", ..."""
    return server.call("chat_sessions")["lines"]


def wait_for_session(game, server, line, count=1):
    """Waits, while the game runs, until the chat server has seen `line` that many times."""
    __tracebackhide__ = True
    game.wait_until(lambda: sessions(server).count(line) >= count, f"{line!r} seen {count} times by the chat server")


def wait_for_bind(game, server):
    """Until the chat server has bound a session. A wait in vain tells what that server saw of each connection and
    the game's last words on its chat, which tell a connection that was never tried from one that went wrong."""
    __tracebackhide__ = True

    def story():
        said = [line for line in game.log.splitlines() if "XChatInstance" in line or "onDisconnect" in line
                or "ERROR:" in line]
        return f"the chat to bind; the chat server saw {sessions(server)}, and the game logged {said[-12:]}"

    game.wait_until(lambda: any(line.startswith("bind ") for line in sessions(server)), story)


def token_rounds(game):
    """The game's chat attempts as its log tells them, in order: "ask" for each token request, "lost" for each request
    given up unanswered, and "connect" for each connection opened with the token that came."""
    marks = {"XChatInstance::Connect - requesting token": "ask", "the token request went unanswered": "lost",
             "XChatInstance::DoConnect ": "connect"}
    return [mark for line in game.log.splitlines() for text, mark in marks.items() if text in line]


# What the development server logs when its chat server has been away: the token requests that came meanwhile are
# answered only once it is back, and may outlast the game's patience.
CHAT_SERVER_AWAY = ("The chat server has ended; it is started again.", "The chat server has taken the component again.")


def assert_a_token_for_each_connection(game, server, connections, lost=0):
    """The chat opened that many connections, each with a token asked for it alone, and gave up on just the `lost`
    requests that the server was told to leave unanswered: none is opened again with the token of one before it, and
    no other request is given up on. Only where the server's log shows its chat server away may more go unanswered."""
    __tracebackhide__ = True
    rounds = token_rounds(game)
    assert rounds.count("connect") == connections, rounds
    assert re.fullmatch(r"(ask (lost|connect) )*", "".join(f"{mark} " for mark in rounds)), rounds
    away = [line for line in server.log.splitlines() if line in CHAT_SERVER_AWAY]
    if away:
        assert rounds.count("lost") >= lost, (rounds, away)
    else:
        assert rounds.count("lost") == lost, rounds


def account_of(server, nickname):
    """The account id of a player that the chat server has seen log in."""
    for line in sessions(server):
        if match := re.fullmatch(r"auth PLAIN (\d+) secure=true", line):
            if server.call("chat_who", account=int(match[1])).get("nickname") == nickname:
                return int(match[1])
    return None


def chat_logs(server):
    """The chat server's own log."""
    return (server.folder / "data" / "chat" / "prosody.log").read_text(errors="replace")


def bot(server, name, action, **arguments):
    return server.call("chat_bot", bot=name, action=action, **arguments)


def wait_in_room(game, server, nickname):
    """Until that player is in the general room: a line written before the room has taken him in is refused."""
    __tracebackhide__ = True

    def joined():
        account = account_of(server, nickname)
        return account is not None and f"join general@standard.{DOMAIN} {account}@{DOMAIN}" in sessions(server)

    game.wait_until(joined, f"{nickname} in the general room")
