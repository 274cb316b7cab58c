import numpy

from harness.client import save_shot

LOAD_SECONDS = 0.5


def test_a_vehicle_on_a_slope_stands_on_the_drawn_ground(gallery):
    gallery.open("Battlefield")
    # On the side of the hill in the north-west of SaltFlats, seen from below and to the side.
    shown = gallery.call("battlefield", vehicle=[-180, 138, 30], eye=[-196, 118, 3.5], target=[-180, 138])
    gallery.advance(LOAD_SECONDS)
    picture = gallery.picture()
    save_shot("ground/vehicle-on-slope", picture)
    assert shown["gap"] < 0.15, "the tracks touch the ground as it is drawn"
    pixels = numpy.asarray(picture, int)
    assert pixels.std() > 20, "the ground, the sky and the vehicle are told apart"


def test_the_map_from_a_spawn_point(gallery):
    gallery.open("Battlefield")
    gallery.call("battlefield", vehicle=[-20, -230, 0], eye=[0, -262, 7], target=[0, 0])
    gallery.advance(LOAD_SECONDS)
    save_shot("ground/saltflats-from-spawn", gallery.picture())
    aim = gallery.call("time_aim", count=3)
    assert 0 < aim["distance"] <= 700.001


FOG = numpy.array((0.74, 0.8, 0.86)) * 255  # the maps' haze, which is also the sky at the horizon and below it


def test_past_the_edge_of_every_map_the_land_goes_on_up_to_hills(gallery):
    gallery.open("Battlefield")
    for name in ("SaltFlats", "PineRidge", "OldFoundry", "ProvingGround"):
        # Near the western edge, looking out over it and down a little.
        gallery.call("battlefield", map=f"{name}/{name}.sc2", vehicle=[-270, 40, 270], eye=[-250, 20, 5],
                     target=[-320, 60])
        gallery.advance(LOAD_SECONDS)
        picture = gallery.picture()
        save_shot(f"ground/edge-{name}", picture)
        pixels = numpy.asarray(picture.convert("RGB"), float)
        below = pixels[pixels.shape[0] // 2:]
        bare = numpy.abs(below - FOG).max(axis=2) < 4
        assert bare.mean() < 0.001, f"{name}: below the horizon there is land, not sky"


def test_buildings_and_plants_close_up(gallery):
    gallery.open("Battlefield")
    views = {"buildings-SaltFlats": dict(map="SaltFlats", vehicle=[-20, 20, 40], eye=[-15, 8, 4], target=[-40, 40]),
             "buildings-OldFoundry": dict(map="OldFoundry", vehicle=[20, -80, 20], eye=[35, -95, 5], target=[10, -20]),
             "buildings-ProvingGround": dict(map="ProvingGround", vehicle=[-60, -150, 60], eye=[-55, -140, 4],
                                             target=[-75, -160]),
             "birches-SaltFlats": dict(map="SaltFlats", vehicle=[60, 100, 0], eye=[60, 95, 3], target=[75, 118]),
             "grass-SaltFlats": dict(map="SaltFlats", vehicle=[-100, -140, 0], eye=[-90, -165, 3],
                                     target=[-100, -140]),
             "pines-PineRidge": dict(map="PineRidge", vehicle=[-120, 40, 0], eye=[-115, 25, 4], target=[-150, 60])}
    for name, view in views.items():
        place = view.pop("map")
        gallery.call("battlefield", map=f"{place}/{place}.sc2", **view)
        gallery.advance(LOAD_SECONDS)
        picture = gallery.picture()
        save_shot(f"ground/{name}", picture)
        assert numpy.asarray(picture, int).std() > 20


def test_the_hills_beyond_a_corner_of_the_map_take_the_light_without_a_crease(gallery):
    gallery.open("Battlefield")
    # From near the north-eastern corner of the training's ground, looking out over it, the corner straight ahead.
    gallery.call("battlefield", map="ProvingGround/ProvingGround.sc2", vehicle=[200, 200, 0], eye=[180, 180, 4],
                 target=[400, 400])
    gallery.advance(LOAD_SECONDS)
    picture = gallery.picture()
    save_shot("ground/corner-ProvingGround", picture)
    pixels = numpy.asarray(picture.convert("L"), float)
    # The rows that the hills fill from side to side, above the ground of the map.
    sky = pixels.max() - 1
    hills = numpy.array([row for row in pixels[40:int(0.45 * len(pixels))] if row.max() < sky - 40])
    assert len(hills) > 100, "the hills stand across the view"
    # Smooth light turns gradually; a crease turns it at once, at the same column all the way up the hills.
    span = 12
    turns = numpy.abs(((hills[:, 2 * span:] - hills[:, span:-span]) - (hills[:, span:-span] - hills[:, :-2 * span]))
                      .mean(axis=0)) / span
    assert turns.max() < 0.18, f"a crease of light at column {turns.argmax() + span}: {turns.max():.2f}"
