"""Where the settings live: files on the device, and two sections that the server keeps for the account."""
import pytest

from harness.garage import wait_for_garage
from harness.login import log_in, wait_for_first_screen

SECTION_OF_DEVICE = {"tablet": "Tablet", "phone": "Phone"}


def sections(game):
    login = game.server.account("Rookie")["login"]
    return game.server.call("player", login=login)["player"]["options"]


def wait_for_sections(game, device="tablet"):
    names = {SECTION_OF_DEVICE[device], "__formfacindep"}
    return game.wait_until(lambda: set(sections(game)) == names and sections(game), f"the sections {names}")


def test_a_new_account_is_given_both_sections_as_texts(game, device):
    log_in(game)
    kept = wait_for_sections(game, device)

    assert kept["__formfacindep"] == {"PushNotificationsMode": "PUSH_ALL"}
    own = kept[SECTION_OF_DEVICE[device]]
    assert own["LeftShootButton"] == ("true" if device == "tablet" else "false")
    assert own["Sensitivity"] == "1.000000" and own["EnemyAlternate"] == "-1" and own["Layout"] == "LAYOUT_RIGHT_HANDED"
    # The arrangement of the battle controls is that of this screen, each control measured from its own edge.
    assert own["Layout Customized"] == "false"
    assert float(own["joypad_X"]) > 0 and float(own["rightShoot_X"]) > 0
    assert "SoundVolume" not in own, "the volume stays on the device"


@pytest.mark.parametrize("refusal", [-5, -1])
def test_a_section_refused_as_too_early_comes_again_and_any_other_refusal_drops_it(start_game, server, refusal):
    server.call("refuse_options", result=refusal)
    game = log_in(start_game(log_level=0))
    game.wait_for_log(f"OnClientOptionsSave({refusal}, [SCRIPTED])")
    if refusal == -5:
        wait_for_sections(game)
        return

    game.advance(3)
    assert sections(game) == {}, "the refused section was sent again, or the one behind it went"
    game.restart()
    wait_for_garage(game)
    wait_for_sections(game)


def test_the_first_start_writes_the_option_files_and_a_cut_one_does_not_stop_the_next(game):
    wait_for_first_screen(game)
    written = {"optionsDevice.bin", "optionsGlobal.bin", "Options.archive"}
    assert written <= {file.name for file in game.documents.iterdir()}

    game.quit()
    for name in ["optionsDevice.bin", "Options.archive"]:
        cut = game.documents / name
        cut.write_bytes(cut.read_bytes()[: cut.stat().st_size // 2])
    game.start()
    wait_for_first_screen(game)
    assert written <= {file.name for file in game.documents.iterdir()}
