"""The quests screen's first page: the three slots, and the news played one kind at a time."""
from harness.garage import enter_garage, wait_until_idle
from harness.program import PATIENCE

CARDS = "Content/Quests"
# A frame of a gesture, the shortest the game runs.
SHORT_FRAME = 0.016
# How long each card's fire waits for the one before it.
STAGGER = 1 / 3


def card(game, slot):
    return f"{CARDS}/Quest{slot}"


def open_quests(game):
    game.tap("questsButton", force=True)
    game.wait_for_screen("QuestsScreen")
    wait_until_idle(game)


def settle(game, server, credits):
    """Until the server's changes so far have reached the game: they arrive in order, the money last."""
    server.call("player", credits=credits)
    game.wait_for_text(f"{credits:,}".replace(",", " "), below="header")


def test_the_cards_show_names_progress_and_completion(game, server, device):
    enter_garage(game)
    server.call("quest", slot=0, id="long_march")
    server.call("quest_counters", slot=0, counters={"xp": 450})
    server.call("quest", slot=1, id="plain_sailing")
    server.call("quest", slot=2, id="grand_tour")
    server.call("quest_counters", slot=2, counters={"distance": 30_000_000})
    settle(game, server, 200_001)
    open_quests(game)
    game.wait_until(lambda: "30 000 000 / 40 000 000" in game.texts(card(game, 2)), "the news played")
    assert game.text(f"{card(game, 0)}/Title") == "Long March"
    assert game.text(f"{card(game, 0)}/Progress/Value") == "450 / 1 500"
    assert game.text(f"{card(game, 0)}/Clip/Content/Reward/Text") == "25 000"
    assert game.text(f"{card(game, 1)}/Clip/Content/Reward/Text") == "10 000"
    # Picture type 0 and 18 have none.
    assert game.find_all(f"{card(game, 2)}/Clip/Content/Image/QuestImage", hidden=True) == []
    assert game.find_all(f"{card(game, 0)}/Clip/Content/Image/QuestImage", hidden=True) != []
    assert not game.is_visible(f"{card(game, 0)}/Status")
    game.shot("quests/home")

    server.call("quest_counters", slot=0, counters={"xp": 1500, "bonusCount": 1})
    game.wait_until(lambda: game.is_visible(f"{card(game, 0)}/Status"), "the badge")
    assert game.find(f"{card(game, 0)}/Status").frame == 1
    game.shot("quests/home-completed")

    game.back()
    game.wait_for_screen("GarageScreen")
    settle(game, server, 200_002)
    assert not game.is_visible("questsButton/Indicator") or game.text("questsButton/Indicator") == ""


def test_progress_plays_first_then_the_new_cards_burn_in_one_after_the_other(game, server, device):
    enter_garage(game)
    open_quests(game)
    game.wait_until(lambda: game.is_visible(f"{card(game, 2)}/Title"), "the first quests played in")
    game.back()
    game.wait_for_screen("GarageScreen")
    server.call("quest", slot=0, id="school_run")
    server.call("quest", slot=1, id="veteran_eye")
    server.call("quest_counters", slot=2, counters={"spotted": 4})
    settle(game, server, 200_003)

    def fires():
        """Where the fire line of each of the first two cards stands across its card, both seen in one frame; None
        for a card that does not burn."""
        shown = {control.path: control for root in game.tree(CARDS) for control in root.walk()}
        lines = [next((line for path, line in shown.items() if f"/Quest{slot}/" in path and path.endswith(
            "/Clip/ContentAnimationHolder/ContentDisappear/FireLine")), None) for slot in (0, 1)]
        return [line and line.x - shown[next(path for path in shown if path.endswith(f"/Quest{slot}"))].x
                for slot, line in enumerate(lines)]

    # From the tap on, each look runs a short frame and sees both cards in one frame, dated by the game's clock when
    # that frame began. The game is held meanwhile, so that the frames between two looks are only the one the journey
    # runs, however slow the wall.
    looks, progress, pictured = [], [], []
    with game.held():
        game.tap("questsButton", force=True)
        begun = game.status().seconds
        while True:
            game.advance(SHORT_FRAME)
            now = fires()
            looks.append((game.seconds, now))
            if any(place is not None for place in now):
                if not progress:
                    progress.append("4 / 8" in game.texts(card(game, 2)))
                waiting = next((second for _, (_, second) in looks if second is not None), None)
                if not pictured and now[1] is not None and now[1] > waiting:
                    pictured.append(game.shot("quests/home-burning", settle=0))
            elif progress:
                break
            assert looks[-1][0] - begun < 2 * PATIENCE, f"the fires to pass: {looks}"
        game.wait_for_screen("QuestsScreen")
    assert progress == [True], "the progress came first"

    # Both lines wait at one place across their cards, and pass the middle of the card alike once they start.
    start = min(place for _, now in looks for place in now if place is not None)
    middle = start + game.find(card(game, 0)).width / 2

    def crossing(slot):
        """The span of the game's clock in which the card's fire line passed the middle of its card: after the frame
        of the last look that saw it short of there, and by that of the first that saw it past."""
        short = [seconds for seconds, now in looks if now[slot] is not None and now[slot] < middle]
        past = [seconds for seconds, now in looks if now[slot] is not None and now[slot] >= middle]
        assert short and past, f"card {slot} seen on both sides of its middle: {looks}"
        return short[-1], past[0]

    def lag(slot):
        """The most by which the card's fire may have started late: the game starts it in the frame after its wait
        ends, which ran between two looks after the last one that saw the line wait (or after the tap, where the
        screen was still coming in as it waited) and by the first that saw it move."""
        moved = next(index for index, (_, now) in enumerate(looks) if now[slot] is not None and now[slot] > start)
        waited = [index for index in range(moved) if looks[index][1][slot] == start]
        since = max(waited[-1], 1) if waited else 1
        return max(looks[index][0] - looks[index - 1][0] for index in range(since, moved + 1))

    # The second card's fire starts a third of a second after the first's, give or take the frames in which each
    # started; frames too long to tell that make no measure.
    first, second = crossing(0), crossing(1)
    shortest, longest = second[0] - first[1], second[1] - first[0]
    late = lag(0), lag(1)
    assert longest - shortest + sum(late) < STAGGER / 2, f"frames too long for a measure: {(shortest, longest, late)}"
    assert STAGGER - late[0] < longest and shortest < STAGGER + late[1], (shortest, longest, late)
    assert game.sounds().count("gui/menu/quests_refresh") >= 2
    assert game.text(f"{card(game, 0)}/Title") == "School Run" and game.is_visible(f"{card(game, 0)}/Title")
    assert game.text(f"{card(game, 1)}/Title") == "Veteran Eye" and game.is_visible(f"{card(game, 1)}/Clip/Content")
    game.shot("quests/home-renewed")
