"""Turns Art/ and Data/ into one resource folder.

Data/ is taken as it is. Every Art/**/generate_*.py is a generator: it is run with an empty output folder as its only
argument, with Art/ on its module path, and names what it reads in a top-level `INPUTS = [glob, ...]`, relative to the
repository. Its output is cached under the digest of those inputs. Strings/<locale>/*.yaml, whether written by hand or
generated, are joined into Strings/<locale>.yaml.
"""
import ast
import concurrent.futures
import hashlib
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME", pathlib.Path.home() / ".cache")) / "tarvo" / "content"


def files_below(folder):
    return {path.relative_to(folder): path for path in sorted(folder.rglob("*")) if path.is_file()}


def input_digest(generator):
    patterns = []
    for node in ast.parse(generator.read_text()).body:
        if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "INPUTS":
            patterns = ast.literal_eval(node.value)
    digest = hashlib.sha256()
    for path in sorted({generator, *(path for pattern in patterns for path in ROOT.glob(pattern) if path.is_file())}):
        digest.update(str(path.relative_to(ROOT)).encode() + b"\0" + hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()[:24]


def generate(generator):
    """Returns the folder with the generator's output, running it only when its inputs are new."""
    output = CACHE / f"{generator.stem}-{input_digest(generator)}"
    if not output.is_dir():
        print(f"Running {generator.relative_to(ROOT)}", flush=True)
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            fresh = pathlib.Path(scratch) / "output"
            fresh.mkdir()
            environment = {**os.environ, "PYTHONPATH": str(ROOT / "Art")}
            subprocess.run([sys.executable, "-B", generator, fresh], check=True, env=environment)
            try:
                fresh.rename(output)
            except OSError:
                if not output.is_dir():  # otherwise another build got there first
                    raise
    return output


def collect():
    """Returns the content of every resource by its path."""
    with concurrent.futures.ThreadPoolExecutor() as pool:
        folders = [ROOT / "Data", *pool.map(generate, sorted(ROOT.glob("Art/**/generate_*.py")))]
    resources = {}
    for folder in folders:
        for name, source in files_below(folder).items():
            if len(name.parts) == 3 and name.parts[0] == "Strings":
                joined = name.parent.with_name(name.parent.name + ".yaml")
                resources[joined] = resources.get(joined, b"") + source.read_bytes() + b"\n"
            else:
                resources[name] = source.read_bytes()
    return resources


def synchronise(destination, resources):
    destination.mkdir(parents=True, exist_ok=True)
    for name, path in files_below(destination).items():
        if name not in resources:
            path.unlink()
    for name, content in resources.items():
        path = destination / name
        if not path.is_file() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


if __name__ == "__main__":
    synchronise(pathlib.Path(sys.argv[1]), collect())
