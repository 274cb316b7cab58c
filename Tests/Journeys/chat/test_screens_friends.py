"""Friendship between two games: found by name, asked, counted, accepted; and then blocked."""
from harness import DriverError
from harness.chat import DOMAIN, account_of, bot, sessions
from harness.chatscreen import (CHAT_SCREEN, back_to_contacts, choose_result, lines, open_chat, open_conversation,
                                search, show_all_contacts, write)
from harness.garage import enter_garage, wait_for_garage_of, wait_until_idle

ONLINE = 0


def contact_row(game, name):
    return f"contactsList/@{name}"


def choose_in_contact_menu(game, button):
    """Taps one of the buttons of the open conversation's menu, which its title opens. On a tablet every change of the
    roster, which the chat server may send at any moment, closes that menu; it is then opened again. The title's tap
    toggles the menu, so it is tapped only while the game shows the menu shut."""
    refusals = []

    def chosen():
        try:
            if not game.is_visible("contactPopupBackground"):
                game.tap("contactActionsBtn", wait=False)
            game.tap(f"contactMenu/{button}", wait=False)
            return True
        except DriverError as refusal:
            refusals.append(refusal)
            return False

    game.wait_until(chosen, lambda: f"{button} in the conversation's menu: {refusals[-1] if refusals else ''}")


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
    choose_in_contact_menu(rookie, "blockBtn")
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
    offered = game.text("contactMenu/addToFriendsBtn")
    game.tap("contactMenu/profileBtn")
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)
    assert game.text("PlayerInfo/Nickname") == "Veteran"
    # The profile offers the friendship in the menu's words.
    assert game.text("PlayerInfo/btnAdd") == offered == "Add to friends"
    game.back()
    game.wait_for_screen(CHAT_SCREEN)


def test_a_blocked_friend_is_listed_apart_and_gets_no_text(start_game, server, device):
    rookie = enter_garage(start_game(), "Rookie")
    veteran = enter_garage(start_game(), "Veteran")
    open_chat(rookie)
    search(rookie, device, "Veteran")
    choose_result(rookie, "Veteran")
    rookie.tap("contactMenu/blockBtn")

    # The chat shows where the block has put him: on the block list, and off the contacts.
    rookie.wait_for_text("Blocked players", below="listName")
    rookie.wait_for(contact_row(rookie, "Veteran"))
    show_all_contacts(rookie)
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
    choose_in_contact_menu(veteran, "removeFriendBtn")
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


def test_a_chat_players_profile_opens_and_his_block_is_shown_and_keeps_him_from_being_written_to(game, server,
                                                                                                  device):
    """Stranger, a player of the chat who has written first."""
    enter_garage(game, "Rookie")
    player = game.wait_until(lambda: account_of(server, "Rookie"), "Rookie in the chat")
    bot(server, "stranger", "online")
    game.wait_until(lambda: bot(server, "stranger", "status")["online"], "the stranger online")
    bot(server, "stranger", "say", to=player, text="hello there")
    open_chat(game)
    open_conversation(game, "Stranger")

    choose_in_contact_menu(game, "profileBtn")
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)
    assert game.text("PlayerInfo/Nickname") == "Stranger"
    assert game.text("tabBrief/stats/battlesCount/value") != "0"
    game.back()
    game.wait_for_screen(CHAT_SCREEN)

    # The block moves him to the block list, which the chat then shows.
    open_conversation(game, "Stranger")
    choose_in_contact_menu(game, "blockBtn")
    game.wait_for_text("Blocked players", below="listName")
    if device == "phone":
        game.wait_for(contact_row(game, "Stranger"))
        game.tap(contact_row(game, "Stranger"))
        if game.is_visible("contactMenu"):
            game.back()
        game.wait_gone("contactMenu")
    else:
        game.wait_for_text("You have blocked this player. Unblock him to write.", below="chatBg")
    game.shot("chat/blocked-now")
    write(game, "still there?")
    game.wait_until(lambda: lines(game).count("You have blocked this player. Unblock him to write.") >= 1 and
                    "still there?" not in lines(game), "the line that refuses the text")
    assert not any("still there?" in heard for heard in bot(server, "stranger", "status")["heard"])
