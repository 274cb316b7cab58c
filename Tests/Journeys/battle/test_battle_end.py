"""A random battle's end, by its time or by a base's capture: the battle shows how it ended, and says so, before its
results take the player out of it."""
import pytest

from harness.battle import enter_battle, report
from harness.server import ServerError

BATTLE = 3
# Long enough to load into, short enough to wait out.
BATTLE_SECONDS = 12
# How long the end shows before the results.
END_HOLD_SECONDS = 3


def shown_text(game, path):
    return game.text(path) if game.is_visible(path) else None


def clock_seconds(game):
    """What the battle's clock reads, in seconds."""
    minutes, seconds = game.find("UIBattleTimer").text.split(":")
    return int(minutes) * 60 + int(seconds)


def left_or_later_than(game, server, seconds):
    """Whether the server's clock of the battle has passed `seconds`, or the game has left the battle."""
    try:
        return report(server)["seconds"] >= seconds
    except ServerError:
        # The battle is over for the server: the game is on its way out.
        return game.status().screen_name != "BattleScreen"


def run_out_of_time(game, server, me):
    game.wait_until(lambda: report(server)["period"] > BATTLE, "the battle's time to run out",
                    timeout=3 * BATTLE_SECONDS)


def capture_the_enemy_base(game, server, me):
    server.call("arena_base", team=3 - me["team"], points=99)
    game.wait_until(lambda: shown_text(game, "enemyBase/points") == "99", "the enemy's base nearly taken")
    server.call("arena_base", team=3 - me["team"], points=100)


@pytest.mark.parametrize("end, last_state", [
    (run_out_of_time, None),
    (capture_the_enemy_base, lambda game: shown_text(game, "enemyBase/points") == "100"),
], ids=["by-time", "by-capture"])
def test_the_battle_shows_its_end_and_says_it_is_finished_before_its_results(game, server, device, end, last_state):
    enter_battle(game, server, battle=BATTLE_SECONDS)
    game.wait_gone("UIBeforeBattleCountdown")  # "Battle!" has been seen
    me = next(vehicle for vehicle in report(server)["vehicles"] if not vehicle["bot"])

    end(game, server, me)
    game.wait_for("UIBeforeBattleCountdown/@Battle finished.")
    seen = report(server)["seconds"]
    # The end stays for a while, with the state that the battle ended in, and only then do the results come.
    game.wait_until(lambda: left_or_later_than(game, server, seen + 1), "a second on the server's clock")
    assert game.status().screen_name == "BattleScreen"
    assert game.is_visible("UIBeforeBattleCountdown/@Battle finished.")
    assert not last_state or last_state(game), "the battle's last state beside its message"
    # The clock tells what is left of the hold, not a time that reads as more battle to come.
    assert clock_seconds(game) <= END_HOLD_SECONDS, game.find("UIBattleTimer").text
    game.shot(f"battle/end-{end.__name__}", settle=0)
    game.wait_for_screen("BattleResultsScreen")
