"""Friendship between two games: found by name, asked, counted, accepted; and then blocked."""
from harness.chat import DOMAIN, account_of, sessions
from harness.chatscreen import CHAT_SCREEN, back_to_contacts, choose_result, lines, open_chat, search, write
from harness.garage import enter_garage, wait_for_garage_of, wait_until_idle

ONLINE = 0


def contact_row(game, name):
    return f"contactsList/@{name}"


def test_a_player_found_by_name_is_asked_and_accepts_from_his_own_game(start_game, server, device):
    rookie = enter_garage(start_game(log_level=0), "Rookie")
    veteran = enter_garage(start_game(log_level=0), "Veteran")

    open_chat(rookie)
    search(rookie, device, "Veteran")
    choose_result(rookie, "Veteran")
    rookie.shot("chat/contact_menu")
    rookie.tap("contactMenu/addToFriendsBtn")

    # The request is counted on the other side until he opens it.
    veteran.wait_for_text("1", below="chatButton/unreadCount")
    open_chat(veteran)
    veteran.wait_for_text("Friend requests", below="contactsList")
    veteran.wait_for(contact_row(veteran, "Rookie"))
    veteran.shot("chat/friend_request")
    # A request opens its menu as soon as it is chosen, and on a tablet the first row is.
    if not veteran.is_visible("contactMenu"):
        veteran.tap(contact_row(veteran, "Rookie"))
    veteran.wait_for("contactMenu/denyFriendBtn")
    veteran.tap("contactMenu/addToFriendsBtn")

    for game, other in ((veteran, "Rookie"), (rookie, "Veteran")):
        back_to_contacts(game)
        game.wait_until(
            lambda: any(c.visible and c.frame == ONLINE for c in game.find_all(f"contactsList/:UIListCell/iconOnline")),
            f"{other} online on the other's list")
    assert "Friend requests" not in veteran.texts("contactsList")

    # The request went with the game's own status, and each side was asked once.
    rookie_id, veteran_id = account_of(server, "Rookie"), account_of(server, "Veteran")
    asked = [line for line in sessions(server) if line.startswith("subscribe ")]
    assert asked[0] == f"subscribe {rookie_id} {veteran_id} empty msg frwtarvo", asked
    for game in (rookie, veteran):
        assert game.log.count("XChatInstance::onSubscribe from") == 1
    # The roster names each contact.
    assert f"XChatInstance::onNewRosterItem {veteran_id}@{DOMAIN} as Veteran " in rookie.log
    assert "Old name is empty too!" not in rookie.log + veteran.log

    # Blocking a friend ends the friendship both ways and takes him off the roster before the block.
    # The friend's conversation has a menu that offers the block.
    rookie.tap(contact_row(rookie, "Veteran"))

    def menu_open():
        if not rookie.is_visible("contactMenu/blockBtn"):
            rookie.tap("contactActionsBtn")
            rookie.advance(0.2)
        return rookie.is_visible("contactMenu/blockBtn")

    rookie.wait_until(menu_open, "the conversation's menu")
    rookie.tap("contactMenu/blockBtn")
    ending = ("unsubscribe", "unsubscribed", "roster-remove", "block")

    def ended():
        return [line.split()[0] for line in sessions(server)
                if line.split()[0] in ending and line.split()[1:3] == [str(rookie_id), str(veteran_id)]]

    rookie.wait_until(lambda: "block" in ended(), "the block at the server")
    assert sorted(ended()) == sorted(ending) and ended()[-1] == "block", ended()


def test_a_found_players_profile_opens_from_his_menu_and_leads_back_to_the_chat(game, server, device):
    enter_garage(game, "Rookie")
    open_chat(game)
    search(game, device, "Veteran")
    choose_result(game, "Veteran")
    game.tap("contactMenu/profileBtn")
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)
    assert game.text("PlayerInfo/Nickname") == "Veteran"
    game.back()
    game.wait_for_screen(CHAT_SCREEN)


def test_a_blocked_friend_is_listed_apart_and_gets_no_text(start_game, server, device):
    rookie = enter_garage(start_game(), "Rookie")
    veteran = enter_garage(start_game(), "Veteran")
    open_chat(rookie)
    search(rookie, device, "Veteran")
    choose_result(rookie, "Veteran")
    rookie.tap("contactMenu/blockBtn")

    back_to_contacts(rookie)
    rookie.wait_until(lambda: not rookie.find_all("contactsList/@Veteran"), "Veteran out of the contacts")
    rookie.tap("contactListMenuBtn")
    rookie.tap("listMenu/blockedContactsBtn")
    rookie.wait_for_text("Blocked players", below="listName")
    rookie.wait_for(contact_row(rookie, "Veteran"))
    assert not any(b.visible for b in rookie.find_all(f"{contact_row(rookie, 'Veteran')}/../btnAdd"))
    rookie.shot("chat/blocked")
    rookie.tap(contact_row(rookie, "Veteran"))
    if rookie.is_visible("contactMenu"):
        rookie.back()  # the menu offers to unblock him; the back key closes it
    rookie.wait_gone("contactMenu")
    write(rookie, "Still there?")
    rookie.wait_for_text("You have blocked this player. Unblock him to write.", below="chatBg")
    assert "Still there?" not in lines(rookie)


def test_a_friend_who_dropped_the_friendship_and_asks_again_after_restarts_is_taken_back_uncounted(start_game, server,
                                                                                                  device):
    rookie = enter_garage(start_game(log_level=0), "Rookie")
    veteran = enter_garage(start_game(log_level=0), "Veteran")
    open_chat(rookie)
    search(rookie, device, "Veteran")
    choose_result(rookie, "Veteran")
    rookie.tap("contactMenu/addToFriendsBtn")
    open_chat(veteran)
    veteran.wait_for(contact_row(veteran, "Rookie"))
    if not veteran.is_visible("contactMenu"):
        veteran.tap(contact_row(veteran, "Rookie"))
    veteran.wait_for("contactMenu/denyFriendBtn")
    veteran.tap("contactMenu/addToFriendsBtn")
    back_to_contacts(rookie)
    rookie.wait_until(lambda: any(c.visible and c.frame == ONLINE
                                  for c in rookie.find_all("contactsList/:UIListCell/iconOnline")), "Veteran online")

    # Veteran drops the friendship; Rookie's game still remembers him as a friend.
    back_to_contacts(veteran)
    veteran.tap(contact_row(veteran, "Rookie"))

    def menu_open():
        if not veteran.is_visible("contactMenu/removeFriendBtn"):
            veteran.tap("contactActionsBtn")
            veteran.advance(0.2)
        return veteran.is_visible("contactMenu/removeFriendBtn")

    veteran.wait_until(menu_open, "the conversation's menu")
    veteran.tap("contactMenu/removeFriendBtn")
    rookie.wait_for_log("unsubscribe! from")

    for game, nickname in ((rookie, "Rookie"), (veteran, "Veteran")):
        game.restart()
        wait_for_garage_of(game, nickname)
    open_chat(veteran)
    search(veteran, device, "Rookie")
    choose_result(veteran, "Rookie")
    veteran.tap("contactMenu/addToFriendsBtn")

    # Rookie takes him back at once: nothing to count, nothing to answer.
    rookie.wait_until(lambda: rookie.log.count("XChatInstance::AcceptFriendship") >= 2, "the friendship taken back")
    back_to_contacts(veteran)
    veteran.wait_until(lambda: any(c.visible and c.frame == ONLINE
                                   for c in veteran.find_all("contactsList/:UIListCell/iconOnline")), "Rookie online")
    assert rookie.text("chatButton/unreadCount") in ("", "0")
