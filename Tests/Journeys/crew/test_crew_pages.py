"""The crew screen of the selected vehicle: its training page and its skills page."""
from harness.crew import open_crew_screen
from harness.garage import Wire, enter_garage, owned, wait_for_garage, wait_until_idle

SET_MASTERY = 151
SCHOOLS = "CrewScreen/Train/SchoolType"
TRAIN = "CrewScreen/Footer/TrainAvatarButton"



def academy_payments(game):
    return [(event["st2"], event["name"], int(event["v"]), int(event.get("l", 0)))
            for event in game.kit_calls("analytics", "SendCustomEvent")
            if event.get("st1") == "Monetization" and event.get("st2") == "crew"]


def offered_schools(game):
    """The cells on offer, each with the texts that it shows."""
    return [cell for cell in game.tree(SCHOOLS)[-1].children if cell.visible]


def texts_of(control):
    return [part.text for part in control.walk() if part.text and part.visible]


def test_a_crew_is_trained_at_the_schools_above_its_mastery(game, server, device):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "heavyTank", "mastery": {"Crucible": 54}})
    crucible = owned(server, "Crucible")["type"]
    open_crew_screen(game, "Crucible")

    first, second = offered_schools(game)
    container = game.find(SCHOOLS)
    gap = first.x - container.x
    assert abs(second.x - (first.x + first.width) - gap) <= 1
    assert abs(container.x + container.width - (second.x + second.width) - gap) <= 1
    assert "75%" in texts_of(first) and "24 000" in texts_of(first)
    assert "100%" in texts_of(second) and "240" in texts_of(second)
    game.wait_for_text("24 000", below="CrewScreen/Footer/SchoolPrice")
    preview = game.texts("CrewScreen/RightPart/Content")
    names = ["Hull traverse", "Turret traverse", "Rate of fire", "Aiming time", "Dispersion", "View range"]
    assert all(any(text.startswith(name) for text in preview) for name in names), preview
    # The view range grows with the crew's factor, from 0.8022 now to 0.8925 at the academy.
    at = preview.index("View range (m)")
    shown, gain = float(preview[at + 1]), float(preview[at + 2])
    assert abs(gain / shown - (0.8925 - 0.8022) / 0.8925) < 0.01
    game.shot("crew_mastery")

    wire = Wire(game)
    game.tap(TRAIN)
    wire.wait_for(SET_MASTERY)
    assert wire.sent(SET_MASTERY)[0]["arguments"][1:] == [crucible, 75]
    wait_until_idle(game)
    game.wait_for_text("75%", below="CrewScreen/ProgressPanel")
    assert academy_payments(game) == []

    # Short of gold, the war college asks for more and sends nothing.
    server.call("player", gold=239)
    game.wait_for_text("239", below="CrewScreen/Header")
    game.tap(f"{SCHOOLS}/@100%", force=True)
    game.tap(TRAIN)
    game.wait_for(":UINotEnoughMoneyDialog")
    game.shot("crew_mastery_no_gold")
    game.tap(":UINotEnoughMoneyDialog/OkButton")
    game.wait_gone(":UINotEnoughMoneyDialog")
    assert len(wire.sent(SET_MASTERY)) == 1

    server.call("player", gold=4850)
    game.wait_for_text("4 850", below="CrewScreen/Header")
    server.call("refuse_command", id=SET_MASTERY)
    game.tap(TRAIN)
    wire.wait_for(SET_MASTERY, count=2)
    wait_until_idle(game)
    assert academy_payments(game) == []

    game.tap(TRAIN)
    wire.wait_for(SET_MASTERY, count=3)
    assert wire.sent(SET_MASTERY)[2]["arguments"][1:] == [crucible, 100]
    wait_until_idle(game)
    game.wait_until(lambda: academy_payments(game) == [("crew", "academy", 240, 0)], "the payment")
    # The skills page takes the training page's place, under the congratulation on the full mastery.
    game.wait_for("CrewScreen/SkillDescription")
    assert not game.is_visible(TRAIN)
    game.wait_for("MasteryAchievedDialog")
    game.tap("MasteryAchievedDialog/Footer/BtnRecommendedSkill")
    wait_for_garage(game)


def test_the_skills_page_describes_the_selected_skill(game, server, device):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "mediumTank", "active": 0, "levels": [3, 2, 0, 1, 0]})
    server.call("crew", **{"class": "mediumTank", "mastery": {"Goshawk": 100}})
    open_crew_screen(game, "Goshawk")
    game.wait_for_text("Driving spoils the aim 6% less.", below="CrewScreen/SkillDescription")
    panel = game.find("CrewScreen/VehicleClassesPanel")
    assert panel.width == round(panel.height * 0.25)
    game.shot("crew_skills")


def test_a_school_on_sale_shows_its_discount(game, server, device):
    enter_garage(game, "Veteran")
    server.call("crew", **{"class": "heavyTank", "mastery": {"Crucible": 54}})
    server.call("player", credits=100000)
    open_crew_screen(game, "Crucible")
    assert not game.is_visible(f"{SCHOOLS}/Discount")
    server.call("sale")
    game.wait_for_text("19 200", below=SCHOOLS)
    academy, college = offered_schools(game)
    assert any("20" in text for text in texts_of(academy) if "%" in text and text != "75%")
    assert "192" in texts_of(college)
    # The school chosen before the sale shows its new price below, and the training takes that price.
    game.wait_for_text("19 200", below="CrewScreen/Footer/SchoolPrice")
    assert "24 000" not in game.texts("CrewScreen/Footer/SchoolPrice")
    game.shot("crew_mastery_sale")
    before = server.call("player")["player"]["credits"]
    wire = Wire(game)
    game.tap(TRAIN)
    wire.wait_for(SET_MASTERY)
    wait_until_idle(game)
    game.wait_for_text("75%", below="CrewScreen/ProgressPanel")
    assert before - server.call("player")["player"]["credits"] == 19200


def test_a_class_lists_its_vehicles_owned_first_and_by_level(game, server, device):
    enter_garage(game, "Veteran")
    open_crew_screen(game, "Goshawk")
    game.tap("CrewScreen/VehiclesClasses/heavyTank/Content")
    rows = "CrewScreen/Vehicles/LayoutedContainer"
    game.wait_for(f"{rows}/usa")

    def names(nation):
        return [text for text in game.texts(f"{rows}/{nation}") if text.isalpha() and text[0].isupper()]

    assert names("ussr") == ["Bustard", "Lammergeier"]
    assert names("germany") == ["Anvil", "Crucible"]
    assert names("usa") == ["Homesteader"]
    game.shot("crew_vehicles")

    # One not yet researched opens in its module tree, which leads back here.
    game.tap(f"{rows}/ussr/@Lammergeier", force=True)
    game.wait_for_screen("ModulesTechTreeScreen")
    wait_until_idle(game)
    game.back()
    game.wait_for_screen("CrewScreen")
    game.wait_for(f"{rows}/germany")

    game.tap(f"{rows}/germany/@Anvil", force=True)
    wait_for_garage(game)
    game.tap("infoButton")
    game.wait_until(lambda: "Anvil" in " ".join(game.texts("tankName")), "the Anvil selected in the garage")
