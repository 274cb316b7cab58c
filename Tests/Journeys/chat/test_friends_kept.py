"""Friends stay friends: the chat's contacts outlive a restart of the game and of the development server."""
from harness.chatscreen import back_to_contacts, befriend_wingman, choose_result, open_chat, search
from harness.garage import enter_garage, wait_for_garage_of


def test_friends_and_a_friend_asked_are_listed_after_the_game_and_the_server_start_again(game, server):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    # The stranger is offline, and the request waits for him.
    search(game, "tablet", "Stranger")
    choose_result(game, "Stranger")
    game.tap("contactMenu/addToFriendsBtn")
    back_to_contacts(game)
    game.wait_for("contactsList/@Stranger")

    game.quit()
    server.stop()
    server.start()
    game.start()
    wait_for_garage_of(game, "Rookie")
    open_chat(game)
    game.wait_for_text("Friends and contacts", below="contactsList")
    for name in ("Wingman", "Stranger"):
        game.wait_for(f"contactsList/@{name}")
    game.shot("chat/friends_kept")
