"""The server is lost while the battle loads: the wait ends, and the player is shown the way back to the login."""
from harness.garage import enter_garage

SILENCE_GIVEN_UP = 65  # seconds: a silent server is given up after a minute


def test_a_connection_lost_while_loading_ends_the_wait_on_please_wait_and_then_the_login_screen(game, server):
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    game.expect_error("Curl: ")
    server.call("arena", map="pine_ridge")
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_until(lambda: game.screen == "ArenaLoadingScreen", "the loading screen")
    server.kill()
    # The transport's clock is hurried past the silence at once, so that the loss is noticed while the battle loads.
    game.call("skip_network_time", seconds=SILENCE_GIVEN_UP)

    shown = game.wait_until(lambda: game.screen != "ArenaLoadingScreen" and (game.screen, game.texts()),
                            "the end of the loading")
    assert shown == ("BattleScreen", ["Please wait"])
    game.wait_for_screen("LoginScreen")
    game.wait_for_text("You were disconnected from the server.")
