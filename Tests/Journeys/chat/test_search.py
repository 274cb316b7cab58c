"""Looking players up by name: accounts and the bots that play other players are found alike."""
import pytest

from harness.garage import enter_garage, wait_until_idle


@pytest.mark.parametrize("typed, shown", [("Rookie", "Rookie"), ("strang", "Stranger"), ("Wing", "Wingman")])
def test_a_player_is_found_by_the_start_of_the_name(start_game, typed, shown):
    game = enter_garage(start_game(), "Veteran")
    game.tap("chatButton")
    game.wait_for_screen("xchatScreen")
    wait_until_idle(game)
    game.fill("searchName", typed)
    game.key("Return")
    game.wait_for_text(shown, below="searchList")
