"""One new player's whole way through the game, in one game and with his own hands: from the first start to the
garage, battles won and lost, every screen of the hangar, a replay, and back in after logging out."""

from harness.battle import (aim_at, be_destroyed_by, fire_until, place_before, player, report, shoot_until_dead,
                            tap_battle_button, vehicle)
from harness.chat import bot, wait_in_room
from harness.chatscreen import befriend_wingman, open_chat, open_conversation, open_room, write
from harness.garage import open_menu, wait_for_garage, wait_until_idle
from harness.login import (fill_registration, open_intro, open_login_form, start_tutorial, submit_login,
                           wait_for_account, wait_for_first_screen)
from harness.program import PATIENCE
from harness.settings import go_left_handed_and_move_the_fire_button, open_settings
from harness.training import (CONTENT, play_camera_lesson, play_first_lessons, tap_until_gone, use_kit,
                              wait_for_task)

EMAIL, NICKNAME, PASSWORD = "newcomer@example.com", "Newcomer", "Qp7_newcomer"
CENTRE = (512, 384)
# What the garage's first lesson pays.
REWARD = 2000
BATTLE = 3


def register(game):
    """The splash, the region, the intro, the ways in, the portal's form."""
    wait_for_first_screen(game)
    assert game.screen == "ChangeRegionScreen", "a first start asks for the region"
    game.shot("play/region")
    open_intro(game)
    game.shot("play/intro")
    open_login_form(game)
    game.tap("KVXRegistrationButton")
    game.wait_for_screen("RegisterKVXAccountScreen")
    game.wait_gone(":FadePopup")
    game.shot("play/registration")
    fill_registration(game, EMAIL, NICKNAME, PASSWORD)
    game.wait_for_screen("TutorialVoduvScreen")


def train(game, server):
    """The training battle, lesson by lesson, to its last kill."""
    start_tutorial(game)
    game.wait_for_screen("BattleScreen")
    game.wait_for("HUDLayer/tutorialDialog")
    game.shot("play/training")
    play_first_lessons(game, server)
    play_camera_lesson(game, server)
    # The lesson goes on once the gun is on the target, which may come before the sight shows it.
    aim_at(game, server, "Sparrow", done=lambda: game.is_visible(f"{CONTENT}/tutorialControlIntroduction"))
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    wait_for_task(game, "Hit the enemy")
    fire_until(game, server, "Sparrow", lambda: game.is_visible(f"{CONTENT}/tutorialArmorTip"), "a hit")
    tap_until_gone(game, f"{CONTENT}/tutorialArmorTip")
    wait_for_task(game, "Destroy the enemy")
    shoot_until_dead(game, server, "Sparrow")
    wait_for_task(game, "Win the duel")
    game.wait_until(lambda: vehicle(server, "Bramble")["speed"] != 0, "the enemy to drive up", timeout=120)
    shoot_until_dead(game, server, "Bramble")
    tap_until_gone(game, f"{CONTENT}/damageTip")
    use_kit(game, "equipment0")
    wait_for_task(game, "Heal your crew")
    use_kit(game, "equipment1")
    wait_for_task(game, "Use the sniper view")
    tap_until_gone(game, f"{CONTENT}/tutorialControlIntroduction")
    game.tap("HUDLayer/zoomButton", force=True)
    aim_at(game, server, "Thistle")
    shoot_until_dead(game, server, "Thistle")
    game.wait_for("tutorialFinish/tapToContinue")
    game.shot("play/training-won")
    game.tap("tutorialFinish")


def figure(number):
    return f"{number:,}".replace(",", " ")


def balance(server):
    return server.call("player", login=EMAIL)["player"]


def header_shows(game, server):
    """The header's credits agree with the server's, and the server's account is returned."""
    account = balance(server)
    shown = figure(account["credits"])
    game.wait_until(lambda: any(game.find_all(f"{header}/@{shown}") for header in ("header", "Header")),
                    f"{shown} credits in the header")
    return account


def go_on(game, text):
    """A lesson's dialog that waits for a tap anywhere once it has stood for two seconds."""
    game.wait_for_text(text)
    game.advance(2)
    game.tap(CENTRE, force=True)


def back_to_garage(game):
    game.tap("Header/menuButton")
    wait_for_garage(game)


def tree_xp(game):
    """The vehicle's experience, as the module tree shows it."""
    return int("".join(game.texts("TankXP")[-1].split()))


def first_lesson(game, server):
    """The garage's first lesson has the turret researched on the module tree; the rest the player skips."""
    game.wait_for_text("Research and mount a better turret")
    game.wait_for("TutorialLayer/tapHookControl")
    game.advance(2)
    game.wait_for_text(figure(REWARD))
    before = header_shows(game, server)
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    go_on(game, "These turrets fit your vehicle.")
    xp = tree_xp(game)
    game.shot("play/module-research")
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    go_on(game, "A better gun fits the new turret.")
    game.wait_for_text("Back to the garage, to try the new turret")
    # The research takes the vehicle's experience, the new turret is bought and mounted, and the lesson pays its
    # reward, which is more than the turret costs.
    game.wait_until(lambda: tree_xp(game) < xp, "the experience spent")
    lessons = before["tutorial"]["lessons"]
    game.wait_until(lambda: balance(server)["tutorial"]["lessons"] != lessons, "the lesson done")
    game.wait_until(lambda: balance(server)["credits"] > before["credits"], "the reward")
    header_shows(game, server)
    back_to_garage(game)

    open_menu(game)
    game.tap("menuList/@Skip the tutorial", force=True)
    game.wait_for("SkipHangarTutorialDialog")
    game.shot("play/skip-lessons")
    game.tap("SkipHangarTutorialDialog/Dialog/OkButton")
    game.wait_for("chatButton")
    wait_for_garage(game)


def dismiss_hints(game):
    """The garage's hints, each a dialog that a tap anywhere closes once it has stood two seconds."""
    game.advance(1)
    while game.is_visible("TutorialLayer/dialog"):
        game.advance(2)
        game.tap(CENTRE, force=True)
        game.advance(1)


def to_battle(game, server, **arena):
    server.call("arena", map="salt_flats", seed=3, countdown=3, results=2, team=1, **arena)
    tap_battle_button(game)
    game.wait_until(lambda: report(server)["period"] == BATTLE, "the battle to begin", timeout=2 * PATIENCE)
    return next(v for v in report(server)["vehicles"] if v["bot"])


def results_say(game, *texts):
    game.wait_for_screen("BattleResultsScreen")
    game.wait_for_text("Battle results", below="Header")
    for text in texts:
        game.wait_for_text(text, below="Banner")


def win(game, server):
    """The lone enemy stands still, broadside a short way ahead, and the player aims and shoots until it burns."""
    enemy = to_battle(game, server)
    server.call("arena_vehicle", action="freeze", vehicle=enemy["id"])
    place_before(server, player(server), enemy, 60)
    game.shot("play/battle")
    shoot_until_dead(game, server, enemy["name"])
    results_say(game, "Victory!", "All enemy vehicles destroyed")
    game.shot("play/results-won")
    game.back()
    wait_for_garage(game)


def lose(game, server):
    """The lone enemy waits a short drive ahead and fires as soon as it has loaded; the player drives at it and never
    shoots, and its shells wear his vehicle down from whole."""
    enemy = to_battle(game, server)
    be_destroyed_by(game, server, enemy, worn_down=False)
    results_say(game, "Defeat", "All allied vehicles destroyed")
    # A shell that sets the vehicle on fire may leave the rest to the fire, and the results then tell that it burned.
    told = (f"Destroyed by {enemy['name']}", "Burned out")
    game.wait_until(lambda: any(words in shown for shown in game.texts() for words in told),
                    f"the results to tell how the vehicle was lost: {told}")
    game.shot("play/results-lost")
    game.back()
    wait_for_garage(game)


def text_of(game, path):
    """The text of the control, or None while it is not shown."""
    found = game.find_all(path)
    return found[-1].text if found else None


def credits_shown(game, server, fewer_than=None):
    """The server's credits, once the header shows them; with `fewer_than`, once they have fallen below it."""
    if fewer_than is not None:
        game.wait_until(lambda: balance(server)["credits"] < fewer_than, "a payment in credits")
    return header_shows(game, server)["credits"]


def load_shells(game, server):
    """The new turret kept the gun's shells on board; the inventory takes some of them back, for credits, and shows
    the other tabs."""
    before = credits_shown(game, server)
    game.tap("tankInventory/tankAmmo")
    game.wait_for_screen("inventoryScreen")
    wait_until_idle(game)
    kept = balance(server)["vehicles"]["Siskin"]["shells"][0][1]
    assert kept > 0
    slider = game.find("cell0/slider")
    game.drag((slider.x + slider.width - 14, slider.centre[1]), to=(slider.x + slider.width * 0.4, slider.centre[1]), seconds=0.5)
    game.wait_until(lambda: int(game.text("cell0/currentAmmoCount")) < kept, "shells taken from the rack")
    game.shot("play/inventory-ammo")
    game.tap("applyBtn")
    wait_until_idle(game)
    game.wait_until(lambda: balance(server)["credits"] > before, "the shells paid back")
    header_shows(game, server)
    assert 0 < balance(server)["vehicles"]["Siskin"]["shells"][0][1] < kept
    for tab in ("equipment", "devices"):
        game.tap(f"tabsContainer/{tab}")
        wait_until_idle(game)
        game.shot(f"play/inventory-{tab}")
    game.back()
    wait_for_garage(game)


def scroll_into_view(game, view, text):
    """A tree wider than the screen, as on a phone, is dragged along until the entry of that text shows whole."""
    area = game.find(view)

    def whole():
        return any(area.x <= found.x and found.x + found.width <= area.x + area.width
                   for found in game.find_all(f"{view}/@{text}"))

    for _ in range(10):
        if whole():
            return
        game.drag(area.centre, by=(-area.width / 2, 0))
        game.advance(1)
    assert whole(), f"{text} in view"


def research_and_buy_vehicle(game, server, name="Plover"):
    """The gun, then the next vehicle: found on the module tree, researched and bought in the showcase, with the basic
    training for its crew."""
    game.tap("mainControls/modulesContainer/modulesTreeButton")
    game.wait_for_screen("ModulesTreeScreen")
    wait_until_idle(game)
    # The gun that the new turret carries comes first.
    before = credits_shown(game, server)
    game.tap("@42 mm P-3")
    game.tap("ModuleInfo/StateControl/ResearchPanel/ResearchButton")
    game.tap("DialogControl/buttons/researchButton")
    credits_shown(game, server, fewer_than=before)
    wait_until_idle(game)
    game.shot("play/module-gun")
    scroll_into_view(game, "TreeScrollView", name)
    game.tap(f"@{name}")
    game.tap("ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/ModulesButton")
    game.tap("ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/ResearchButton")
    game.wait_for_screen("ShowcaseScreen")
    wait_until_idle(game)
    game.wait_until(lambda: text_of(game, "showcase/getTankButton") == "Research", "the research")
    game.shot("play/showcase-research")
    game.tap("showcase/getTankButton")
    game.wait_until(lambda: text_of(game, "showcase/getTankButton") == "Buy", "the purchase")
    before = credits_shown(game, server)
    game.shot("play/showcase-buy")
    game.tap("showcase/getTankButton")
    game.wait_until(lambda: game.is_visible("trainingDialog"), "the crew's training")
    wait_until_idle(game)
    assert name in balance(server)["vehicles"]
    credits_shown(game, server, fewer_than=before)
    game.shot("play/showcase-crew")
    # The basic training, which costs nothing, is offered first.
    assert game.is_visible("baseTraining/selection") and text_of(game, "baseTraining/levelText") == "50%"
    game.tap("showcase/getTankButton")
    game.wait_until(lambda: game.is_visible("congratsDialog"), "the congratulation")
    game.shot("play/showcase-done")
    game.tap("showcase/congratsDialog/toHangarButton")
    wait_for_garage(game)
    game.tap("infoButton")
    game.wait_until(lambda: name in " ".join(game.texts("tankName")), "the new vehicle selected")
    game.back()
    wait_for_garage(game)


def train_crew(game, server):
    """The new vehicle's crew, trained further at the school that takes credits."""
    game.tap("mainControls/topPanel/crewContainer/crewButton")
    game.wait_for_screen("CrewScreen")
    wait_until_idle(game)
    before = credits_shown(game, server)
    game.wait_for_text("50%", below="CrewScreen/ProgressPanel")
    game.tap("CrewScreen/Train/SchoolType/@Regiment school")
    game.wait_for_text("75%", below="CrewScreen/Train/SchoolType")
    [price] = [int(text.replace(" ", "")) for text in game.texts("CrewScreen/Footer/SchoolPrice")
               if text.replace(" ", "").isdigit()]
    game.shot("play/crew")
    game.tap("CrewScreen/Footer/TrainAvatarButton")
    assert credits_shown(game, server, fewer_than=before) == before - price
    game.wait_for_text("75%", below="CrewScreen/ProgressPanel")
    wait_until_idle(game)
    game.shot("play/crew-trained")
    game.back()
    wait_for_garage(game)


def visit_shop(game):
    game.tap("header/shopButton")
    game.wait_for_screen("exchangeScreen")
    wait_until_idle(game)
    for tab, shown in [("premium", "buyPremium"), ("credits", "goldConversion"), ("experience", "xpConversion")]:
        game.tap(f"tabsContainer/{tab}")
        game.wait_for(shown)
        game.shot(f"play/shop-{tab}")
    game.back()
    wait_for_garage(game)


def visit_quests(game):
    game.tap("questsButton", force=True)
    game.wait_for_screen("QuestsScreen")
    wait_until_idle(game)
    game.advance(3)
    for title in ("First Blood", "Hard Hitter", "Eyes Ahead"):
        game.wait_for_text(title, below="Content/Quests")
    game.shot("play/quests")
    game.back()
    wait_for_garage(game)


def visit_news(game):
    open_menu(game)
    game.tap("hangarMenu/@News", force=True)
    game.wait_for_screen("NewsScreen")
    wait_until_idle(game)
    game.shot("play/news")
    game.tap("tabs/notifications")
    # Newest first: the vehicle bought, then the battles.
    game.wait_for_text("has joined your garage.", below="Notification0")
    assert "Plover" in " ".join(game.texts("Notification0"))
    assert game.texts("Notification1")[0] == "Defeat" and game.texts("Notification2")[0] == "Victory!"
    game.shot("play/notifications")
    game.back()
    wait_for_garage(game)


def visit_profile(game, battles):
    open_menu(game)
    game.tap("menuList/@Service record", force=True)
    game.wait_for_screen("profileScreen")
    wait_until_idle(game)
    game.wait_until(lambda: game.text("tabBrief/stats/battlesCount/value") == str(battles), "the battles counted")
    assert game.text("tabBrief/stats/wins/value") == "50.00%"
    # The victory's kill, and its hits among the shots fired.
    assert game.text("tabBrief/stats/maxFrags/value") == "1"
    assert game.text("tabBrief/stats/hits/value") != "0.00%"
    game.shot("play/profile")
    game.back()
    wait_for_garage(game)


def befriend_and_talk(game, server):
    """Wingman asks to be a friend, the player accepts, and they talk; then the player speaks in the room."""
    me = befriend_wingman(game, server, NICKNAME)
    game.shot("play/chat-friend")
    open_conversation(game, "Wingman")
    write(game, "Ready for a round?")
    game.wait_until(lambda: any("Ready for a round?" in line for line in bot(server, "wingman", "status")["heard"]),
                    "Wingman to hear it")
    bot(server, "wingman", "say", to=me, text="Always")
    game.wait_for_text("Always", below="chatBg")
    game.shot("play/chat-contact")
    if game.is_visible("contactsBtn"):
        game.tap("contactsBtn")
    open_room(game)
    wait_in_room(game, server, NICKNAME)
    write(game, "Hello, tankers")
    game.wait_for_text("Hello, tankers", below="chatBg")
    game.shot("play/chat-room")
    leave_chat(game)


def leave_chat(game):
    """The back key first takes the focus from the line being written, and then leaves the chat."""
    def left():
        if game.status().screen_name != "GarageScreen":
            game.back()
            game.advance(0.5)
        return game.status().screen_name == "GarageScreen"

    game.wait_until(left, "the garage again")
    wait_for_garage(game)


def squad_with_wingman(game, server):
    open_menu(game)
    game.tap("menuList/@Squad", force=True)
    game.wait_for("squadInvitesList/@Wingman")
    game.shot("play/squad-invite")
    game.tap("squadInvitesList/@Wingman")
    game.wait_for("squadDialog")
    game.wait_until(lambda: game.is_visible("Teammate/PlayerName") and game.text("Teammate/PlayerName") == "Wingman",
                    "Wingman in the squad")
    assert game.text("Player/PlayerName") == NICKNAME
    game.shot("play/squad")
    # He leaves it again from the chat.
    open_chat(game)
    open_conversation(game, "Wingman")
    game.wait_for_text("Leave the squad", below="squadButton")
    game.tap("squadButton")
    game.wait_for_text("Leave your squad with Wingman?")
    game.tap(":WarningDialog/OkButton")
    game.wait_for_text("Invite into a squad", below="squadButton")
    leave_chat(game)
    game.wait_gone("squadDialog")


def change_layout(game):
    """Left-handed, and the fire button moved; where it then stands in the editor."""
    open_settings(game)
    game.shot("play/settings")
    moved = go_left_handed_and_move_the_fire_button(game)
    game.shot("play/settings-controls")
    game.back()
    game.wait_gone("PlayerOptionsDialog")
    return moved


def battle_with_layout(game, server, moved):
    """The next battle has the fire button where it was left; the player leaves it through the menu."""
    to_battle(game, server)
    button = game.find("HUDLayer/rightShoot")
    assert (button.x, button.y) == moved, "the fire button where it was left"
    game.shot("play/battle-layout")
    arena = report(server)["arena"]
    game.back()
    game.tap("GameMenuUI/exitButton")
    game.wait_for_text("Leave the battle?")
    game.tap("OkButton")
    game.wait_until(lambda: game.status().screen_name in ("GarageScreen", "BattleResultsScreen"), "out of the battle")
    if game.status().screen_name == "BattleResultsScreen":
        game.back()
    wait_for_garage(game)
    return arena


def log_out_and_replay(game, arena):
    open_menu(game)
    game.tap("logoutButton")
    game.wait_for_screen("LoginScreen")
    # Players have no button for the replays: the developers' list finds what the server recorded.
    game.call("replays", list="all")
    game.wait_for("replaysDialog")
    game.tap(f"replaysList/{arena}_noFPS")
    game.tap("okButton")
    game.wait_for_screen("BattleScreen")
    game.shot("play/replay")
    game.wait_for_screen("ReplayResultsScreen")
    game.shot("play/replay-results")
    game.tap("CloseButton")
    game.wait_for_screen("LoginScreen")


def log_in_again(game, server):
    """The same account, as it was left: its balance, its new vehicle and its layout."""
    submit_login(game, EMAIL, PASSWORD)
    wait_for_account(game, NICKNAME)
    wait_for_garage(game)
    game.wait_for_text(NICKNAME, below="header")
    header_shows(game, server)
    game.wait_for("voduvList/list/@Plover")
    open_settings(game)
    assert game.text("Layout/spinnerText") == "Left-handed"
    game.shot("play/back-in")
    game.back()
    game.wait_gone("PlayerOptionsDialog")


def test_a_new_player_plays_the_whole_game(start_server, start_game, device):
    server = start_server(queue_seconds=1)
    game = start_game(server=server)
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")

    register(game)
    game.shot("play/nation")
    train(game, server)
    wait_for_garage(game)
    game.wait_for_text(NICKNAME, below="header")
    game.shot("play/garage-first")
    first_lesson(game, server)
    dismiss_hints(game)
    game.shot("play/garage")
    load_shells(game, server)
    dismiss_hints(game)

    win(game, server)
    dismiss_hints(game)
    lose(game, server)
    dismiss_hints(game)

    research_and_buy_vehicle(game, server)
    train_crew(game, server)
    visit_shop(game)
    visit_quests(game)
    visit_news(game)
    visit_profile(game, battles=2)
    befriend_and_talk(game, server)
    squad_with_wingman(game, server)
    moved = change_layout(game)
    arena = battle_with_layout(game, server, moved)
    log_out_and_replay(game, arena)
    log_in_again(game, server)
