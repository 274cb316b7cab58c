"""The carousel with its filter, what a vehicle carries, and the pages of its figures."""
from harness.garage import CAROUSEL, enter_garage, select_vehicle, wait_for_garage

CELLS = f"{CAROUSEL}/:UIHangarTankCell"
PREMIUM_WREATH = 5


def parts_of(cell):
    return {part.name: part for part in cell.walk()}


def cells_in_view(game):
    """The visible parts of each cell, by its vehicle's name, from left to right."""
    game.advance()
    cells = [parts_of(cell) for cell in sorted(game.tree(CELLS), key=lambda cell: cell.x)]
    return {parts["name"].text: parts for parts in cells}


def scroll(game, cells):
    game.drag(game.find(CAROUSEL).centre, by=(-176 * cells, 0))
    game.advance(1)


def all_cells(game):
    """Scrolls from the first to the last."""
    for _ in range(6):
        scroll(game, -2)
    cells = cells_in_view(game)
    for _ in range(5):
        scroll(game, 2)
        cells |= cells_in_view(game)
    return cells


def open_filter(game):
    game.tap("filterOnOff")
    game.advance(0.5)


def toggle(game, *buttons):
    """The row takes the touch, not the button."""
    for button in buttons:
        game.tap(f"filter/{button}", force=True)


def test_every_vehicle_has_a_cell_that_tells_its_state(game, server, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Goshawk")
    server.call("vehicle", name="Marshal", lock=2)
    game.shot("garage/carousel-start")

    cells = all_cells(game)
    assert len(cells) == 11
    assert {name: parts["blocked"].text for name, parts in cells.items() if "blocked" in parts} == {
        "Anvil": "Needs repair", "Homesteader": "Needs repair", "Mallet": "In battle", "Marshal": "In the queue"}
    assert {name: parts["elite"].frame for name, parts in cells.items() if "elite" in parts}.items() >= {
        "Siskin": 0, "Goshawk": 0, "Firebird": PREMIUM_WREATH}.items()
    assert "elite" not in cells["Crucible"]
    assert [name for name, parts in cells.items() if "selection" in parts] == ["Goshawk"]
    assert [cells[name]["bg"].frame for name in ["Siskin", "Anvil", "Marshal"]] == [4, 5, 6]
    assert any(sound.endswith("button_carousel") for sound in game.sounds())

    slots = server.call("player")["player"]["slots"]
    assert game.text("PurchaseSlotCell/FreeSlotsText") == f"Free slots: {slots - 11}"
    game.shot("garage/carousel-end")


def test_cells_follow_the_server(game, server):
    enter_garage(game)
    assert cells_in_view(game)["Siskin"]["label"].text == "x2"
    server.call("battle_result", vehicle="Siskin")
    game.wait_until(lambda: "x2" not in cells_in_view(game)["Siskin"], "the bonus to be spent")

    server.call("vehicle", name="Siskin", remove=True)
    game.wait_until(lambda: "Siskin" not in cells_in_view(game), "the cell to go")
    assert sum("selection" in parts for parts in cells_in_view(game).values()) == 1


def test_a_favourite_and_the_filter_survive_a_restart(game, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Bustard")
    game.tap(f"{CAROUSEL}/@Bustard", count=2, force=True)
    game.wait_until(lambda: "favorite" in cells_in_view(game).get("Bustard", {}), "the star")

    open_filter(game)
    assert game.find("filterReset").disabled
    toggle(game, "classHeavy", "ussrButton", "germanyButton")
    assert list(cells_in_view(game)) == ["Bustard", "Anvil", "Crucible"]
    game.shot("garage/filter")
    game.back()
    game.wait_gone("filter")

    game.restart()
    wait_for_garage(game)
    assert list(cells_in_view(game)) == ["Bustard", "Anvil", "Crucible"]
    assert game.text("filterOnOffText") == "Filter on"

    open_filter(game)
    assert game.find("classHeavy").selected
    game.tap("filter/favoriteButton")
    assert list(cells_in_view(game)) == ["Bustard"]
    toggle(game, "level10")
    assert not cells_in_view(game) and game.is_visible("PurchaseSlotCell")

    game.tap("filterReset")
    assert game.text("filterOnOffText") == "Filter off" and len(cells_in_view(game)) > 3
    # All nations are as good as none.
    game.drag(game.find("ussrButton").centre, to=game.find("usaButton").centre)
    assert game.find("filterReset").disabled
    game.tap((480, 200))
    game.wait_gone("filter")


def test_the_panel_shows_what_the_vehicle_carries(game, server, device):
    enter_garage(game, "Veteran")

    def icons(section):
        return [icon.sprite.split("/")[-1] for icon in game.find_all(f"{section}/icon")]

    select_vehicle(game, "Bustard")
    assert "ammo" in icons("tankAmmo") and all(int(count) > 0 for count in game.texts("tankAmmo"))
    assert len(icons("tankEquipment")) == 3 and not icons("tankDevices")

    game.touch("down", "tankEquipment")
    assert game.find("tankEquipment/slot0").color[3] == 0.5
    game.touch("up", "tankEquipment")  # which leads to the inventory
    game.wait_for_screen("inventoryScreen")
    game.back()
    wait_for_garage(game)
    assert game.find("tankEquipment/slot0").color[3] == 1

    select_vehicle(game, "Outrider")
    assert set(icons("tankAmmo")) == {"ammo_no"} and not game.texts("tankAmmo")

    select_vehicle(game, "Anvil")
    assert all(game.find(section).disabled for section in ["tankAmmo", "tankEquipment", "tankDevices"])
    game.shot("garage/needs-repair")


def test_a_swipe_turns_from_the_details_to_the_ratings(game, device):
    enter_garage(game, "Veteran")
    select_vehicle(game, "Firebird")
    game.tap("infoButton")
    game.wait_for("detailPage")
    pages = game.find("tankParams/pages")
    assert game.find("detailPage/scrollContainerControl").height == game.find("detailPage/scroll").height, "it all fits"
    game.shot("garage/figures")

    game.flick(pages.centre, by=(-200, 0))
    game.wait_gone("detailPage")
    select_vehicle(game, "Siskin")
    small = [int(value.text.rstrip("%")) for value in game.find_all("basePage/value")]
    select_vehicle(game, "Crucible")
    large = [int(value.text.rstrip("%")) for value in game.find_all("basePage/value")]
    assert len(large) == 4 and large[0] > small[0] and large[1] > small[1]
    game.shot("garage/ratings")
