"""The side menu's list of friends to invite: beside the menu, and below the header, whose money stays in sight."""
from harness.garage import enter_garage, open_menu


def overlap(a, b):
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height


def test_the_invitation_list_opens_below_the_header_and_leaves_its_amounts_in_sight(game, server, device):
    enter_garage(game)
    open_menu(game)
    game.tap("menuList/@Squad", force=True)
    game.wait_for("squadInvitesList")
    game.wait_until(lambda: game.find("squadInvitesList").x == game.find("hangarMenu/menu").width, "the list")
    listed, header = game.find("squadInvitesList"), game.find("header")
    assert listed.y >= header.y + header.height, (listed, header)
    for part in ("experience", "gold", "credits"):
        shown = game.find(f"CurrencyPanel/{part}")
        assert shown.visible and not overlap(listed, shown), f"the list lies over the header's {part}"
    # Its heading and its first entry come first below the header, as the menu's own list does.
    entry = game.find("squadInvitesList/@Find players in the chat")
    assert header.y + header.height <= entry.y < listed.y + 2 * 72, entry
