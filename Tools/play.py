"""Starts the development server and the game, and stops the server when the game ends, or both on Ctrl-C.

usage: play.py BUILD_FOLDER [client options]
"""
import contextlib
import json
import pathlib
import signal
import subprocess
import sys

# Both programs end in well under this once they are asked to.
SECONDS_TO_END = 5


@contextlib.contextmanager
def running(arguments, ask_to_end, **options):
    process = subprocess.Popen(arguments, **options)
    try:
        yield process
    finally:
        ask_to_end(process)
        try:
            process.wait(SECONDS_TO_END)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def say_accounts(settings_file):
    print("The development server is running. On a first start, pick a region, press \"Log in\" at the top right and\n"
          "then \"Log in or register by e-mail\". Register there with any e-mail address (no mail is sent), or use one\n"
          "of these accounts:\n")
    for account in json.loads(settings_file.read_text())["accounts"]:
        print(f"  {account['login']:28} password: {account['password']}")
    print(flush=True)


def play(build, client_options):
    game = build / "bin/tarvo"
    if {"--help", "--version"} & set(client_options):
        return subprocess.call([game, *client_options])

    # The server ends with its input, so it never outlives this script. In a session of its own, Ctrl-C does not
    # reach it before the game has logged off.
    with running([build / "bin/tarvo-devserver"], lambda process: process.stdin.close(), stdin=subprocess.PIPE,
                 stdout=subprocess.PIPE, start_new_session=True) as server:
        greeting = server.stdout.readline()
        if not greeting:
            return "play: the development server has not started"
        say_accounts(build / "devserver.json")

        arguments = [game, "--resources", json.loads(greeting)["resources"], *client_options]
        with running(arguments, subprocess.Popen.terminate) as client:
            code = client.wait()
            return code if code >= 0 else f"play: the game was ended by {signal.Signals(-code).name}"


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for ending in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(ending, lambda *_: sys.exit(0))
    sys.exit(play(pathlib.Path(sys.argv[1]), sys.argv[2:]))
