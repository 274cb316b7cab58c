"""A child process that speaks JSON lines."""
import json
import os
import pathlib
import re
import select
import signal
import subprocess
import time

HERE = pathlib.Path(__file__).resolve().parent
BUILD = pathlib.Path(os.environ.get("TARVO_BUILD", HERE.parents[2] / "build/dev")).resolve()

# How long a condition may take to come true. Only a failing journey waits this long.
PATIENCE = float(os.environ.get("TARVO_PATIENCE", 30 if BUILD.name == "dev" else 120))
# How long a program may stay silent before it counts as hung.
SILENCE = 4 * PATIENCE
POLL_SECONDS = 0.01


class ProgramError(AssertionError):
    """The program has crashed or hung."""


def wait_until(condition, what=None, timeout=PATIENCE, pause=lambda: time.sleep(POLL_SECONDS)):
    """Returns the first true value of `condition()`. `what` names it, as a text or a function that gives one."""
    __tracebackhide__ = True
    deadline = time.monotonic() + timeout
    while True:
        late = time.monotonic() > deadline
        if value := condition():
            return value
        if late:
            raise AssertionError(f"waited in vain for {what() if callable(what) else what or 'a condition'}")
        pause()


def isolated_environment(home):
    """Keeps a program away from the user's files, secrets, display, loudspeakers, language and proxies."""
    dropped = ("lc_", "language", "display", "wayland_display", "sdl_", "http_proxy", "https_proxy", "all_proxy")
    environment = {name: value for name, value in os.environ.items() if not name.lower().startswith(dropped)}
    environment.update(
        XDG_DATA_HOME=str(home),
        DBUS_SESSION_BUS_ADDRESS="disabled:",
        LANG="en_US.UTF-8",
        TZ="UTC",
        ALSOFT_DRIVERS="null",
        # The same pictures everywhere, and one core a journey.
        LIBGL_ALWAYS_SOFTWARE="1",
        LP_NUM_THREADS="0",
        MESA_SHADER_CACHE_DIR=str(BUILD / "shader-cache"),
    )
    return environment


def with_source_lines(log, binary):
    """Puts functions and lines in place of the addresses that a crash has left in a log."""
    frame = re.compile(rf"^{re.escape(str(binary))}\(\+(0x[0-9a-f]+)\).*$", re.MULTILINE)
    calls = [hex(int(address, 16) - 1) for address in frame.findall(log)]
    if not calls:
        return log
    output = subprocess.run(["llvm-symbolizer-19", "--pretty-print", "--basenames", "--obj", binary, *calls],
                            capture_output=True, text=True).stdout
    places = iter(output.split("\n\n"))
    return frame.sub(lambda match: "  " + next(places, match[0]), log)


class Program:
    def __init__(self, name, arguments, environment, log_file, wrapper=()):
        self.name = name
        self.log_file = log_file
        self._received = b""
        with open(log_file, "ab") as log:
            self._process = subprocess.Popen([*wrapper, BUILD / "bin" / name, *map(str, arguments)], env=environment,
                                             bufsize=0, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)

    @property
    def log(self):
        """All that it has written to standard error."""
        return self.log_file.read_text(errors="replace")

    @property
    def resident_megabytes(self):
        status = pathlib.Path(f"/proc/{self._process.pid}/status").read_text()
        return int(re.search(r"VmRSS:\s*(\d+)", status)[1]) / 1024

    def send(self, message):
        try:
            self._process.stdin.write(json.dumps(message, ensure_ascii=False).encode() + b"\n")
        except BrokenPipeError:
            pass  # the answer that does not come tells of it

    def receive(self):
        """The next message; None once the output has ended."""
        while b"\n" not in self._received:
            if not select.select([self._process.stdout], [], [], SILENCE)[0]:
                raise self._abort("hangs")
            chunk = self._process.stdout.read(1 << 16)
            if not chunk:
                return None
            self._received += chunk
        line, _, self._received = self._received.partition(b"\n")
        return json.loads(line)

    def close_input(self):
        self._process.stdin.close()

    def kill(self):
        self._process.kill()
        self.wait()

    def wait(self):
        """The exit code."""
        try:
            return self._process.wait(SILENCE)
        except subprocess.TimeoutExpired:
            raise self._abort("does not end") from None
        finally:
            self._process.stdin.close()
            self._process.stdout.close()

    def failure(self, what):
        tail = with_source_lines("\n".join(self.log.splitlines()[-120:]), BUILD / "bin" / self.name)
        return ProgramError(f"{self.name} {what}; the end of {self.log_file}:\n{tail}")

    def _abort(self, what):
        """Ends it in a way that shows where it was."""
        self._process.send_signal(signal.SIGABRT)
        try:
            self._process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            self._process.kill()
        return self.failure(what)
