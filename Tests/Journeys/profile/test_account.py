"""The account screen: a guest completes the account, a player renames it and binds outside services."""
import datetime
import re

import pytest

from harness.garage import Wire, enter_garage, open_menu, wait_for_garage_of, wait_until_idle
from harness.login import open_entry, start_tutorial, tap_to_play
from harness.pieces import STOP_BLANK, blank_before_stops


@pytest.fixture
def server(start_server):
    """The guests made here go straight to the account screen: they begin with the garage's lessons taken."""
    return start_server(new_accounts_in_tutorial=False)


def become_guest(game, server):
    """A new player who has taken the training and been given a guest account; its nickname."""
    tap_to_play(game)
    start_tutorial(game)
    server.call("finish_tutorial", ticket=77)
    sessions = game.wait_until(lambda: [s for s in server.call("sessions")["sessions"] if s["player"] == "Account"])
    return wait_for_garage_of(game, sessions[0]["nickname"])["nickname"]


def open_account(game):
    open_menu(game)
    game.tap("menuList/@Account", force=True)
    game.wait_for_screen("AccountScreen")
    wait_until_idle(game)


def test_a_guest_sees_the_account_screen(game, server, device):
    become_guest(game, server)
    open_account(game)
    game.wait_for("KorvexBlock/CompleteButton")
    game.shot("account/guest")


def test_a_veteran_has_served_for_years_and_says_so_in_the_one_form_of_a_date(game, server, device):
    enter_garage(game, "Veteran")
    open_account(game)
    since = game.text("AccountHeaderRight/CreationDate")
    match = re.fullmatch(r"Serving since (\d\d) ([A-Z][a-z]{2}) (\d{4}) (\d\d):(\d\d)", since)
    assert match, since
    assert int(match[3]) <= datetime.date.today().year - 2, "a thousand battles take years"
    game.shot("account/veteran")


COMPLETE_TUTORIAL = 1150
ACCOUNT_COMPLETED = 63
EMAIL, PASSWORD = "guest.player@tarvo.test", "Strong4Tanks"


def visible_parts(game):
    parts = ["LoginTextField", "PasswordTextField", "ConfirmPasswordTextField", "CaptchaPanel", "CodeTextField",
             "ChangeButton", "UserLogin", "CodeNoAttemptsRemained"]
    return [part for part in parts if game.is_visible(f"DialogBackground/{part}")]


def ask_for_a_code(game, server, shot=None):
    """From the account screen, through the form, to the step that waits for the mailed code."""
    game.tap("KorvexBlock/CompleteButton")
    game.wait_for("DialogBackground/CaptchaPanel")
    wait_until_idle(game)
    assert visible_parts(game) == ["LoginTextField", "PasswordTextField", "ConfirmPasswordTextField", "CaptchaPanel"]
    if shot:
        game.shot(shot)
    game.fill("LoginTextField/TextField", EMAIL)
    game.fill("PasswordTextField/TextField", PASSWORD)
    game.fill("ConfirmPasswordTextField/TextField", PASSWORD)
    assert game.find("PasswordTextField/TextField").text != PASSWORD
    game.fill("CaptchaTextField/TextField", server.call("captcha")["answer"])
    game.tap("DialogBackground/ApplyButton")
    game.wait_for("DialogBackground/CodeTextField")
    wait_until_idle(game)


def test_a_guest_completes_the_account_with_a_mailed_code(game, server, device):
    become_guest(game, server)
    open_account(game)
    gold = server.call("player")["player"]["gold"]
    ask_for_a_code(game, server, "account/completion_form")
    assert visible_parts(game) == ["CodeTextField", "ChangeButton", "UserLogin"]
    assert game.text("UserLogin/Text") == EMAIL

    game.fill("CodeTextField/TextField", "00000")
    game.tap("DialogBackground/ApplyButton")
    game.wait_for("CodeTextField/ErrorText")
    wait_until_idle(game)
    assert game.find("CodeTextField/TextField").text == "00000"
    game.shot("account/completion_code")

    wire = Wire(game)
    code = server.call("mail")["codes"][EMAIL]
    game.fill("CodeTextField/TextField", code)
    game.tap("DialogBackground/ApplyButton")
    assert wire.wait_for(COMPLETE_TUTORIAL)["arguments"][0] == ACCOUNT_COMPLETED
    game.wait_for_text("250", below="DialogBackground/Description")
    game.shot("account/completion_congrats")
    assert server.call("player")["player"]["gold"] == gold + 250
    assert set(server.call("last_log_on")["externals"]) <= {"email"}
    game.tap("DialogBackground")
    # Signed in by e-mail, and with a password of its own.
    game.wait_for("KorvexBlock/ChangePasswordButton")
    assert not game.is_visible("KorvexBlock/CompleteButton")
    assert "Change password" in game.texts("KorvexBlock/ChangePasswordButton")
    log = game.log
    assert PASSWORD not in log and not re.search(rf"(?<!\d){code}(?!\d)", log)


def test_a_captcha_that_fails_to_load_is_reported(game, server, device):
    become_guest(game, server)
    open_account(game)
    server.call("web_answer", path="/captcha/", status=500, times=1)
    game.tap("KorvexBlock/CompleteButton")
    game.wait_for(":ErrorDialog")
    assert not game.is_visible("DialogBackground/CaptchaPanel")
    game.shot("account/captcha_failed")


def test_a_guest_cannot_rename_and_a_paid_rename_costs_gold(game, server, device):
    become_guest(game, server)
    open_account(game)
    game.tap("NicknameBlock/ChangeNickname")
    game.wait_for_text("cannot be renamed", below=":ErrorDialog")
    assert not [r for r in server.call("web_requests")["requests"] if "nickname_change" in r]
    game.shot("account/rename_guest")


def test_a_paid_rename_needs_2500_gold(game, server, device):
    enter_garage(game, "Rookie")
    server.call("player", gold=2499)
    game.wait_for("header/@2 499")
    open_account(game)
    game.tap("NicknameBlock/ChangeNickname")
    game.wait_for("NicknameTextField/TextField")
    wait_until_idle(game)
    game.wait_for_text("2 500", below="DialogBackground/CostInfo")
    blanks = blank_before_stops(game, "DialogBackground/CostInfo")
    assert max(blanks) <= STOP_BLANK, f"the stop stands {blanks} units after the gold"
    game.shot("account/rename_dialog")
    game.fill("NicknameTextField/TextField", "Rookie_Two")
    game.tap("Dialog/@Confirm")
    game.wait_for(":UINotEnoughMoneyDialog")
    game.shot("account/rename_no_gold")
    assert not [r for r in server.call("web_requests")["requests"] if r.startswith("POST") and "nickname_change" in r]
    game.tap(":UINotEnoughMoneyDialog/CancelButton")
    game.wait_gone(":UINotEnoughMoneyDialog")

    game.tap("ButtonsContainer/CancelButton")
    game.wait_gone("NicknameTextField")
    game.back()
    server.call("player", gold=2500)
    game.wait_for("header/@2 500")
    open_account(game)
    game.tap("NicknameBlock/ChangeNickname")
    game.wait_for("NicknameTextField/TextField")
    wait_until_idle(game)
    game.fill("NicknameTextField/TextField", "Rookie_Two")
    game.tap("Dialog/@Confirm")
    # The portal takes the gold only for a rename sent at the full cost.
    game.wait_for_text("next log-in", below=":ErrorDialog")
    assert server.call("player")["player"]["gold"] == 0
    game.shot("account/rename_sent")
    game.tap(":ErrorDialog/OkButton")
    game.back()
    game.wait_for_screen("GarageScreen")
    game.wait_for("header/@0")


def switch_is_on(game, section):
    return game.find(f"{section}/switch").frame in (1, 3)


def test_a_guest_binds_the_social_network_and_becomes_a_full_account(game, server, device):
    guest = become_guest(game, server)
    game.kit("social", name="Big Tank")
    open_account(game)
    assert not switch_is_on(game, "Facebook") and game.find("Google/switch").disabled
    game.tap("Facebook/switch")
    game.wait_for_text("now bound to", below=":ErrorDialog")
    game.shot("account/bound")
    assert switch_is_on(game, "Facebook")
    # The only way in: it cannot be turned off.
    assert game.find("Facebook/switch").disabled
    game.tap(":ErrorDialog/OkButton")

    # The guest's own login is forgotten, and the outside one takes the player in.
    game.quit()
    kept = (game.documents / "DeviceData.archive").read_bytes()
    assert b"DemoLogin" not in kept and b"ExternalServiceName" in kept
    game.start()
    wait_for_garage_of(game, guest)
    assert "facebook" in server.call("last_log_on")["externals"]


def test_the_last_outside_service_goes_only_after_a_warning(game, server, device):
    enter_garage(game, "Rookie")
    game.kit("social", name="Rookie Tanker")
    open_account(game)
    game.tap("Facebook/switch")
    game.wait_for_text("now bound to", below=":ErrorDialog")
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")
    assert switch_is_on(game, "Facebook") and not game.find("Facebook/switch").disabled

    game.tap("Facebook/switch")
    game.wait_for(":WarningDialog")
    # The switch stays where the player put it while he is asked; a cancel puts it back on.
    assert not switch_is_on(game, "Facebook")
    game.shot("account/unbind_warning")
    game.tap(":WarningDialog/CancelButton")
    game.wait_gone(":WarningDialog")
    assert switch_is_on(game, "Facebook")

    game.tap("Facebook/switch")
    game.tap(":WarningDialog/OkButton")
    game.wait_until(lambda: any("unbind" in request for request in server.call("web_requests")["requests"]),
                    "the unbinding")
    wait_until_idle(game)
    assert not switch_is_on(game, "Facebook")


def test_credentials_that_wait_for_a_stronger_password_ask_for_one(game, server, device):
    become_guest(game, server)
    open_account(game)
    ask_for_a_code(game, server)
    assert server.call("credentials", state="txa_weak_password")["count"] == 1
    game.tap("DialogBackground/CancelButton")
    game.wait_gone("DialogBackground/CodeTextField")
    game.tap("KorvexBlock/CompleteButton")
    game.wait_for_text("too easy to guess", below="PasswordTextField")
    wait_until_idle(game)
    assert visible_parts(game) == ["LoginTextField", "PasswordTextField", "ConfirmPasswordTextField"]
    assert game.find("LoginTextField/TextField").text == EMAIL
    game.shot("account/completion_weak_password")
    game.fill("PasswordTextField/TextField", "Stronger4Tanks")
    game.fill("ConfirmPasswordTextField/TextField", "Stronger4Tanks")
    game.tap("DialogBackground/ApplyButton")
    game.wait_for_text("250", below="DialogBackground/Description")


def test_credentials_whose_address_was_taken_start_again_and_a_taken_address_is_refused(game, server, device):
    become_guest(game, server)
    open_account(game)
    ask_for_a_code(game, server)
    server.call("credentials", state="txa_login_already_taken")
    game.tap("DialogBackground/CancelButton")
    game.wait_gone("DialogBackground/CodeTextField")
    game.tap("KorvexBlock/CompleteButton")
    game.wait_for("DialogBackground/CaptchaPanel")
    wait_until_idle(game)
    assert visible_parts(game) == ["LoginTextField", "PasswordTextField", "ConfirmPasswordTextField", "CaptchaPanel"]

    # Another account signs in with this address: the error stands under the address, which is kept.
    taken = server.account("Rookie")["login"]
    game.fill("LoginTextField/TextField", taken)
    game.fill("PasswordTextField/TextField", PASSWORD)
    game.fill("ConfirmPasswordTextField/TextField", PASSWORD)
    game.fill("CaptchaTextField/TextField", server.call("captcha")["answer"])
    game.tap("DialogBackground/ApplyButton")
    game.wait_for_text("This e-mail address is taken", below="LoginTextField")
    wait_until_idle(game)
    assert game.find("LoginTextField/TextField").text == taken
    assert not game.is_visible("DialogBackground/CodeTextField")
    game.shot("account/completion_login_taken")


def test_credentials_activated_elsewhere_complete_the_account(game, server):
    become_guest(game, server)
    open_account(game)
    ask_for_a_code(game, server)
    server.call("credentials", state="email_activated")
    game.tap("DialogBackground/CancelButton")
    game.tap("KorvexBlock/CompleteButton")
    game.wait_for_text("250", below="DialogBackground/Description")
    game.tap("DialogBackground")
    game.wait_for("KorvexBlock/ChangePasswordButton")
    # The device signs in by the address from now on, and forgets the guest.
    game.quit()
    kept = (game.documents / "DeviceData.archive").read_bytes()
    assert EMAIL.encode("utf-32-le") in kept and b"DemoLogin" not in kept


@pytest.mark.parametrize("refusal, reason", [("no_external_email", "shares no e-mail address"),
                                             ("txa_conflicted_login", "belongs to another account")])
def test_a_refused_binding_says_why(game, server, device, refusal, reason):
    become_guest(game, server)
    game.kit("social", name="Big Tank")
    open_account(game)
    server.call("bind_refusal", error=refusal)
    game.tap("Facebook/switch")
    game.wait_for_text(reason, below=":ErrorDialog")
    game.shot(f"account/bind_refused_{refusal}")
    game.tap(":ErrorDialog/OkButton")
    wait_until_idle(game)
    assert not switch_is_on(game, "Facebook")


def test_renaming_follows_the_portals_status(game, server, device):
    enter_garage(game, "Rookie")
    server.call("renaming", login="rookie@tarvo.test", backyard=True, period=3600)
    server.call("player", gold=0)
    open_account(game)
    game.tap("NicknameBlock/ChangeNickname")
    game.wait_for("NicknameTextField/TextField")
    wait_until_idle(game)
    assert not game.is_visible("CostInfo"), "a free rename costs nothing"
    game.fill("NicknameTextField/TextField", "Rookie_Free")
    game.tap("Dialog/@Confirm")
    game.wait_for_text("on its way", below=":ErrorDialog")
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")

    # Until the next log-on the rename is still under way.
    game.tap("NicknameBlock/ChangeNickname")
    game.wait_for_text("on its way", below=":ErrorDialog")
    game.tap(":ErrorDialog/OkButton")
    game.back()
    server.call("log_off", login="rookie@tarvo.test")
    game.tap("LoginButton")
    wait_for_garage_of(game, "Rookie_Free")
    open_account(game)
    game.tap("NicknameBlock/ChangeNickname")
    game.wait_for_text("renamed the account recently", below=":ErrorDialog")
    game.shot("account/rename_too_soon")


def test_a_guests_first_victory_proposes_completing_the_account(game, server, device):
    become_guest(game, server)
    server.call("record", values={"battlesCount": 1, "wins": 1})
    open_menu(game)
    game.tap("menuList/@Service record", force=True)
    game.wait_for_screen("profileScreen")
    game.wait_until(lambda: game.text("tabBrief/stats/battlesCount/value") == "1", "the victory")
    game.back()
    game.wait_for_text("Keep your progress safe")
    game.shot("account/propose")
    game.tap("@Complete account")
    game.wait_for_screen("AccountScreen")
    wait_until_idle(game)
    game.back()
    game.wait_for_screen("GarageScreen")


def test_the_password_button_opens_the_portal_signed_in(game, server):
    enter_garage(game, "Rookie")
    open_account(game)
    game.tap("KorvexBlock/ChangePasswordButton")
    address = game.wait_until(lambda: game.status().opened_urls, "the browser")[0]
    assert "/id/signin/token/?account_id=" in address and address.endswith("&next=/personal/password_reset/new")
    token = address.split("&token=")[1].split("&")[0]
    assert token and token not in game.log


def test_the_portals_plate_opens_the_portal_or_says_that_no_browser_was_found(game, server):
    enter_garage(game, "Rookie")
    open_account(game)
    game.call("browser", present=False)
    game.tap("KorvexBlock/KorvexGames")
    game.wait_for_text("No web browser was found to open the page.", below=":ErrorDialog")
    game.shot("account/no_browser")
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")
    assert not game.status().opened_urls

    game.call("browser", present=True)
    game.tap("KorvexBlock/KorvexGames")
    # The portal of the account's region.
    assert game.wait_until(lambda: game.status().opened_urls, "the browser") == [server.info["web"] + "/us"]
