"""A player who taps, drags and types at random. What it does is fixed by its seed; when the server answers is not."""
import collections
import contextlib
import os
import random

from .client import DriverError, GameClosed
from .server import ServerError

SEED = os.environ.get("TARVO_SEED", "1")  # another one picks other monkeys
# A game that connects waits for the real clock, and would use up all the steps.
MOST_STEPS_WHILE_CONNECTING = 20

KEYS = ["Escape", "Escape", "Return", "Tab", "Backspace", "Delete", "Left", "Right", "Home", "End", "Space"]
TEXTS = ["a", "rookie@tarvo.test", "%s%n", "دبابة", "\U0001F600", "x" * 300, "<b>", "../"]
# What the server does meanwhile.
EVENTS = [("squad", {"action": action}) for action in ["form", "ready", "not_ready", "enqueue", "dequeue", "leave", "disband"]] + [
    ("vehicle", {"name": name, **change}) for name in ["Siskin", "Goshawk"]
    for change in [{"remove": True}, {"give": "top"}, {"damage": 1}]] + [
    ("player", {"premium_seconds": 0}), ("player", {"premium_seconds": 4000}), ("queue_kick", {}), ("log_off", {})]


class Monkey:
    def __init__(self, game, seed):
        self.game = game
        self.screens = collections.Counter()
        self._chance = random.Random(f"{SEED} {seed} {game.device}")
        self._size = game.status().size
        self._fingers_down = set()

    def play(self, steps):
        weights = {self._tap_button: 40, self._tap_anywhere: 25, self._drag: 10, self._move_finger: 8, self._press_key: 8,
                   self._type: 3, self._pinch: 2, self._wait: 4, self._disturb: 1}
        self.game.expect_error(".")  # refused commands and cut connections are errors
        for action in self._chance.choices(list(weights), weights.values(), k=steps):
            try:
                with contextlib.suppress(DriverError, ServerError):
                    action()
                self._look()
            except GameClosed:
                self._fingers_down.clear()
                self.game.start()

    def _look(self):
        screen = self.game.screen
        self.screens[screen] += 1
        if screen == "ConnectingScreen" and self.screens[screen] % MOST_STEPS_WHILE_CONNECTING == 0:
            self.game.wait_until(lambda: self.game.screen != screen or self.game.is_visible(":WarningDialog"))

    def _point(self):
        return [self._chance.uniform(0, extent) for extent in self._size]

    def _tap_button(self):
        buttons = [button for button in self.game.find_all(":UIButton") if not button.disabled]
        if buttons:
            self.game.call("tap", at=self._chance.choice(buttons).centre)

    def _tap_anywhere(self):
        self.game.call("tap", at=self._point(), count=self._chance.choice([1, 1, 1, 2]))

    def _drag(self):
        self.game.drag_fingers([(self._point(), self._point())], seconds=0.05)

    def _pinch(self):
        self.game.drag_fingers([(self._point(), self._point()) for _ in range(2)], seconds=0.05)

    def _move_finger(self):
        """One of two more fingers, which stay down while the others act."""
        finger = self._chance.choice([2, 3])
        phase = self._chance.choice(["move", "up", "up", "cancel"]) if finger in self._fingers_down else "down"
        (self._fingers_down.add if phase in ("down", "move") else self._fingers_down.remove)(finger)
        self.game.touch(phase, self._point(), finger)

    def _press_key(self):
        self.game.key(self._chance.choice(KEYS))

    def _type(self):
        self.game.type(self._chance.choice(TEXTS), paste=True)

    def _wait(self):
        self.game.advance(0.4)

    def _disturb(self):
        command, arguments = self._chance.choice(EVENTS)
        self.game.server.call(command, **arguments)


class BattleMonkey(Monkey):
    """The same player in a battle: it drives, turns, aims and shoots with keys, fingers and a gamepad, opens and
    closes what the HUD offers, and is taken back into a battle whenever it has found its way out."""

    BATTLE_KEYS = ["W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Left Shift", "Return", "Escape", "Tab",
                   "1", "2", "3", "F3"]
    LOOK_EVERY = 10  # steps between two looks at the screen: out of the battle it must not wander far

    def play_battle(self, steps, into_battle):
        """`into_battle(game)` starts the next battle from wherever the game is."""
        weights = {self._tap_button: 20, self._tap_anywhere: 15, self._drag: 12, self._battle_key: 25,
                   self._gamepad: 20, self._move_finger: 5, self._wait: 3}
        self.game.expect_error(".")  # refused commands are errors
        for step, action in enumerate(self._chance.choices(list(weights), weights.values(), k=steps)):
            with contextlib.suppress(DriverError):
                action()
            if step % self.LOOK_EVERY == 0:
                self._look()
                if self.game.screen != "BattleScreen":
                    self._release_everything()
                    into_battle(self.game)

    def _battle_key(self):
        self.game.key(self._chance.choice(self.BATTLE_KEYS), hold=self._chance.choice([0, 0, 0.1, 0.3]))

    def _gamepad(self):
        element = self._chance.randrange(14)
        buttons = 8  # the first elements are buttons and triggers; the rest are axes
        value = self._chance.choice([0.0, 1.0]) if element < buttons else self._chance.uniform(-1, 1)
        self.game.gamepad(element, value)

    def _release_everything(self):
        for finger in list(self._fingers_down):
            self.game.touch("up", self._point(), finger)
        self._fingers_down.clear()
        for element in range(14):
            self.game.gamepad(element, 0.0)
