"""The crew screen of the selected vehicle: its training page and its skills page."""
from harness.garage import Wire, enter_garage, select_vehicle, wait_until_idle

SCHOOLS = "CrewScreen/Train/SchoolType"


def open_crew_screen(game, vehicle):
    select_vehicle(game, vehicle)
    game.tap("crewButton")
    game.wait_for_screen("CrewScreen")
    wait_until_idle(game)


def test_the_training_page_offers_the_schools_above_the_crews_mastery(game, server):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "heavyTank", "mastery": {"Crucible": 54}})
    open_crew_screen(game, "Crucible")
    offered = [cell for cell in game.find_all(f"{SCHOOLS}/School")]
    assert len(offered) == 2
    first, second = offered
    container = game.find(SCHOOLS)
    gap = first.x - container.x
    assert abs((second.x - (first.x + first.width)) - gap) <= 1
    assert abs((container.x + container.width - (second.x + second.width)) - gap) <= 1
    assert "24 000" in game.texts(SCHOOLS) and "240" in game.texts(SCHOOLS)
    game.wait_for_text("24 000", below="CrewScreen/Footer/SchoolPrice")
    game.shot("crew_mastery")

    wire = Wire(game)
    game.tap("CrewScreen/Footer/TrainAvatarButton")
    wire.wait_for(151)
    assert wire.sent(151)[0]["arguments"][1:] == [owned_type(server, "Crucible"), 75]
    wait_until_idle(game)
    game.wait_for_text("75%", below="CrewScreen/ProgressPanel")


def owned_type(server, name):
    return server.call("player")["player"]["vehicles"][name]["type"]


def test_the_skills_page_describes_the_selected_skill(game, server):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "mediumTank", "active": 0, "levels": [3, 2, 0, 1, 0]})
    server.call("crew", **{"class": "mediumTank", "mastery": {"Goshawk": 100}})
    open_crew_screen(game, "Goshawk")
    game.wait_for_text("Driving spoils the aim 6% less.", below="CrewScreen/SkillDescription")
    panel = game.find("CrewScreen/VehicleClassesPanel")
    assert abs(panel.width - round(panel.height * 0.25)) <= 1
    game.shot("crew_skills")
