"""The development server."""
import json

from .program import BUILD, Program, isolated_environment


class ServerError(AssertionError):
    """The server has refused a command."""


class Server:
    """A server with a folder and ports of its own. Keyword arguments replace entries of its settings file."""

    def __init__(self, folder, **settings):
        self.folder = folder
        self.settings = {**json.loads((BUILD / "devserver.json").read_text()), **settings}
        folder.mkdir(parents=True)
        (folder / "settings.json").write_text(json.dumps(self.settings))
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
