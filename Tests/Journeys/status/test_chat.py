"""The battle's chat in the kill feed: commands and messages of other players, and numbers that name no command."""
from harness.battle import enter_battle, report


def feed(game):
    return [control.text for control in game.find_all(":UIBattleNotifications/:UIStaticText") if control.text]


def line(game, text):
    """The text of a line of the feed, with the line's icon."""
    return next(control for control in game.find_all(":UIBattleNotifications/:UIStaticText") if control.text == text)


def bots(server, allied):
    battle = report(server)
    team = next(vehicle["team"] for vehicle in battle["vehicles"] if not vehicle["bot"])
    return [vehicle for vehicle in battle["vehicles"] if vehicle["bot"] and (vehicle["team"] == team) == allied]


def test_an_allys_call_for_help_and_an_enemys_message_to_all_show_in_the_feed(game, server):
    enter_battle(game, server)
    ally, enemy = bots(server, True)[0], bots(server, False)[0]
    # A line of the feed stands a few seconds of the game's clock, and the lines are looked at again after the later
    # ones have come: the game is held from the first call to the last look, so that no pause of the wall's between
    # the looks counts.
    with game.held():
        server.call("arena_chat", vehicle=ally["id"], shortcut=22)
        game.wait_until(lambda: "Help me!" in feed(game), "the call for help")
        assert any(ally["name"] in text for text in feed(game)), feed(game)
        server.call("arena_chat", vehicle=ally["id"], shortcut=29, target=enemy["id"])
        game.wait_until(lambda: "Attacking" in feed(game), "the attack on a named enemy")
        server.call("arena_chat", vehicle=ally["id"], text="on my way")
        game.wait_until(lambda: "on my way" in feed(game), "the ally's message to the team")
        server.call("arena_chat", vehicle=enemy["id"], text="gg", to="all")
        game.wait_until(lambda: "gg" in feed(game), "the enemy's message")
        # The team's icon on the ally's line; the common channel's on the enemy's, in red.
        team, common = line(game, "on my way"), line(game, "gg")
        heard = game.sounds()
        game.shot("status/kill-feed-chat")
    assert (team.frame, common.frame) == (1, 2), (team, common)
    red, green, blue = common.text_color[:3]
    assert red > 0.8 and green < 0.5 and blue < 0.5, common
    # Heard as from the team, then as from all.
    allies, everyone = "gui/battle/chat_from_allies", "gui/battle/chat_from_all"
    assert allies in heard and everyone in heard and heard.index(allies) < heard.index(everyone), heard


def test_commands_that_name_nothing_show_nothing_and_lose_nothing(game, server):
    enter_battle(game, server)
    ally = bots(server, True)[0]
    for command in [200, -1]:
        server.call("arena_chat", vehicle=ally["id"], shortcut=command)
    server.call("arena_chat", vehicle=ally["id"], shortcut=58)
    game.wait_until(lambda: "Reloading!" in feed(game), "the reload after the bad commands")
    assert len([text for text in feed(game) if text.startswith("Reloading")]) == 1, feed(game)


def layers(game, host):
    """The layers of the chat-command animation playing over a host, shown or not."""
    return [child for found in game.call("find", path=host, children=True) for child in found.get("children", [])]


def test_a_call_for_help_plays_over_the_allys_marker_and_minimap_mark_and_the_players_own_only_on_the_minimap(
    game, server
):
    enter_battle(game, server)
    ally = bots(server, True)[0]
    marker, mark = f"vehicle{ally['id']}/notificationSpace", f"UIMinimap/vehicle{ally['id']}"
    server.call("arena_chat", vehicle=ally["id"], shortcut=22)
    game.wait_until(lambda: layers(game, marker) and layers(game, mark), "the call for help over the ally")
    # Six cycles of 0.8 s: well within them, it plays on in both places.
    game.advance(3.5)
    assert layers(game, marker) and layers(game, mark), "the call for help ended before its sixth cycle"
    game.wait_until(lambda: not layers(game, marker) and not layers(game, mark), "the call for help to end")

    game.wait_until(lambda: not game.find("HUDLayer/chatCommands").disabled, "the wheel to work")
    game.tap("HUDLayer/chatCommands")
    game.tap("HUDLayer/chatCommands/outerSector/command1")
    game.wait_until(lambda: layers(game, "UIMinimap/playerChatAnchor"), "the player's call on the minimap")
    player = next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])
    assert not layers(game, f"vehicle{player['id']}/notificationSpace"), "nothing over the player's own vehicle"
    game.wait_until(lambda: not layers(game, "UIMinimap/playerChatAnchor"), "the player's call to end")
