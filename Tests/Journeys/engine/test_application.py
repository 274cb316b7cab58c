import contextlib
import os
import subprocess
import time

import pytest

from harness import BUILD, wait_until
from harness.battle import in_real_time
from harness.program import SILENCE, isolated_environment

GALLERY = BUILD / "bin/tarvo-gallery"


def test_life_cycle_events_come_in_order_and_frames_stop_in_the_background(gallery):
    gallery.open("Buttons")
    gallery.touch("down", "ready/plain")
    gallery.raise_event("lock")
    frames = gallery.status().frames
    gallery.advance(1)
    assert gallery.status().frames == frames
    assert gallery.is_sound_suspended()

    gallery.set_state("active")
    gallery.touch("up", "ready/plain")
    assert gallery.notes() == ["suspend", "locked", "background", "foreground", "resume"]
    assert gallery.status().frames > frames
    assert not gallery.is_sound_suspended()


@pytest.mark.parametrize("button, page", [("switch", "Buttons"), ("load", "Texts")])
def test_transitions_lead_to_a_screen_that_looks_as_it_does_without_one(gallery, button, page):
    gallery.open(page)
    expected = gallery.picture()
    gallery.open("Touch")
    gallery.tap(button)
    gallery.wait_for_screen(page)
    assert gallery.picture().tobytes() == expected.tobytes()


def test_a_journey_can_skip_ahead_in_game_time(gallery):
    before = gallery.status()
    gallery.skip(24 * 3600)
    assert gallery.status().seconds - before.seconds == pytest.approx(24 * 3600, abs=SILENCE)


def test_steps_in_real_time_keep_the_games_clock_at_the_walls_pace(gallery):
    step = in_real_time(gallery)
    before, start = gallery.status().seconds, time.monotonic()
    for _ in range(20):
        step()
    assert gallery.status().seconds - before == pytest.approx(time.monotonic() - start, rel=0.2)


def test_a_content_problem_fails_the_journey_and_not_the_program(start_gallery):
    gallery = start_gallery(files={"UI/Gallery/Broken.yaml": "\nlogo (Icon): {sprite: UI/Nowhere}\n"})
    gallery.open("Broken")
    assert gallery.is_visible("logo")
    with pytest.raises(AssertionError, match="content problem: .*Nowhere"):
        gallery.finish()
    gallery.expect_problem("Nowhere")


@pytest.mark.parametrize("arguments, variables, code, line", [
    (["--device", "watch"], {}, 2, "--device is phone, minitablet or tablet"),
    ([], {}, 1, "there is no display"),
    (["--drive"], {"SDL_VIDEODRIVER": "dummy"}, 1, "OpenGL ES 3.0 is not available"),
])
def test_a_program_that_cannot_run_says_why_in_one_line(tmp_path, arguments, variables, code, line):
    environment = {**isolated_environment(tmp_path), "XDG_RUNTIME_DIR": str(tmp_path), **variables}
    run = subprocess.run([GALLERY, *arguments], env=environment, capture_output=True, text=True, timeout=SILENCE)
    assert run.returncode == code
    assert len(run.stderr.splitlines()) == 1 and line in run.stderr


@contextlib.contextmanager
def x_server():
    reader, writer = os.pipe()
    with subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                           "-noreset"], pass_fds=[writer], stderr=subprocess.DEVNULL) as process:
        try:
            os.close(writer)
            with open(reader) as announcement:
                yield ":" + announcement.readline().strip()
        finally:
            process.terminate()


def test_a_real_window_shows_the_picture_and_takes_the_mouse_and_the_keyboard(start_gallery):
    from PIL import ImageGrab

    with x_server() as display:
        def xdotool(*arguments):
            return subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": display},
                                  capture_output=True, text=True, timeout=SILENCE).stdout.strip()

        gallery = start_gallery(environment={"DISPLAY": display, "SDL_VIDEODRIVER": "x11"})
        window = wait_until(lambda: xdotool("search", "--name", "Tarvo gallery"), "the window")

        # Half as large as the device's screen and 200 pixels too wide, so it has a black bar on either side.
        xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, 512 + 200, 384, "windowfocus", window)

        def in_window(x, y):
            return round(100 + x / 2), round(y / 2)

        gallery.open("Fields")
        submit = gallery.find("submit")
        wait_until(lambda: ImageGrab.grab(xdisplay=display).getpixel(in_window(submit.x + 20, submit.y + 20))
                   == (0xF2, 0xA3, 0x3A), "the amber button in the window")

        xdotool("mousemove", *in_window(*submit.centre), "click", 1)
        wait_until(lambda: "tap submit" in gallery.notes(), "the click")

        xdotool("mousemove", *in_window(*gallery.find("email").centre), "click", 1)
        wait_until(lambda: gallery.find("email").focused, "the focus")
        xdotool("type", "tank")
        wait_until(lambda: gallery.text("email") == "tank", "the typed text")

        # Losing the focus only makes it inactive: it keeps drawing, and never goes to the background.
        gallery.notes()
        xdotool("windowfocus", xdotool("search", "--maxdepth", 0, ""))
        gallery.wait_until(gallery.is_sound_suspended, "the sound to stop with the focus")
        frames = gallery.status().frames
        wait_until(lambda: gallery.status().frames > frames, "frames without the focus")
        xdotool("windowfocus", window)
        gallery.wait_until(lambda: not gallery.is_sound_suspended(), "the sound to return with the focus")
        assert gallery.notes() == ["suspend", "resume"]

        xdotool("key", "Escape", "key", "Escape")
        gallery.wait_for_screen("Menu")
        gallery.quit()


def test_without_the_driver_it_runs_by_itself_until_it_is_told_to_end(tmp_path):
    from PIL import ImageGrab

    with x_server() as display:
        environment = {**isolated_environment(tmp_path), "DISPLAY": display, "SDL_VIDEODRIVER": "x11"}
        with subprocess.Popen([GALLERY], env=environment) as program:
            try:
                wait_until(lambda: ImageGrab.grab(xdisplay=display).getpixel((800, 800)) == (0x0E, 0x14, 0x19), "a frame")
            finally:
                program.terminate()
        assert program.returncode == 0


def test_full_screen_fills_the_display_even_without_a_window_manager(tmp_path):
    from PIL import ImageGrab

    with x_server() as display:
        environment = {**isolated_environment(tmp_path), "DISPLAY": display, "SDL_VIDEODRIVER": "x11"}
        with subprocess.Popen([GALLERY, "--fullscreen"], env=environment) as program:
            try:
                # The tablet's 1024 x 768 grows to 1333 x 1000, down to the last row, with a black bar on either side.
                ink = (0x0E, 0x14, 0x19)
                wait_until(lambda: ImageGrab.grab(xdisplay=display).getpixel((800, 999)) == ink, "the bottom row")
                screen = ImageGrab.grab(xdisplay=display)
                assert screen.getpixel((60, 500)) == screen.getpixel((1540, 500)) == (0, 0, 0)
                assert screen.getpixel((140, 999)) == screen.getpixel((1460, 999)) == ink
            finally:
                program.terminate()
        assert program.returncode == 0
