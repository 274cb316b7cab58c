"""A player may post a picture of the battle, once."""
import pytest
from PIL import Image

from harness.client import save_shot
from harness.garage import enter_garage, wait_for_garage
from harness.results import come_back, return_from_battle

AMBER = (0xF2, 0xA3, 0x3A)


def posted(game):
    return game.kit_calls("social", "PostImage")


def picture(game, post):
    return Image.open(game.documents / post["file"].removeprefix("~doc:/"))


def near(pixel, colour):
    return all(abs(a - b) <= 8 for a, b in zip(pixel, colour))


@pytest.mark.parametrize("scale", [1, 2])
def test_the_posted_picture_is_whole_and_the_button_goes_for_good(start_game, server, scale):
    game = start_game(scale=scale)
    enter_garage(game, "Veteran")
    arena = return_from_battle(game, server, vehicle="Bustard", credits=800, xp=300, medals=["warrior", "invader"])
    game.wait_for_screen("BattleResultsScreen")
    game.tap("PersonalPage/ShareButton")
    game.wait_until(lambda: posted(game), "the picture to be posted")
    game.wait_gone("PersonalPage/ShareButton")

    [post] = posted(game)
    assert post["picture"] == "1200x630"
    shot = picture(game, post)
    assert shot.size == (1200, 630)
    assert shot.mode != "RGBA" or shot.getextrema()[3] == (255, 255), "opaque"
    rgb = shot.convert("RGB")
    # The band along its bottom edge reaches both corners: the picture fills the target, no more and no less.
    for x in (4, 600, 1195):
        assert near(rgb.getpixel((x, 625)), AMBER), x
    assert not near(rgb.getpixel((600, 600)), AMBER)
    save_shot(f"results/posted-{scale}x", shot)

    game.restart()
    wait_for_garage(game)
    come_back(game, arena)
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Victory!", below="Banner/ResultText")
    assert not game.is_visible("PersonalPage/ShareButton"), "shared once is shared for good"


def test_a_refused_post_lets_the_player_try_again(game, server):
    enter_garage(game, "Veteran")
    game.kit("social", failing=["PostImage"])
    game.expect_error("could not share battle results")
    return_from_battle(game, server, vehicle="Bustard", credits=800, xp=300)
    game.wait_for_screen("BattleResultsScreen")
    game.tap("PersonalPage/ShareButton")
    game.wait_until(lambda: posted(game), "the picture to be posted")
    game.wait_until(lambda: not game.find("PersonalPage/ShareButton").disabled, "the button to come back")
    assert game.is_visible("PersonalPage/ShareButton")
