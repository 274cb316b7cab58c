"""The launcher behind `./dev play`."""
import json
import pathlib
import shutil
import signal
import subprocess
import sys

import pytest

from harness import BUILD
from harness.program import PATIENCE, isolated_environment

PLAY = pathlib.Path(__file__).resolve().parents[3] / "Tools/play.py"


@pytest.fixture
def build(tmp_path):
    """A build folder of its own, for the server keeps its data beside its program."""
    folder = tmp_path / "build"
    (folder / "bin").mkdir(parents=True)
    shutil.copy(BUILD / "bin/tarvo-devserver", folder / "bin")
    for name in ["bin/tarvo", "resources", "devserver.json"]:
        (folder / name).symlink_to(BUILD / name)
    return folder


def processes_of(parent):
    return pathlib.Path(f"/proc/{parent.pid}/task/{parent.pid}/children").read_text().split()


@pytest.mark.parametrize("ending", ["window", "interrupt"])
def test_it_names_the_accounts_and_leaves_nothing_running(build, tmp_path, ending):
    with subprocess.Popen([sys.executable, "-B", PLAY, build, "--drive"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True, env=isolated_environment(tmp_path)) as play:
        print(json.dumps({"command": "launch"}), file=play.stdin, flush=True)
        said = ""
        while '"result"' not in (line := play.stdout.readline()) and line:
            said += line
        children = processes_of(play)

        play.stdin.close() if ending == "window" else play.send_signal(signal.SIGINT)
        assert play.wait(PATIENCE) == 0

    account = json.loads((BUILD / "devserver.json").read_text())["accounts"][0]
    assert account["login"] in said and account["password"] in said
    assert len(children) == 2 and not any(pathlib.Path("/proc", child).exists() for child in children)


def test_a_second_one_on_the_same_build_is_refused_and_leaves_the_first_ones_data_alone(build, tmp_path):
    environment = isolated_environment(tmp_path)
    with subprocess.Popen([build / "bin/tarvo-devserver"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                          env=environment) as first:
        resources = pathlib.Path(json.loads(first.stdout.readline())["resources"])
        addresses = {path: path.read_bytes() for path in resources.rglob("*") if path.is_file()}

        second = subprocess.run([sys.executable, "-B", PLAY, build], stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, env=environment, timeout=PATIENCE)
        assert second.returncode != 0
        assert "another development server is running on the data folder" in second.stderr
        assert {path: path.read_bytes() for path in resources.rglob("*") if path.is_file()} == addresses

        first.stdin.close()
        assert first.wait(PATIENCE) == 0
