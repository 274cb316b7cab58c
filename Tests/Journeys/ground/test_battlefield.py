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
