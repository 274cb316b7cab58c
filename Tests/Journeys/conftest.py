"""The fixtures of all journeys. Whatever they start is stopped at the end, and must have run without a fault."""
import contextlib
import itertools
import os
import pathlib
import shutil
import tempfile

import pytest

from harness import Client, Gallery, Server
from harness.login import log_in


def pytest_addoption(parser):
    parser.addoption("--ctest-file", help="where to list the cases for CTest")


def pytest_collection_finish(session):
    # Every CTest run collects anew, and another run in the same build may be reading the list at that moment: it is
    # written beside it and put in its place at once, so that a reader finds the old list or the new one, never a
    # part of one.
    if path := session.config.getoption("--ctest-file"):
        path = pathlib.Path(path)
        with tempfile.NamedTemporaryFile("w", dir=path.parent, prefix=path.name, delete=False) as file:
            for case in session.items:
                print(f"add_journey([==[{case.nodeid}]==] {case.path.parent.name})", file=file)
        os.replace(file.name, path)


def pytest_sessionfinish(session, exitstatus):
    # A run given a folder of its own, as each case of the suite is, keeps it only when it fails, for what its
    # programs wrote there.
    if (folder := session.config.option.basetemp) and exitstatus == 0:
        shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture
def _run(tmp_path):
    """Starts a program in a fresh folder. The last one started is the first to be stopped."""
    numbers = itertools.count(1)
    with contextlib.ExitStack() as stack:

        def run(kind, stop, **options):
            program = kind(tmp_path / f"{kind.__name__.lower()}{next(numbers)}", **options)
            stack.callback(stop, program)
            return program

        yield run


@pytest.fixture(params=["tablet", "phone"])
def device(request):
    """A journey that asks for this runs once for each, and what it starts is of that kind."""
    return request.param


@pytest.fixture
def _default_device(request):
    return request.getfixturevalue("device") if "device" in request.fixturenames else "tablet"


@pytest.fixture
def start_server(_run):
    """Takes entries of the settings file."""
    return lambda **settings: _run(Server, Server.stop, **settings)


@pytest.fixture
def server(start_server):
    return start_server()


@pytest.fixture
def start_game(_run, _default_device, request):
    """Takes the options of `Client`. Unless `server` says otherwise, the game finds that of the fixture."""

    def start(**options):
        if "server" not in options:
            options["server"] = request.getfixturevalue("server")
        return _run(Client, Client.finish, **{"device": _default_device, **options})

    return start


@pytest.fixture
def game(start_game):
    return start_game()


@pytest.fixture
def start_player(start_game):
    """Starts a game and logs it on to a sample account. Takes the nickname and the options of `Client`."""
    return lambda nickname="Rookie", **options: log_in(start_game(**options), nickname)


@pytest.fixture
def start_gallery(_run, _default_device):
    return lambda **options: _run(Gallery, Gallery.finish, **{"device": _default_device, **options})


@pytest.fixture
def gallery(start_gallery):
    return start_gallery()
