"""A standard XMPP client beside the game, as another player's own program would be: it sends whatever it is told,
and keeps what it receives. It logs in as an account with a token obtained as the server's administrator would."""
import asyncio
import re
import threading

import slixmpp

from .chat import DOMAIN
from .program import PATIENCE, wait_until

ROOM = f"general@standard.{DOMAIN}"
MUC = "http://jabber.org/protocol/muc"
STANZAS = "urn:ietf:params:xml:ns:xmpp-stanzas"


def token_for(server, **who):
    """A fresh token of `account` (an id) or of `nickname`, and the account's id."""
    answer = server.call("chat_token", **who)
    return answer["account"], answer["token"]


def client_port(server):
    config = (server.folder / "data" / "chat" / "prosody.cfg.lua").read_text()
    return int(re.search(r"c2s_ports = \{ (\d+) \}", config)[1])


class StandardClient:
    """Runs the library's event loop on a thread of its own; every wait is bounded."""

    def __init__(self, server, account, token, resource="standard"):
        self.account = account
        self.presences = []  # (from, type, error condition)
        self.messages = []  # (from, type, body, error condition)
        self.authenticated = None
        self._loop = asyncio.new_event_loop()
        self._thread = threading.Thread(target=self._loop.run_forever, daemon=True)
        self._thread.start()
        self._run(self._connect, server, f"{account}@{DOMAIN}/{resource}", token)

    def _run(self, function, *arguments):
        done = threading.Event()
        result = {}

        def call():
            try:
                result["value"] = function(*arguments)
            finally:
                done.set()

        self._loop.call_soon_threadsafe(call)
        assert done.wait(PATIENCE), "the standard client did not answer"
        return result.get("value")

    def _connect(self, server, jid, token):
        xmpp = slixmpp.ClientXMPP(jid, token)
        xmpp.loop = self._loop
        xmpp.ca_certs = f"{server.resources}/xmpp_ca.pem"
        xmpp.add_event_handler("session_start", lambda _: self._started(xmpp))
        xmpp.add_event_handler("failed_all_auth", lambda _: setattr(self, "authenticated", False))
        xmpp.add_event_handler("presence", self._presence)
        xmpp.add_event_handler("message", self._message)
        xmpp.add_event_handler("message_error", self._message)
        xmpp.connect(("127.0.0.1", client_port(server)))
        self._xmpp = xmpp

    def _started(self, xmpp):
        xmpp.send_presence()
        self.authenticated = True

    @staticmethod
    def _condition(stanza):
        """The defined condition of an error, read from the XML: the library knows only some of them."""
        if stanza["type"] != "error":
            return None
        error = stanza.xml.find("{jabber:client}error")
        names = [child.tag.partition("}")[2] for child in (error if error is not None else [])
                 if child.tag.startswith(f"{{{STANZAS}}}") and not child.tag.endswith("}text")]
        return names[0] if names else ""

    def _presence(self, presence):
        self.presences.append((str(presence["from"]), presence["type"], self._condition(presence)))

    def _message(self, message):
        self.messages.append((str(message["from"]), message["type"], message["body"], self._condition(message)))

    def wait_for_login(self):
        """True when the server took the token, false when it refused it."""
        __tracebackhide__ = True
        wait_until(lambda: self.authenticated is not None, "the standard client's log-in")
        return self.authenticated

    def join(self, nickname):
        """Asks to enter the general room; the condition of the refusal, or None once it is in."""
        __tracebackhide__ = True
        address = f"{ROOM}/{nickname}"
        seen = len(self.presences)

        def send():
            presence = self._xmpp.make_presence(pto=address)
            presence.append(slixmpp.xmlstream.ET.Element(f"{{{MUC}}}x"))
            presence.send()

        self._run(send)

        def answer():
            return next(((kind, condition) for sender, kind, condition in self.presences[seen:] if sender == address),
                        None)

        kind, condition = wait_until(answer, f"the room's answer to {address}")
        return condition if kind == "error" else None

    def say(self, text, to=ROOM, kind="groupchat"):
        self._run(lambda: self._xmpp.send_message(mto=to, mbody=text, mtype=kind))

    def say_many(self, texts):
        """All at once, as fast as the library writes them."""
        self._run(lambda: [self._xmpp.send_message(mto=ROOM, mbody=text, mtype="groupchat") for text in texts])

    def room_lines(self):
        """The room's lines that came back, with their nicknames, and those refused with their conditions."""
        lines = [(sender.partition("/")[2], body) for sender, kind, body, _ in list(self.messages)
                 if kind == "groupchat" and sender.startswith(ROOM + "/")]
        refused = [condition for sender, kind, _, condition in list(self.messages)
                   if kind == "error" and sender == ROOM]
        return lines, refused

    def wait_for_line(self, text):
        """Until the room has passed this line of its own back to it."""
        __tracebackhide__ = True
        wait_until(lambda: any(body == text for _, body in self.room_lines()[0]), f"{text!r} back from the room")

    def wait_for_answers(self, nickname, texts):
        """Until the room has passed on or refused each of these lines of its own; those it passed on, and the
        conditions of the refusals."""
        __tracebackhide__ = True
        texts = set(texts)

        def answers():
            heard, refused = self.room_lines()
            return [body for sender, body in heard if sender == nickname and body in texts], refused

        wait_until(lambda: sum(map(len, answers())) >= len(texts), f"the room's answers to {len(texts)} lines")
        return answers()

    def close(self):
        async def finish():
            if self._xmpp.transport is not None:
                try:
                    await asyncio.wait_for(self._xmpp.disconnect(wait=0), 5)
                except Exception:  # noqa: BLE001  (the library trips over a stream that the server closed first)
                    pass
            others = [task for task in asyncio.all_tasks() if task is not asyncio.current_task()]
            for task in others:
                task.cancel()
            await asyncio.gather(*others, return_exceptions=True)

        try:
            asyncio.run_coroutine_threadsafe(finish(), self._loop).result(10)
        finally:
            self._loop.call_soon_threadsafe(self._loop.stop)
            # The loop is left open: the library's transports may still call on it as they are collected.
            self._thread.join(5)
