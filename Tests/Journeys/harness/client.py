"""The game, played through --drive.

A path is steps joined by "/", each looked for anywhere below the one before: a name, ":Class" or "@text", with "[n]"
for the n-th visible match. A place is a path or a point (x, y).
"""
import contextlib
import os
import pathlib
import re
import time
import types

from .program import PATIENCE, POLL_SECONDS, Program, isolated_environment, wait_until

SHOTS = os.environ.get("TARVO_SHOTS")

# A wait first hurries through this much game time, which ends animations. Then it goes at the pace of the real clock,
# so that the game's time-outs do not run ahead of a server that is short of processor time. Each hurried step waits a
# moment first, so that an answer on its way does not find the hurry spent.
HURRIED_SECONDS = 1.5
HURRIED_STEP = 0.05
HURRIED_PAUSE = 0.002
# While the game is held, a wait steps it on by this much at each look, after as long a pause of the wall's.
HELD_STEP = 0.02
# While nobody can answer, the transport's clock and the game's go on together by this much at each look.
UNANSWERED_STEP = 0.25


def _shot_file(name):
    file = pathlib.Path(SHOTS).resolve() / f"{name}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def save_shot(name, picture):
    """Under `./dev shots`, saves a picture that the journey has made itself."""
    if SHOTS:
        picture.save(_shot_file(name))


class DriverError(AssertionError):
    """A player could not have done that."""


class GameClosed(AssertionError):
    """It has ended cleanly, but before it was told to."""


class Control(types.SimpleNamespace):
    """What a control looked like when it was asked for: name, type, path, tag, rect, angle (radians), visible, state,
    disabled, selected, focused, color, sprite, frame, text, text_size, text_color, for a web view the addresses of
    the pictures that it shows (pictures) and, from `tree`, children."""

    def __init__(self, description):
        super().__init__(**{**description, "children": [Control(child) for child in description.get("children", [])]})
        self.x, self.y, self.width, self.height = self.rect
        self.centre = (self.x + self.width / 2, self.y + self.height / 2)

    def walk(self):
        """Itself and all that is visible below it."""
        if self.visible:
            yield self
            for child in self.children:
                yield from child.walk()

    def __repr__(self):
        return f"<{self.type} {self.path} {self.rect}{'' if self.text is None else ' ' + repr(self.text)}>"


class Client:
    """One device with the game on it. Its folders last through `restart`."""

    PROGRAM = "tarvo"

    def __init__(self, folder, server=None, device="tablet", scale=1, locale="en", resources=(), files=None,
                 environment=None, launch=True, log_level=None):
        """`files` maps paths below ~res: to the text or bytes to lay over them. With `launch` off the program runs and
        takes commands, but the game waits for `launch()`. It logs errors only, unless `log_level` is 0 (all) to 3."""
        self.folder, self.server, self.device, self.scale, self.locale = folder, server, device, scale, locale
        self.documents = folder / "documents"
        self.overlay = folder / "overlay"
        self.warnings, self.errors, self.problems = [], [], []
        self._resources = resources
        self._environment = {**isolated_environment(folder), **(environment or {})}
        self._expected_errors, self._expected_problems = [], []
        self.wrapper = ()  # a command that runs the game in its own place, from the next start on
        self._program = None
        self._sounds = []
        self.frame, self.seconds = 0, 0.0  # of the latest answer; see `call`
        self._look_frames = None
        self._held = False

        self.overlay.mkdir(parents=True)
        for name, content in (files or {}).items():
            (self.overlay / name).parent.mkdir(parents=True, exist_ok=True)
            (self.overlay / name).write_bytes(content if isinstance(content, bytes) else content.encode())
        if log_level is not None:
            self.documents.mkdir()
            (self.documents / "loglevel").write_bytes(log_level.to_bytes(4, "little"))
        self.start(launch)

    # Its life

    def start(self, launch=True):
        arguments = ["--drive", "--device", self.device, "--scale", self.scale, "--locale", self.locale,
                     "--documents", self.documents]
        for folder in [*([self.server.resources] if self.server else []), *self._resources, self.overlay]:
            arguments += ["--resources", folder]
        self._program = Program(self.PROGRAM, arguments, self._environment, self.folder / "log", self.wrapper)
        if launch:
            self.launch()

    def launch(self, payload=None):
        """`payload` is that of a notification that opens the game."""
        self.call("launch", payload=payload)

    def quit(self):
        """Closes the game, which must end cleanly."""
        if self._program:
            self._program.close_input()
            self.wait_for_exit()

    def close_window(self):
        """As the player does, wherever the game is; it must end cleanly."""
        self.raise_event("close_window")
        self.wait_for_exit()

    def wait_for_exit(self):
        """For a game that quits by itself."""
        program, self._program = self._program, None
        while (message := program.receive()) is not None:
            self._record(message)
        if code := program.wait():
            raise program.failure(f"has ended with {code}")

    def kill(self, at_once=False):
        """As a phone does: with no chance to save anything. `at_once` does not even wait for the frame to end."""
        if not at_once:
            self.status()
        self._program.kill()
        self._program = None

    def restart(self, launch=True):
        self.quit()
        self.start(launch)

    def expect_error(self, pattern):
        """Lets the error lines in which the regular expression is found pass."""
        self._expected_errors.append(pattern)

    def expect_problem(self, pattern):
        """The same for content problems."""
        self._expected_problems.append(pattern)

    def finish(self):
        """The end of every journey."""
        self.quit()
        unexpected = [f"{kind}: {line}"
                      for kind, lines, patterns in [("error", self.errors, self._expected_errors),
                                                    ("content problem", self.problems, self._expected_problems)]
                      for line in lines if not any(re.search(pattern, line) for pattern in patterns)]
        assert not unexpected, "\n".join(unexpected)

    @property
    def log(self):
        """All that it has logged, in all its runs."""
        return (self.folder / "log").read_text(errors="replace")

    @property
    def resident_megabytes(self):
        return self._program.resident_megabytes

    # Commands

    def call(self, command, /, **arguments):
        """Any command of the driver, or one that the game offers through a DriverCommand. Its answer, or its refusal,
        is dated: `frame` is then the number of the last frame run, whose state it shows, and `seconds` the game's
        clock when that frame began."""
        __tracebackhide__ = True
        self._program.send({"command": command, **{key: value for key, value in arguments.items() if value is not None}})
        while (message := self._program.receive()) is not None:
            if "frame" in message:
                self.frame, self.seconds = message["frame"], message["seconds"]
                if self._look_frames is not None:
                    self._look_frames.add(self.frame)
            if "result" in message:
                return message["result"]
            if "error" in message:
                raise DriverError(message["error"])
            self._record(message)
        program, self._program = self._program, None
        if code := program.wait():
            raise program.failure(f'has ended with {code} during "{command}"')
        raise GameClosed(f'the game has closed itself during "{command}"')

    def post(self, command, /, **arguments):
        """Sends a command and does not wait for it. Only `kill` may follow."""
        self._program.send({"command": command, **arguments})

    def _record(self, message):
        if "log" in message:
            (self.errors if message["log"] == "error" else self.warnings).append(message["text"])
        self.problems += [problem for problem in message.get("problems", []) if problem not in self.problems]

    # Time

    def advance(self, seconds=0):
        """Runs the frames of this much game time as fast as they go; at least one."""
        self.call("advance", seconds=seconds)

    def advance_to(self, seconds):
        """The same, until the game's clock reads `seconds`, such as an answer's date and a span after it: the frames
        that the game ran on its own since then count, however long the wall took."""
        self.call("advance", until=seconds)

    @contextlib.contextmanager
    def held(self):
        """Within it the game runs no frames of its own between commands: only commands play its time, and a wait
        steps it on a little at each look, so that no pause of the wall's, however long, comes between two of them."""
        self.call("hold", on=True)
        self._held = True
        try:
            yield
        finally:
            self._held = False
        self.call("hold", on=False)

    def skip(self, seconds):
        """Moves the game's clock on at one blow, and runs one frame: for minutes and hours."""
        self.call("advance", seconds=seconds, jump=True)

    def wait_until(self, condition, what=None, timeout=PATIENCE, within=None, since=None):
        """Lets the game run until `condition()` is true, and returns its value. With `within` it must come true in that
        many seconds of game time from `since`, by default the date of the latest answer: as the answers of the looks
        date them, it fails once a look after that has found it false, or found it true in the frame after one that
        found it false. `timeout` is the wall's limit, for a game that hangs."""
        __tracebackhide__ = True
        hurried_steps = iter(range(round(HURRIED_SECONDS / HURRIED_STEP)))
        if within is not None:
            condition = self._in_time(condition, (self.seconds if since is None else since) + within,
                                      lambda: explain())

        def pause():
            if next(hurried_steps, None) is None:
                time.sleep(HELD_STEP if self._held else POLL_SECONDS)
                if self._held:
                    self.advance(HELD_STEP)
            else:
                time.sleep(HURRIED_PAUSE)
                self.advance(HURRIED_STEP)

        def explain():
            return f"{what() if callable(what) else what or 'a condition'}\non {self.screen}, showing {self.texts()}"

        return wait_until(condition, explain, timeout, pause)

    def _in_time(self, condition, deadline, explain):
        """`condition`, held to come true by this moment of the game's clock."""
        last_false = []

        def timed():
            __tracebackhide__ = True
            value = condition()
            frame, seconds = self.frame, self.seconds
            late = seconds > deadline + 1e-6
            if not value and late:
                raise AssertionError(f"{explain()}\nstill not there at {seconds:.3f} s of game time, "
                                     f"{seconds - deadline:.3f} s after its time")
            if value and late and last_false and last_false[-1] == frame - 1:
                raise AssertionError(f"{explain()}\ncame only in the frame of {seconds:.3f} s of game time, "
                                     f"{seconds - deadline:.3f} s after its time")
            if not value:
                last_false[:] = [frame]
            return value

        return timed

    def look(self, function):
        """What `function()` finds with looks that all come from one frame: it is asked again until they do. Its date is
        then that of the frame, as `frame` and `seconds` tell."""
        __tracebackhide__ = True
        outer = self._look_frames

        def once():
            self._look_frames = set()
            try:
                value = function()
                return (value,) if len(self._look_frames) <= 1 else None
            finally:
                if outer is not None:
                    outer.update(self._look_frames)
                self._look_frames = outer

        return wait_until(once, "looks that all come from one frame", pause=lambda: None)[0]

    def wait_unanswered(self, condition, what=None, timeout=PATIENCE):
        """The same, for a game that waits on peers that cannot answer, such as a stopped or silent server: time goes
        faster than the real clock for the transport's time-outs and for the game alike."""
        __tracebackhide__ = True

        def after_a_step():
            self.call("skip_network_time", seconds=UNANSWERED_STEP)
            self.advance(UNANSWERED_STEP)
            return condition()

        return self.wait_until(after_a_step, what, timeout)

    def wait_for(self, path):
        """The control, once it is visible."""
        __tracebackhide__ = True
        return self.wait_until(lambda: self.find_all(path), path)[-1]

    def wait_gone(self, path):
        __tracebackhide__ = True
        self.wait_until(lambda: not self.is_visible(path), f"{path} to go")

    def wait_for_text(self, text, below=""):
        """Until some visible text holds this one."""
        __tracebackhide__ = True
        self.wait_until(lambda: any(text in shown for shown in self.texts(below)), f"the text {text!r}")

    def wait_for_screen(self, screen):
        """`screen` is its class, its name or its id."""
        __tracebackhide__ = True

        def is_shown():
            status = self.status()
            return not status.switching and screen in (status.screen, status.screen_name, status.screen_id)

        self.wait_until(is_shown, f"the screen {screen}")

    def wait_for_log(self, text):
        __tracebackhide__ = True
        self.wait_until(lambda: text in self.log, f"{text!r} in the log")

    # What the player does

    def tap(self, place, count=1, hold=0, wait=True, force=False, mouse=False):
        """Waits until the control is there, enabled, at rest and uncovered; without `wait` that is a DriverError.
        `force` touches its centre whatever lies there. `mouse` clicks with the desktop's mouse instead: unless it
        holds, the press and the release reach the game together, before the next frame, as a quick click does."""
        __tracebackhide__ = True
        refusals = []

        def attempt():
            try:
                self.call("tap", at=place, count=count, hold=hold, force=force, mouse=mouse)
                return True
            except DriverError as refusal:
                if not wait:
                    raise
                refusals.append(refusal)

        self.wait_until(attempt, lambda: f"a tap: {refusals[-1]}")

    def drag(self, start, to=None, by=None, seconds=0.2, rest=0.2):
        """To a place, or by an offset. The finger rests before it lets go, so that nothing coasts."""
        if by:
            x, y = self.find(start).centre if isinstance(start, str) else start
            to = (x + by[0], y + by[1])
        self.drag_fingers([(start, to)], seconds, rest)

    def flick(self, start, by, seconds=0.1):
        self.drag(start, by=by, seconds=seconds, rest=0)

    def drag_fingers(self, strokes, seconds=0.2, rest=0):
        """Several fingers at once, each a pair of places."""
        self.call("drag", fingers=[{"from": start, "to": end} for start, end in strokes], seconds=seconds, rest=rest)

    def touch(self, phase, place, finger=0):
        """One step of a touch: "down", "move", "up" or "cancel"."""
        self.call("touch", phase=phase, at=place, finger=finger)

    def wheel(self, place, notches):
        self.call("wheel", at=place, notches=notches)

    def type(self, text, paste=False, at=None):
        """As the keyboard types: into the field with the focus. `at` taps there first, as `tap` does, and the keys
        follow at once, the first in the frame of the tap."""
        if not at:
            self.call("type", text=text, paste=paste)
            return
        __tracebackhide__ = True
        refusals = []

        def attempt():
            try:
                self.call("type", text=text, paste=paste, at=at)
                return True
            except DriverError as refusal:
                refusals.append(refusal)

        self.wait_until(attempt, lambda: f"typing: {refusals[-1]}")

    def fill(self, path, text):
        """Taps a text field and replaces what it holds."""
        self.tap(path)
        self.key("End")
        if length := max((len(field.text or "") for field in self.tree(path)[-1].walk() if field.focused), default=0):
            self.key("Backspace", count=length)
        self.type(text)

    def key(self, name, count=1, hold=0, shift=False, held=None):
        """Such as "Return", "Tab", "Backspace", "Left" or "W"; `held` is another key kept down meanwhile."""
        self.call("key", name=name, count=count, hold=hold, shift=shift, **({"with": held} if held else {}))

    def key_down(self, name):
        """Presses a key and keeps it down, while the game runs in real time (unless it is held), until `key_up`."""
        self.call("key", name=name, phase="down")

    def key_up(self, name):
        self.call("key", name=name, phase="up")

    def back(self):
        self.key("Escape")

    def gamepad(self, element, value):
        self.call("gamepad", element=element, value=value)

    # What the phone does

    def set_state(self, state):
        """ "active", "inactive" or "background"."""
        self.raise_event("state", state)

    def raise_event(self, event, value=None):
        """ "lock", "memory_warning", "push", "push_token", "push_failure", "open_url", "keyboard_shown" (a rectangle),
        "keyboard_hidden" or "close_window"."""
        return self.call("raise", event=event, value=value)

    # What the player sees

    def status(self):
        """screen, screen_name, screen_id, switching, screen_requests (how often each screen id, as text, was asked
        for), size, state, seconds, frames, fps, draw_calls, triangles, shapings, badge, opened_urls and problems."""
        status = self.call("status")
        self._record(status)
        return types.SimpleNamespace(**status)

    def recent_frames(self):
        """The last frames the game ran, oldest first, each with the screen it was drawn for, its draw calls and its
        triangles."""
        return [types.SimpleNamespace(**frame) for frame in self.call("recent_frames")]

    @property
    def screen(self):
        """The class of the screen."""
        return self.status().screen

    def find_all(self, path, hidden=False):
        """In drawing order."""
        return [Control(found) for found in self.call("find", path=path) if hidden or found["visible"]]

    def find(self, path):
        """The topmost visible match, now."""
        __tracebackhide__ = True
        if found := self.find_all(path):
            return found[-1]
        raise DriverError(f"{path} is not shown")

    def is_visible(self, path):
        return bool(self.find_all(path))

    def text(self, path):
        return self.find(path).text

    def tree(self, path=""):
        """The visible matches with their children; by default the screen and the layer of popups."""
        return [Control(found) for found in self.call("find", path=path, children=True) if found["visible"]]

    def texts(self, below=""):
        return [control.text for root in self.tree(below) for control in root.walk() if control.text]

    def sounds(self):
        """The ids of the sound events that have been started, oldest first."""
        self._sound_status()
        return list(self._sounds)

    def active_sounds(self):
        """The ids of those that play now, or would if sound were not suspended."""
        return self._sound_status()["active"]

    def is_sound_suspended(self):
        return self._sound_status()["suspended"]

    def _sound_status(self):
        status = self.call("sounds")
        self._sounds += status["started"]
        return status

    def notifications(self):
        """The local notifications that are waiting (title, text, delay) or shown (title, text, total, current)."""
        return [types.SimpleNamespace(**notification) for notification in self.call("notifications")]

    def kit(self, name, /, **script):
        """Changes the script of an outside service's stand-in, and returns its state and `calls`; see Docs/Services.md."""
        return types.SimpleNamespace(**self.call(f"kit.{name}", script=script))

    def kit_calls(self, name, call):
        """The arguments of each call of this name that the stand-in has had."""
        return [made["arguments"] for made in self.kit(name).calls if made["name"] == call]

    def picture(self):
        """The screen as a Pillow image."""
        from PIL import Image

        self.call("screenshot", file=str(self.folder / "picture.png"))
        return Image.open(self.folder / "picture.png").convert("RGB")

    def shot(self, name, settle=1):
        """Lets animations end (for `settle` seconds) and, under `./dev shots`, saves the screen as
        <name>-<device>.png."""
        self.advance(settle)
        if not SHOTS:
            return self.advance()
        variant = [self.device] + [f"{self.scale}x"] * (self.scale != 1) + [self.locale] * (self.locale != "en")
        self.call("screenshot", file=str(_shot_file(f"{name}-{'-'.join(variant)}")))
