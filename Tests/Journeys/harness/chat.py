"""The chat's server side, as journeys look at it."""
import math
import re

from .program import BUILD, wait_until  # noqa: F401  (the same build as the server's)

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
    return [mark for mark, _ in _game_rounds(game)]


_GAME_MARKS = {"XChatInstance::Connect - requesting token": "ask", "the token request went unanswered": "lost",
               "XChatInstance::DoConnect ": "connect"}
# What the server logs of each request of a chat token: its arrival, and then its answer or its loss as told.
_SERVER_TOKEN_LINE = re.compile(r"Chat token request (\d+) of account \d+ (received|answered|lost, as told)\.")
# How long the game waits for a token on its own clock, and how far its count may fall short of that clock: the game
# counts frames' times, which may start with the frame before its request, and an answer that came in the frame
# before it gave up is read only after it gave up; a frame counts for a tenth of a second at most.
TOKEN_PATIENCE = 15.0
TOKEN_PATIENCE_SLACK = 0.2


def _lines(path):
    """Each line of a log with the byte at which it ends."""
    at = 0
    for line in path.read_bytes().splitlines(keepends=True):
        at += len(line)
        yield line.decode(errors="replace").rstrip("\r\n"), at


def _game_rounds(game):
    """The game's marks with where each ends in its log."""
    return [(mark, at) for line, at in _lines(game.folder / "log")
            for text, mark in _GAME_MARKS.items() if text in line]


def _server_lines(server):
    """The server's (request id, "received" / "answered" / "lost, as told") with where each ends in its log."""
    return [(int(match[1]), match[2], at) for line, at in _lines(server.folder / "log")
            if (match := _SERVER_TOKEN_LINE.fullmatch(line))]


class TokenWatch:
    """Dates the game's token rounds and the server's answers on the game's clock. Watches every command the game
    is given from now on: after each, how far the game's and the server's logs have come, and the frame and game time
    that its answer is dated by. A line first seen after a command was written after the one before it was answered,
    so no earlier on the game's clock than that answer's frame; a line of the game's is no later than the next
    answer's frame, and one of the server's no later than the first frame of the next advance."""

    def __init__(self, game, server):
        self.game, self.server = game, server
        self.notes = [(None, -math.inf, self._sizes())]
        call = game.call

        def watched(command, /, **arguments):
            try:
                return call(command, **arguments)
            finally:
                self.notes.append((command, game.seconds, self._sizes()))

        game.call = watched

    def _sizes(self):
        return tuple(path.stat().st_size if path.exists() else 0
                     for path in (self.game.folder / "log", self.server.folder / "log"))

    def _dates(self, at, log):
        """The earliest and the latest game time of the line that ends at byte `at` of the game's (0) or server's (1)
        log."""
        seen = next((i for i, (_, _, sizes) in enumerate(self.notes) if sizes[log] >= at), None)
        if seen is None:
            return self.notes[-1][1], math.inf
        earliest = self.notes[seen - 1][1] if seen > 0 else -math.inf
        later = [seconds for command, seconds, _ in self.notes[seen + 1:] if log == 0 or command == "advance"]
        return earliest, later[0] if later else math.inf

    def assert_a_token_for_each_connection(self, connections):
        """The chat opened that many connections, each with a token asked for it alone, and none is opened again with
        the token of one before it. The game gave up on a request only once its patience had passed on its own clock,
        and only on one that the server lost as it was told, or had not answered by then; a busy machine's slow
        answer, and only that, may make a request more."""
        __tracebackhide__ = True
        game = self.game
        # The server logs what has reached it, while the game stands still.
        wait_until(lambda: len(self._requests()) >= token_rounds(game).count("ask"),
                   lambda: f"the server to log the game's token requests {token_rounds(game)}: {self._requests()}")
        game.status()  # dates the last of the game's lines
        rounds, requests = _game_rounds(game), self._requests()
        marks = [mark for mark, _ in rounds]
        assert marks.count("connect") == connections, marks
        assert re.fullmatch(r"(ask (lost|connect) )*", "".join(f"{mark} " for mark in marks)), marks
        assert len(requests) == marks.count("ask"), (marks, requests)
        for (ask, end), request in zip(zip(rounds[::2], rounds[1::2]), requests):
            fate, answered = request["fate"], request.get("answered")
            asked = self._dates(ask[1], 0)[0]
            if end[0] == "connect":
                assert fate == "answered", (marks, requests)
                continue
            waited = self._dates(end[1], 0)[1] - asked
            assert waited >= TOKEN_PATIENCE - TOKEN_PATIENCE_SLACK, \
                f"request {request['id']} given up after {waited:.2f} s of game time at most: {marks}, {requests}"
            if answered is not None:
                came = self._dates(answered, 1)[1] - asked
                assert came >= TOKEN_PATIENCE - TOKEN_PATIENCE_SLACK, \
                    f"request {request['id']} answered within {came:.2f} s of game time and given up: {requests}"

    def _requests(self):
        """The chat token requests that the server received, in order, each with its fate: "answered", "lost, as
        told" or "unanswered", and where its answer's line ends in the server's log."""
        requests = []
        for id, what, at in _server_lines(self.server):
            if what == "received":
                requests.append({"id": id, "fate": "unanswered"})
                continue
            request = next(request for request in reversed(requests) if request["id"] == id)
            request["fate"] = what
            if what == "answered":
                request["answered"] = at
        return requests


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
