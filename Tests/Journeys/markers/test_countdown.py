"""The box that counts the seconds down before the battle, and says when it starts."""
from harness.garage import enter_garage
from harness.program import PATIENCE

BATTLE_STARTS = "notifications/calls/voice_start_battle"
BATTLE = 3


def enter_countdown(game, server):
    # The base flag's model is not built yet, and the vehicles' definitions name no fire effects.
    game.expect_problem("base_flag")
    game.expect_error("wrong fire effect specified")
    server.call("arena", map="salt_flats", seed=7, countdown=10)
    enter_garage(game, "Veteran")
    game.tap("battleButton")
    game.wait_for_screen("BattleScreen")


def test_the_countdown_counts_to_the_battle_and_then_goes(game, server, device):
    enter_countdown(game, server)
    game.wait_for("UIBeforeBattleCountdown/number")
    game.wait_until(lambda: game.is_visible("UIBeforeBattleCountdown/number"), "the countdown")
    number = game.find("UIBeforeBattleCountdown/number")
    assert 0 <= int(number.text) <= 9, number.text
    game.advance(1)
    clock = game.find("UIBattleTimer")
    minutes, seconds = clock.text.split(":")
    assert int(minutes) == 0 and 0 <= int(seconds) <= 9, clock.text
    game.shot("markers/countdown")
    # The box's band lies over none of the team lists' rows: no living vehicle's row is dimmed. Every name in the rows
    # is white, so the brightest pixel of each is as bright as that of any other.
    picture = game.picture().convert("L")

    def dimmest(texts):
        return min(max(picture.crop((int(text.x), int(text.y), int(text.x + text.width),
                                     int(text.y + text.height))).getdata()) for text in texts)

    for name in ("playerTeamPanel", "enemyTeamPanel"):
        rows = [row for row in game.tree(f"HUDLayer/{name}")[0].children if row.type == "UITankPanel" and row.visible]
        assert len(rows) == 7, rows
        names = [dimmest([text for text in row.children if text.visible and text.text]) for row in rows]
        assert min(names) >= 0.95 * max(names), (name, names)
    assert BATTLE_STARTS not in game.sounds(), "the call waits for the battle"
    game.wait_until(lambda: not game.is_visible("UIBeforeBattleCountdown"), "the box to go as the battle starts")
    status = game.find_all("UIBeforeBattleCountdown/status", hidden=True)[-1]
    assert status.text == "Battle!", status.text
    # The box was up as the battle began, so the call was heard with it.
    assert game.sounds().count(BATTLE_STARTS) == 1, game.sounds()


def test_no_call_is_heard_when_the_battle_begins_with_the_box_gone(game, server):
    enter_countdown(game, server)
    game.wait_until(lambda: game.is_visible("UIBeforeBattleCountdown/number"), "the countdown")
    # Dead before the start, the player is shown no box when the battle begins.
    server.call("arena_vehicle", action="kill")
    game.wait_until(lambda: server.call("arena_report")["battle"]["period"] == BATTLE, "the battle to begin",
                    timeout=2 * PATIENCE)
    game.wait_until(lambda: not game.is_visible("UIBeforeBattleCountdown"), "the box to go")
    game.advance(1)
    assert BATTLE_STARTS not in game.sounds(), game.sounds()
