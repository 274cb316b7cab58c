"""What the chat server may send that the game must survive: each is handled, and bad XML ends the chat."""
import re

from harness.chat import DOMAIN, sessions, wait_for_bind
from harness.chatscreen import lines, open_chat, open_conversation
from harness.garage import enter_garage

NS = "urn:tarvo:chat:extensions"


def own_account(game, server):
    __tracebackhide__ = True
    wait_for_bind(game, server)
    return next(re.match(r"bind (\d+)@", line)[1] for line in sessions(server) if line.startswith("bind "))


def test_odd_stanzas_are_handled_and_bad_xml_ends_the_chat_without_a_reconnect(start_game, server):
    game = enter_garage(start_game(log_level=0), "Rookie")
    me = own_account(game, server)
    own = f"{me}@{DOMAIN}/frwti"
    game.wait_for_log("onConnect")

    def inject(xml):
        server.call("chat_inject", account=int(me), xml=xml)

    inject(f"<iq type='set' id='push1' from='999@{DOMAIN}'><query xmlns='jabber:iq:roster'>"
           f"<item jid='555@{DOMAIN}' name='Intruder' subscription='both'/></query></iq>")
    game.expect_error("XChatInstance::onSubscribe without nickname ext!")
    inject(f"<presence type='subscribe' from='777@{DOMAIN}/x' to='{own}'/>")
    inject(f"<presence from='{own}' to='{own}'><ban-info xmlns='{NS}'/></presence>")
    inject("<whatever xmlns='urn:nobody:knows'/>")
    inject(f"<iq type='get' id='odd1' from='{DOMAIN}'><mystery xmlns='urn:nobody:knows'/></iq>")
    inject(f"<message type='chat' from='778@{DOMAIN}/x' to='{own}'><body>old news</body>"
           "<delay xmlns='urn:xmpp:delay' stamp='some day soon'/></message>")
    inject(f"<message type='chat' from='779@{DOMAIN}/x' to='{own}'><body>{'long ' * 40_000}</body>"
           f"<nickname xmlns='{NS}'>Longwinded</nickname></message>")
    game.wait_for_log(f"XChatInstance::handleMessage from x = {'long ' * 3}")
    # Bytes that are no UTF-8: a stray continuation, a lead byte without its follower, an overlong form, and a
    # sequence cut short by the end of the body. The XML library drops such text: the line comes, empty.
    garbled = b"bad \xff\xfe \xc3( \xc0\xaf end \xe2\x82"
    server.call("chat_inject", account=int(me), hex=(
        f"<message type='chat' from='780@{DOMAIN}/x' to='{own}'><body>".encode() + garbled +
        f"</body><nickname xmlns='{NS}'>Garbler</nickname></message>".encode()).hex())
    game.wait_for_log(f"XChatInstance::handleMessageSession for 780@{DOMAIN}/x")
    game.wait_for_log("XChatInstance::onSubscribe without nickname ext!")
    assert f"onNewRosterItem 555@{DOMAIN}" not in game.log
    assert "XChatInstance::handleMessage from x = old news" in game.log

    open_chat(game)
    # The 200 000 characters are all kept and shown.
    open_conversation(game, "Longwinded")
    def long_line():
        return next((text for text in game.find_all("chatBg/:UIStaticText") if (text.text or "").startswith("long")),
                    None)

    assert game.wait_until(long_line, "the long line shown").text.count("long") == 40_000
    open_conversation(game, "Garbler")
    assert not any("bad" in line for line in lines(game))

    inject("<message><body>broken</message>")
    game.wait_for_log("XML parse error")
    game.wait_for_text("The chat is offline.", below="chatBg")
    game.advance(2)
    assert game.log.count("XChatInstance::Connect - requesting token") == 1
    assert sum(line.startswith("auth ") for line in sessions(server)) == 1
