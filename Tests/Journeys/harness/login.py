"""From a game that has just been started to an account, the way a player goes."""
import re

RED_PING_MS = 300


def wait_for_first_screen(game):
    """Skips the splash video, and waits until the player has a say."""
    def settled():
        status = game.status()
        if status.screen == "VideoSplashScreen":
            game.call("tap", at=(status.size[0] / 2, status.size[1] / 2), force=True)
        return not status.switching and status.screen in ("ChangeRegionScreen", "IntroScreen", "EntryScreen", "LoginScreen")

    game.wait_until(settled, "the first screen")


def open_intro(game):
    """Gets a first start past the choice of a region. A later start is left at its first screen."""
    wait_for_first_screen(game)
    if game.screen == "ChangeRegionScreen":
        game.tap("RegionsList/North America")
        game.wait_for_screen("IntroScreen")


def tap_to_play(game):
    """From the first screen to the choice of a vehicle for the training."""
    open_intro(game)
    game.tap("Background")
    game.wait_for_screen("TutorialVoduvScreen")


def start_tutorial(game):
    game.tap("StartBtn")
    game.wait_for_screen("TutorialQueueScreen")


def open_entry(game):
    open_intro(game)
    if game.screen == "IntroScreen":
        game.tap("EntryButton")
        game.wait_for_screen("EntryScreen")


def open_login_form(game):
    open_entry(game)
    if game.screen == "EntryScreen":
        game.tap("KVXLoginButton")
        game.wait_for_screen("LoginScreen")


def open_registration(game):
    """The portal's registration form, once it has loaded its captcha."""
    open_login_form(game)
    game.tap("KVXRegistrationButton")
    game.wait_for_screen("RegisterKVXAccountScreen")
    game.wait_gone(":FadePopup")


def fill_registration(game, email, nickname, password):
    """Fills in the registration form, the captcha's answer too, and sends it."""
    for field, text in [("LoginTextField", email), ("NameTextField", nickname), ("PasswordTextField", password)]:
        game.fill(f"{field}/TextField", text)
    game.fill("CaptchaTextField/TextField", game.server.call("captcha")["answer"])
    game.tap("RegisterButton")


def submit_login(game, login, password):
    open_login_form(game)
    for field, text in [("LoginTextField", login), ("PasswordTextField", password)]:
        if game.is_visible(f"{field}/ClearButton"):
            game.tap(f"{field}/ClearButton")
        game.tap(f"{field}/TextField")
        game.type(text, paste=True)
    game.tap("LoginButton")


def try_to_log_in(game, nickname="Rookie"):
    """Submits a sample account's login and password, and does not wait for the outcome."""
    account = game.server.account(nickname)
    submit_login(game, account["login"], account["password"])


def wait_for_account(game, nickname):
    """The server's description of the session, once the account is the player."""
    def sessions():
        return [session for session in game.server.call("sessions")["sessions"]
                if session["nickname"] == nickname and session["player"] == "Account"]

    return game.wait_until(sessions, f"{nickname} to be logged on")[0]


def log_in(game, nickname="Rookie"):
    """Logs on to a sample account and returns the game, which is then on its way to the garage."""
    try_to_log_in(game, nickname)
    wait_for_account(game, nickname)
    return game


def pings_are_shown(game):
    """Whether every region's ping has been measured. The game must log at level 0, so that a host that is slow
    enough on a busy machine to deserve its red is seen to be."""
    is_slow = any(not 0 <= float(ms) < RED_PING_MS for ms in re.findall(r"avg ping: (\S+)ms", game.log))
    return is_slow or all(ping.color[1] > 0.3 for ping in game.find_all("Ping"))
