"""Squads from the chat and the side menu: the teammate is a friend online, invited, inviting, and in a squad."""
from harness.chat import WINGMAN, bot
from harness.chatscreen import befriend_wingman
from harness.garage import Wire, enter_garage, open_menu, wait_for_garage, wait_until_idle

WARNING = [0.7686, 0.0235, 0.0431]
READY = 402
# Every lesson taken, the account completed, and none of the garage's hints seen yet.
COMPLETED_LESSONS = 1 << 63 | (1 << 18) - 1


def open_wingman(game):
    game.tap("contactsList/@Wingman")
    game.wait_for("squadButton")
    if game.is_visible("contactMenu"):
        game.back()


def test_the_chats_squad_button_follows_the_squad_and_its_end_is_told(game, server, device):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    open_wingman(game)
    game.wait_for_text("Invite into a squad", below="squadButton")
    # The conversation's title: the name, his online dot and the menu's arrow side by side, none over another. The
    # button is as wide as the three, so the dot and the arrow draw on the right of boxes that hold the gap before them.
    title = [game.find(f"contactActionsBtn/{part}") for part in ("playerName", "iconOnline", "dropArrow")]
    for left, right in zip(title, title[1:]):
        assert right.x == left.x + left.width, (left, right)
    assert title[-1].x + title[-1].width == game.find("contactActionsBtn").x + game.find("contactActionsBtn").width

    server.call("squad", action="invite")
    game.wait_for_text("Join his squad", below="squadButton")
    game.tap("squadButton")
    game.wait_for(":SquadInviteDialog")
    game.shot("chat/squad_invitation")
    game.back()
    game.wait_gone(":SquadInviteDialog")

    server.call("squad", action="form")
    game.wait_for_text("Leave the squad", below="squadButton")
    assert game.find("squadButton").frame == 1
    game.shot("chat/squad")
    game.tap("squadButton")
    game.wait_for_text("Leave your squad with Wingman?")
    game.shot("chat/squad_leave")
    game.back()
    game.wait_gone(":WarningDialog")

    server.call("squad", action="offline")
    line = "Wingman has gone offline and left the squad waiting."
    game.wait_for_text(line, below="chatBg")
    assert [round(c, 4) for c in game.find(f"chatBg/@{line}").text_color[:3]] == WARNING


def open_squad_menu(game):
    game.back()
    game.wait_for_screen("GarageScreen")
    wait_until_idle(game)
    open_menu(game)
    game.tap("menuList/@Squad", force=True)


def squad_calls(server):
    """The squad methods that the game has called on the server, in order, once it has invited anyone."""
    squad = server.call("squad", action="invites_sent")
    return squad["invites_sent"] and squad


def test_the_side_menu_offers_an_online_friend_and_invites_him(game, server):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    open_squad_menu(game)
    game.wait_for("squadInvitesList/@Wingman")
    game.shot("garage/squad_friends")
    game.tap("squadInvitesList/@Wingman")
    squad = game.wait_until(lambda: squad_calls(server), "the invitation")
    # The squad is made first: the invitation is sent from it.
    assert squad["calls"] == ["createSquad", "sendPrebattleInvites"]
    assert squad["invites_sent"] == [WINGMAN]
    game.wait_for("squadDialog")


def test_an_unanswered_invitation_shows_and_an_invitation_to_the_player_lists_first(game, server):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    server.call("squad", action="answer_invites", accept=False)
    open_squad_menu(game)
    game.tap("squadInvitesList/@Wingman")
    squad = game.wait_until(lambda: squad_calls(server), "the invitation")
    assert squad["calls"] == ["createSquad", "sendPrebattleInvites"]
    assert squad["invites_sent"] == [WINGMAN]
    game.wait_for_text("Invited", below="squadInvitesList")
    game.shot("garage/squad_invite_sent")

    # His own invitation puts him at the top, among the invitations, and no longer among the friends to invite.
    bot(server, "wingman", "invite")
    game.wait_for_text("Invitations", below="squadInvitesList")
    rows = [c for c in game.tree("squadInvitesList")[0].walk() if c.text in ("Invitations", "Wingman", "Invite a friend")]
    assert [c.text for c in sorted(rows, key=lambda c: c.y)] == ["Invitations", "Wingman", "Invite a friend"]


def test_a_squad_with_the_teammate_who_follows_the_player_reaches_a_battle(start_game, start_server):
    # As the server plays: the teammate gets ready as soon as the player is, and the queue starts a battle.
    server = start_server(teammate_follows=True, queue_seconds=1)
    game = enter_garage(start_game(server=server), "Rookie")
    befriend_wingman(game, server)
    open_squad_menu(game)
    game.tap("squadInvitesList/@Wingman")
    game.wait_for("squadDialog")
    wait_until_idle(game)
    game.tap("ReadyButton")
    game.wait_for_text("Ready", below="TeammateStatus")
    game.wait_until(lambda: not game.find("battleButton").disabled, "the squad's battle button")
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")


def test_the_banners_way_to_the_garage_taken_in_its_time_leads_there_and_not_out_of_the_squad(game, server, device):
    enter_garage(game, "Rookie")
    befriend_wingman(game, server)
    open_wingman(game)
    game.wait_for_text("Invite into a squad", below="squadButton")
    # Held from the invitation to the tap on the banner, so that only these steps spend the time it stands.
    with game.held():
        game.tap("squadButton")
        game.wait_for_text("Wingman", below="SquadCreated/Text")
        game.wait_for_text("Leave the squad", below="squadButton")
        # It asks the player to act, and stands long past a mere notice's time of 4 s.
        game.advance(8)
        game.tap("SquadCreated/HangarButton")
    game.wait_for_screen("GarageScreen")
    game.wait_for("squadDialog")
    game.advance(1)
    assert not game.is_visible(":WarningDialog")


def test_a_banner_gone_unasked_keeps_its_place_from_touches_for_a_moment(game, server, device):
    # On the shop the banner's button comes to rest over a premium package, which a tap would choose.
    enter_garage(game, "Rookie")
    game.tap("header/shopButton")
    game.wait_for_screen("ShopScreen")
    wait_until_idle(game)
    price = game.text("premiumPriceText")
    server.call("squad", action="form")
    game.wait_until(lambda: game.is_visible("SquadCreated") and game.find("SquadCreated").y == 0, "the banner at rest")
    place = game.find("SquadCreated/HangarButton").centre
    under = [cell for days in (1, 3, 7, 30, 180) for cell in game.find_all(f"PremiumCell_{days}")
             if cell.x <= place[0] <= cell.x + cell.width and cell.y <= place[1] <= cell.y + cell.height]
    assert under, "the banner's button lies over a premium package"
    for _ in range(200):
        if not game.is_visible("SquadCreated"):
            break
        game.advance(0.1)
    # A tap meant for the button that has just gone leaves the package alone.
    game.tap(place, force=True)
    game.advance(0.5)
    assert game.text("premiumPriceText") == price
    # A moment later the package answers again.
    game.advance(1)
    game.tap(under[0].path)
    game.wait_until(lambda: game.text("premiumPriceText") != price, "the package chosen")


def enter_garage_with_its_hints_to_come(game, server):
    """Past the lessons, with the garage's hints still to come: the first, the one for the chat, is up."""
    enter_garage(game, "Rookie")
    server.call("tutorial", status=2, mask=COMPLETED_LESSONS)
    game.restart()
    wait_for_garage(game)
    game.wait_for_text("Talk to other players here.")


def get_ready_at_the_first_tap(game):
    wire = Wire(game)
    game.tap("ReadyButton")
    wire.wait_for(READY)
    game.wait_for_text("Cancel", below="ReadyButton")
    assert len(wire.sent(READY)) == 1


def test_the_first_tap_on_ready_in_a_squad_formed_from_the_chat_makes_the_player_ready(game, server, device):
    # The hint for the chat is taken on the way there.
    enter_garage_with_its_hints_to_come(game, server)
    game.advance(2)
    game.tap((512, 384), force=True)
    game.wait_gone("TutorialLayer/dialog")
    befriend_wingman(game, server)
    open_wingman(game)
    game.tap("squadButton")
    game.tap("SquadCreated/HangarButton")
    game.wait_for_screen("GarageScreen")
    game.wait_for("squadDialog")
    wait_until_idle(game)
    get_ready_at_the_first_tap(game)
    game.shot("garage/squad_ready_from_chat")
    # The hint that the garage still owes comes once the squad has broken up.
    server.call("squad", action="leave")
    game.wait_gone("squadDialog")
    game.wait_for_text("Buy gold, premium days and more experience in the shop.")


def test_a_squad_formed_under_a_garage_hint_leaves_the_first_tap_on_ready_to_the_squad(game, server, device):
    # The hint for the chat is up when Wingman invites.
    enter_garage_with_its_hints_to_come(game, server)
    server.call("chat_bot", bot="wingman", action="invite")
    game.tap("SquadInvite/AcceptButton")
    game.wait_for("squadDialog")
    wait_until_idle(game)
    # The hint, which waits for a tap anywhere, has stood back for the squad.
    assert not game.is_visible("TutorialLayer/dialog")
    game.shot("garage/squad_formed_under_a_hint")
    get_ready_at_the_first_tap(game)
    # It comes again once the squad has broken up.
    server.call("squad", action="leave")
    game.wait_gone("squadDialog")
    game.wait_for_text("Talk to other players here.")
