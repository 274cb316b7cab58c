"""The game's time as the driver keeps it and dates its answers, whatever the wall takes between commands."""
import time

import pytest

from harness import wait_until


def test_a_span_counted_from_an_answer_leaves_out_the_walls_pauses(gallery):
    gallery.open("Buttons")
    gallery.advance(0.2)
    begun = gallery.seconds
    time.sleep(0.3)  # the journey's own pause, while the game runs frames of its own
    gallery.advance_to(begun + 1)
    assert gallery.seconds == pytest.approx(begun + 1, abs=0.002)
    with gallery.held():  # no frames of its own between the two
        frame = gallery.frame
        gallery.advance_to(begun)  # a moment gone by runs one frame
        assert gallery.frame == frame + 1 and gallery.seconds > begun + 1


@pytest.mark.parametrize("within, late", [(0.5, True), (1.5, False)])
def test_a_wait_within_a_span_of_game_time_holds_the_condition_to_it(gallery, within, late):
    gallery.open("Buttons")

    def one_second_on():
        return gallery.status().seconds >= begun + 1

    with gallery.held():  # so that only the wait's steps play its time
        begun = gallery.seconds
        if late:
            with pytest.raises(AssertionError, match="of game time"):
                gallery.wait_until(one_second_on, "a second on", within=within)
        else:
            gallery.wait_until(one_second_on, "a second on", within=within)
            assert gallery.seconds <= begun + within


def test_a_look_is_made_again_until_all_its_answers_come_from_one_frame(gallery):
    gallery.open("Buttons")
    attempts = []

    def both():
        first = gallery.status()
        if not attempts:
            time.sleep(0.2)  # long enough for the game to run frames of its own between the two
        attempts.append(first.frames)
        return first, gallery.status()

    first, second = gallery.look(both)
    assert len(attempts) >= 2
    assert first.frames == second.frames == gallery.frame


def test_a_held_game_plays_only_the_time_of_its_commands_and_waits(gallery):
    gallery.open("Buttons")
    with gallery.held():
        before = gallery.status()
        assert before.frames == gallery.frame, "an answer is dated by the last frame run"
        time.sleep(0.3)  # the journey's own pause, which plays nothing
        after = gallery.status()
        assert (after.frames, after.seconds) == (before.frames, before.seconds)
        gallery.advance(0.5)
        assert gallery.frame == before.frames + 10  # of 50 ms each
        assert gallery.seconds == pytest.approx(before.seconds + 0.5, abs=0.001)
        gallery.wait_until(lambda: gallery.status().seconds >= before.seconds + 2.5, "the clock stepped on by a wait")
    held = gallery.status()
    wait_until(lambda: gallery.status().frames > held.frames, "frames of its own again")  # none that a wait runs


@pytest.mark.parametrize("frame", [0.05, 0.017])
def test_real_frames_keep_the_walls_pace_at_the_rate_asked_for(gallery, frame):
    gallery.open("Buttons")
    with gallery.held():
        # A frame first, so that the clock stands where that frame began: the hold stops it where the wall had run
        # on to since the last frame, which is a pause of the journey's own.
        gallery.advance(frame)
        begun, wall = gallery.seconds, time.monotonic()
        played = gallery.call("advance", seconds=1.0, frame=frame, real=True)
        took = time.monotonic() - wall
    # A second of play takes a second of the wall's, in frames no shorter than asked for and no more of them; a busy
    # machine's frames only come further apart, each then playing the longer time that it took.
    assert played["seconds"] == pytest.approx(gallery.seconds - begun, abs=0.002)
    assert 1.0 <= played["seconds"] < 1.0 + 0.1 and took >= 1.0, (played, took)
    assert played["frames"] <= round(1.0 / frame) + 1, played
