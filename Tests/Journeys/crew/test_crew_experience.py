"""Crew experience: handed out to the skills, bought with free experience, moved to another skill in training."""
from harness.crew import open_crew_screen
from harness.garage import Wire, enter_garage, wait_for_garage, wait_until_idle
from harness.login import wait_for_account

FREE_XP_TO_SKILL, SET_ACTIVE_SKILL, DISTRIBUTE = 152, 153, 155
LIGHT, MEDIUM, HEAVY, AT_SPG = 0, 1, 2, 4
PATHFINDER = 2  # of the medium tanks, at level 0 for the veteran
ACQUIRE = "CrewScreen/Footer/TrainButton"
HAND_OUT = "CrewScreen/Footer/DistributeXp"
WARNING = "CrewScreen/Footer/Description"
MEDIUM_MARK = "CrewScreen/mediumTank/UndistributedIcon"



def log_in_again(game):
    """The game logs on again by itself, in a new session."""
    game.restart()
    wait_for_account(game, "Veteran")


def hand_out(game):
    game.tap(ACQUIRE)
    game.wait_for(HAND_OUT)
    game.tap(HAND_OUT)
    game.wait_gone(HAND_OUT)


def test_collected_experience_is_handed_to_the_skills_and_sent_class_by_class(game, server, device):
    enter_garage(game, "Veteran")
    for tank_class in (LIGHT, HEAVY, AT_SPG):
        server.call("crew", **{"class": tank_class, "xp": 0, "active": 0, "levels": [0, 0, 0, 0, 0]})
    server.call("crew", **{"class": MEDIUM, "xp": 2500, "active": -1, "levels": [1, 2, 0, 0, 0]})
    log_in_again(game)

    # The first garage of the session hands over to the crew screen, which opens on the distribution.
    game.wait_for_screen("CrewScreen")
    intro = game.wait_for("CrewScreen/DistributionIntroDialog")
    assert "2 500" in game.texts("CrewScreen/DistributionIntroDialog/Content")
    game.shot("crew_distribution_intro")
    game.tap("CrewScreen/DistributionIntroDialog/Footer/Button")
    game.wait_gone("CrewScreen/DistributionIntroDialog")
    game.tap("CrewScreen/pathfinder")
    assert "before you train again" in game.text(WARNING) and game.is_visible(MEDIUM_MARK)
    game.shot("crew_distribution")

    # Back from the hand-out hands out nothing.
    game.tap(ACQUIRE)
    game.wait_for(HAND_OUT)
    game.shot("crew_distribution_hand_out")
    game.tap("CrewScreen/menuButton")
    game.wait_gone(HAND_OUT)
    assert "2 500" in game.texts("CrewScreen/Title/UndistributedXP")

    # One hand-out, then all of it taken back.
    hand_out(game)
    assert "2 000" in game.texts("CrewScreen/Title/UndistributedXP")
    game.tap("CrewScreen/Footer/ResetButton")
    game.wait_for("CrewScreen/DistributionResetDialog")
    assert "2 500" in game.texts("CrewScreen/DistributionResetDialog/Content")
    game.shot("crew_distribution_reset")
    game.tap("CrewScreen/DistributionResetDialog/Footer/Button")
    game.wait_gone("CrewScreen/DistributionResetDialog")
    assert "2 500" in game.texts("CrewScreen/Title/UndistributedXP")
    assert not game.is_visible("CrewScreen/pathfinder/Level")

    wire = Wire(game)
    for _ in range(3):
        hand_out(game)
    wire.wait_for(DISTRIBUTE, count=4)
    game.wait_for("CrewScreen/DistributionFinishDialog")
    assert [command["arguments"] for command in wire.sent(DISTRIBUTE)] == [
        [0, 0, 0, 0, 0, 0, 0], [1, PATHFINDER, 0, 0, 2, 0, 0], [2, 0, 0, 0, 0, 0, 0], [4, 0, 0, 0, 0, 0, 0]]
    # Nothing waits any longer: neither the warning below nor the mark on the medium row stays.
    assert game.text(WARNING) == ""
    assert not game.is_visible(MEDIUM_MARK)
    game.shot("crew_distribution_finish")
    game.tap("CrewScreen/DistributionFinishDialog/Footer/Button")
    game.wait_gone("CrewScreen/DistributionFinishDialog")
    game.tap("CrewScreen/pathfinder")
    game.wait_for_text("50%", below="CrewScreen/SkillDescription")
    assert game.find("CrewScreen/pathfinder/Level").frame == 1
    assert server.call("crew", **{"class": MEDIUM})["crew"] == {"xp": 1000, "active": PATHFINDER,
                                                               "levels": [1, 2, 2, 0, 0]}


def test_a_refused_distribution_leaves_the_page_and_the_server_as_they_were(game, server):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": MEDIUM, "xp": 500, "active": -1, "levels": [1, 2, 0, 0, 0]})
    before = server.call("crew", **{"class": MEDIUM})["crew"]
    log_in_again(game)
    game.wait_for("CrewScreen/DistributionIntroDialog")
    game.tap("CrewScreen/DistributionIntroDialog/Footer/Button")
    game.tap("CrewScreen/pathfinder")
    wire = Wire(game)
    server.call("refuse_command", id=DISTRIBUTE)
    hand_out(game)
    wire.wait_for(DISTRIBUTE)
    wait_until_idle(game)
    assert not game.is_visible("CrewScreen/DistributionFinishDialog")
    assert len(wire.sent(DISTRIBUTE)) == 1
    assert server.call("crew", **{"class": MEDIUM})["crew"] == before
    assert game.is_visible("CrewScreen/Footer/ResetButton")

    # Back again in the same session, with the experience still waiting: the distribution, without its intro.
    game.tap("CrewScreen/menuButton")
    wait_for_garage(game)
    open_crew_screen(game, "Bustard")
    game.wait_for("CrewScreen/Title/UndistributedXP")
    assert not game.is_visible("CrewScreen/DistributionIntroDialog")


def test_free_experience_buys_crew_experience_for_the_skill_in_training(game, server, device):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": HEAVY, "xp": 997, "active": 0, "levels": [2, 0, 0, 0, 0]})
    open_crew_screen(game, "Bustard")
    game.tap("CrewScreen/Footer/ForceTrainButton")
    free, crew = "CrewScreen/FreeXpPanel/TextField", "CrewScreen/CrewXpPanel/TextField"
    game.wait_for(free)

    game.fill(crew, "12")
    game.key("Return")
    game.wait_until(lambda: game.text(free) == "3", "the free experience that buys 12")
    assert game.text(crew) == "12"

    wire = Wire(game)
    server.call("refuse_command", id=FREE_XP_TO_SKILL)
    game.fill(free, "99999")
    game.key("Return")
    game.wait_until(lambda: game.text(free) == "201", "the most that the level needs")
    assert game.text(crew) == "1 005"
    assert "12 279" in game.texts("CrewScreen/Footer/Balance") and "1 005" in game.texts("CrewScreen/Footer/Balance")
    # The rate reads as an equation: one free experience on the left, the crew experience it buys on the right.
    rate_line = game.tree("CrewScreen/exchangeRateContainer")[0]
    parts = sorted((part for part in rate_line.walk() if not part.children), key=lambda part: part.x)
    assert [part.text or part.name for part in parts] == ["Rate: 1", "FreeXpIcon", "=", "5", "icon"]
    game.shot("crew_exchange")
    game.tap("CrewScreen/Footer/ConvertButton")
    wire.wait_for(FREE_XP_TO_SKILL)
    wait_until_idle(game)
    assert game.text(free) == "201"

    game.tap("CrewScreen/Footer/ConvertButton")
    wire.wait_for(FREE_XP_TO_SKILL, count=2)
    assert wire.sent(FREE_XP_TO_SKILL)[1]["arguments"] == [201, HEAVY, 0]
    game.wait_for("CrewScreen/Footer/ForceTrainButton")
    game.wait_until(lambda: game.find("CrewScreen/repair/Level").frame == 2, "level 3")


def test_collected_experience_moves_to_another_skill_after_a_preview(game, server, device):
    enter_garage(game, "Veteran")
    bracing = 1
    server.call("crew", **{"class": HEAVY, "xp": 1500, "active": 2, "levels": [0, 2, 0, 0, 0]})
    open_crew_screen(game, "Bustard")
    game.tap("CrewScreen/bracing")
    game.tap("CrewScreen/Footer/TrainButton")
    game.wait_for("CrewScreen/ConvertButton")
    assert "0 / 500" in game.texts("CrewScreen/CurrentSkill")
    assert "1 500 / 2 000" in game.texts("CrewScreen/NewSkill") and "75%" in game.texts("CrewScreen/NewSkill")
    game.shot("crew_active_skill_change")

    wire = Wire(game)
    server.call("refuse_command", id=SET_ACTIVE_SKILL)
    game.tap("CrewScreen/ConvertButton")
    wire.wait_for(SET_ACTIVE_SKILL)
    wait_until_idle(game)
    assert game.is_visible("CrewScreen/ConvertButton")

    game.tap("CrewScreen/ConvertButton")
    wire.wait_for(SET_ACTIVE_SKILL, count=2)
    assert wire.sent(SET_ACTIVE_SKILL)[1]["arguments"] == [HEAVY, bracing, 0]
    game.wait_for("CrewScreen/Footer/ForceTrainButton")
    game.wait_for_text("75%", below="CrewScreen/SkillDescription")
    assert "crew_skill_changed" in [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")]

    # With nothing collected, another skill goes into training at once.
    server.call("crew", **{"class": HEAVY, "xp": 0})
    game.wait_for_text("0%", below="CrewScreen/SkillDescription")
    game.tap("CrewScreen/safeStowage")
    game.tap("CrewScreen/Footer/TrainButton")
    wire.wait_for(SET_ACTIVE_SKILL, count=3)
    assert wire.sent(SET_ACTIVE_SKILL)[2]["arguments"] == [HEAVY, 2, 0]
    game.wait_for("CrewScreen/Footer/ForceTrainButton")


def test_in_arabic_the_skill_summaries_fill_from_the_right(start_game, server, device):
    game = enter_garage(start_game(locale="ar"), "Veteran")
    server.call("crew", **{"class": HEAVY, "xp": 1500, "active": 2, "levels": [0, 2, 0, 0, 0]})
    open_crew_screen(game, "Bustard")
    game.shot("crew_skills_ar")
    game.tap("CrewScreen/bracing")
    game.tap("CrewScreen/Footer/TrainButton")
    game.wait_for("CrewScreen/ConvertButton")
    for card in ("CrewScreen/CurrentSkill", "CrewScreen/NewSkill"):
        name, figures = game.find(f"{card}/Info/Name"), game.find(f"{card}/Info/NumberProgress")
        assert figures.x + figures.width <= name.x
    game.shot("crew_active_skill_change_ar")
