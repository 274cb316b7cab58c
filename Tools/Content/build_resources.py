"""Turns Art/ and Data/ into one resource folder; Docs/Content.md describes the sources.

usage: build_resources.py DESTINATION [PROJECT]

Whatever takes time is cached under the digest of its inputs, so a fresh checkout pays only for what is new.
"""
import ast
import concurrent.futures
import hashlib
import os
import pathlib
import subprocess
import sys
import tempfile

import yaml

TOOLS = pathlib.Path(__file__).resolve().parent
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME", pathlib.Path.home() / ".cache")) / "tarvo" / "content"


class ContentError(Exception):
    pass


def files_below(folder):
    return {path.relative_to(folder): path for path in sorted(folder.rglob("*")) if path.is_file()}


def cached(name, inputs, produce):
    """Returns the folder that `produce` fills, calling it only when these inputs (byte strings) are new."""
    digest = hashlib.sha256(b"".join(hashlib.sha256(part).digest() for part in inputs))
    output = CACHE / f"{name}-{digest.hexdigest()[:24]}"
    if not output.is_dir():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            fresh = pathlib.Path(scratch) / "output"
            fresh.mkdir()
            produce(fresh)
            try:
                fresh.rename(output)
            except OSError:
                if not output.is_dir():  # otherwise another build got there first
                    raise
    return output


def generator_inputs(root, generator):
    patterns = []
    for node in ast.parse(generator.read_text()).body:
        if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "INPUTS":
            patterns = ast.literal_eval(node.value)
    for path in sorted({generator, *(path for pattern in patterns for path in root.glob(pattern) if path.is_file())}):
        yield str(path.relative_to(root)).encode()
        yield path.read_bytes()


def run_generator(root, generator):
    def produce(output):
        print(f"Running {generator.relative_to(root)}", flush=True)
        environment = {**os.environ, "PYTHONPATH": str(root / "Art")}
        if subprocess.run([sys.executable, "-B", generator, output], env=environment).returncode:
            raise ContentError(f"{generator}: the generator failed")

    return cached(generator.stem, generator_inputs(root, generator), produce)


def render_sprites(name, source, style):
    def produce(output):
        import sprite_sheets  # loading numpy takes longer than a whole build with nothing to do

        try:
            sprite_sheets.build(source.read_bytes(), name, style, output)
        except (sprite_sheets.SourceError, ValueError) as error:
            raise ContentError(f"{source}: {error}") from None

    inputs = [str(name).encode(), source.read_bytes(), style.encode(), (TOOLS / "sprite_sheets.py").read_bytes()]
    return cached("sprites-" + name.stem, inputs, produce)


def join_strings(sources):
    """One table from the files of a locale. Two files may hold the same key only with the same text."""
    table, origins = {}, {}
    for source in sources:
        try:
            with source.open("rb") as stream:
                strings = yaml.load(stream, yaml.CBaseLoader) or {}
        except yaml.YAMLError as error:
            raise ContentError(error) from None
        if not isinstance(strings, dict) or not all(isinstance(text, str) for text in strings.values()):
            raise ContentError(f"{source}: expected a flat map of key to text")
        for key, text in strings.items():
            if table.setdefault(key, text) != text:
                print(f'warning: {source}: "{key}" keeps the text that {origins[key]} gives it', file=sys.stderr)
            origins.setdefault(key, source)
    return yaml.dump(table, Dumper=yaml.CSafeDumper, allow_unicode=True, default_style='"', width=1 << 20).encode()


def collect(root):
    """Returns the content of every resource by its path."""
    style = (root / "Art/Sprites/style.css").read_text()
    generators = sorted(root.glob("Art/**/generate_*.py"))
    sprites = [(name, path) for name, path in files_below(root / "Art/Sprites").items() if name.suffix == ".svg"]
    strings, files = {}, []

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for folder in [root / "Data", *pool.map(lambda generator: run_generator(root, generator), generators)]:
            for name, source in files_below(folder).items():
                if name.parts[0] == "Sprites":
                    sprites.append((name.relative_to("Sprites"), source))
                elif name.parts[0] == "Strings" and len(name.parts) > 2:
                    strings.setdefault(pathlib.Path("Strings", name.parts[1] + ".yaml"), []).append(source)
                else:
                    files.append((name, source))
        for folder in pool.map(lambda sprite: render_sprites(*sprite, style), sprites):
            files.extend(files_below(folder).items())

    origins = {}
    for name, source in files:
        if origins.setdefault(name, source) != source:
            print(f"warning: {name} is made twice; {origins[name]} is taken, not {source}", file=sys.stderr)
    resources = {name: source.read_bytes() for name, source in origins.items()}
    resources.update((name, join_strings(sources)) for name, sources in strings.items())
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
    project = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else TOOLS.parents[1]
    try:
        synchronise(pathlib.Path(sys.argv[1]), collect(project))
    except ContentError as error:
        sys.exit(f"error: {error}")
