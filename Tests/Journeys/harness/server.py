"""The development server."""
import fcntl
import hashlib
import json
import pathlib
import shutil
import tempfile

from .program import BUILD, Program, isolated_environment

# What a new server makes before it answers, and would make again for every journey: a key, which takes a search for
# primes, and the sample accounts, each with a slow hash of its password.
SEEDED_FILES = ("login.key", "accounts.sqlite")


class ServerError(AssertionError):
    """The server has refused a command."""


class Server:
    """A server with a folder and ports of its own. Keyword arguments replace entries of its settings file."""

    def __init__(self, folder, **settings):
        self.folder = folder
        # A journey in the queue stays there, unless it asks for a battle, and so does a guest who waits to train. A
        # battle that it gives no seed goes the same way at every run.
        self.settings = {**json.loads((BUILD / "devserver.json").read_text()), "queue_seconds": 0, "teammate_follows": False,
                         "training_wait_seconds": 600, "battle_seed": 1, **settings}
        folder.mkdir(parents=True)
        (folder / "settings.json").write_text(json.dumps(self.settings))
        (folder / "data").mkdir(mode=0o700)
        seed = _seed(self.settings)
        for name in SEEDED_FILES:
            shutil.copyfile(seed / name, folder / "data" / name)
        self._program = None
        self.start()

    def start(self):
        """Again after `stop`: with the same accounts and key, and the same login ports if they are still free."""
        arguments = ["--data", self.folder / "data", "--settings", self.folder / "settings.json"]
        self._program = Program("tarvo-devserver", arguments, isolated_environment(self.folder), self.folder / "log")
        self.info = self._receive()
        self.resources = self.info["resources"]

    def stop(self):
        program, self._program = self._program, None
        if program:
            program.close_input()
            if code := program.wait():
                raise program.failure(f"has ended with {code}")

    def kill(self):
        """Without a word to its clients."""
        self._program.kill()
        self._program = None

    @property
    def log(self):
        return (self.folder / "log").read_text(errors="replace")

    def account(self, nickname):
        """The sample account of this name: its "login", "password" and "nickname"."""
        return next(account for account in self.settings["accounts"] if account["nickname"] == nickname)

    def call(self, command, /, **arguments):
        """Runs a command, such as `call("kick", reason="Maintenance")`; `call("help")` lists them."""
        __tracebackhide__ = True
        self._program.send({"command": command, **arguments})
        answer = self._receive()
        if not answer.get("ok"):
            raise ServerError(f"{command}: {answer.get('error')}")
        return answer

    def _receive(self):
        message = self._program.receive()
        if message is None:
            program, self._program = self._program, None
            raise program.failure(f"has ended with {program.wait()}")
        return message


def _seed(settings):
    """The files that a server of this build with these settings has left behind, made once and then kept."""
    binary = (BUILD / "bin" / "tarvo-devserver").stat()
    build = f"{binary.st_mtime_ns}-{binary.st_size}"
    seeds = BUILD / "journeys" / "server-seeds"
    seed = seeds / f"{build}-{hashlib.sha256(json.dumps(settings, sort_keys=True).encode()).hexdigest()[:16]}"
    if seed.is_dir():
        return seed
    seeds.mkdir(parents=True, exist_ok=True)
    with open(seeds / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # journeys that start together make it once
        if seed.is_dir():
            return seed
        for stale in seeds.glob("[0-9]*"):
            if not stale.name.startswith(f"{build}-"):
                shutil.rmtree(stale, ignore_errors=True)
        with tempfile.TemporaryDirectory(dir=seeds, prefix="draft") as draft:
            draft = pathlib.Path(draft)
            (draft / "settings.json").write_text(json.dumps(settings))
            program = Program("tarvo-devserver", ["--data", draft / "data", "--settings", draft / "settings.json"],
                              isolated_environment(draft), draft / "log")
            program.receive()
            program.close_input()
            if code := program.wait():
                raise program.failure(f"has ended with {code}")
            (draft / "seed").mkdir()
            for name in SEEDED_FILES:
                shutil.copyfile(draft / "data" / name, draft / "seed" / name)
            (draft / "seed").rename(seed)
    return seed
