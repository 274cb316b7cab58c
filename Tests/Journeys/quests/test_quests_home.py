"""The quests screen's first page: the three slots, and the news played one kind at a time."""
from harness.garage import enter_garage, wait_until_idle

CARDS = "Content/Quests"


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

    open_quests(game)

    def fires():
        """Where the fire line of each of the first two cards stands across its card, both seen in one frame; None
        for a card that does not burn."""
        shown = {control.path: control for root in game.tree(CARDS) for control in root.walk()}
        lines = [next((line for path, line in shown.items() if f"/Quest{slot}/" in path and path.endswith(
            "/Clip/ContentAnimationHolder/ContentDisappear/FireLine")), None) for slot in (0, 1)]
        return [line and line.x - shown[next(path for path in shown if path.endswith(f"/Quest{slot}"))].x
                for slot, line in enumerate(lines)]

    # The fires take a second of the game's clock, which runs with the wall's between commands: each look sees both
    # cards in one frame, so that a busy machine's pause between two looks may thin out what is seen, but cannot
    # make the cards seem to burn otherwise than they do.
    seen, progress, pictured = [], [], []

    def burnt():
        now = fires()
        if any(place is not None for place in now):
            if not progress:
                progress.append("4 / 8" in game.texts(card(game, 2)))
            started = [second for _, second in seen if second is not None]
            if not pictured and now[1] is not None and started and now[1] > started[0]:
                pictured.append(game.shot("quests/home-burning", settle=0))
            seen.append(now)
        return bool(seen) and now[1] is None

    game.wait_until(burnt, "the fire to pass")
    assert progress == [True], "the progress came first"
    assert any(first is not None and second is not None and first > second for first, second in seen), \
        f"the first card burns ahead of the second: {seen}"
    second = [place for _, place in seen if place is not None]
    assert second and max(second) > second[0], f"the second card burns: {seen}"
    assert game.sounds().count("gui/menu/quests_refresh") >= 2
    assert game.text(f"{card(game, 0)}/Title") == "School Run" and game.is_visible(f"{card(game, 0)}/Title")
    assert game.text(f"{card(game, 1)}/Title") == "Veteran Eye" and game.is_visible(f"{card(game, 1)}/Clip/Content")
    game.shot("quests/home-renewed")
