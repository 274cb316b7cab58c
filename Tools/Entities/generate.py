"""Turns the entity definition file into C++ for the client, for the server, or for what both share."""

import argparse
import sys
from pathlib import Path

import client_side
import server_side
import shared_side
from definitions import DefinitionError, Definitions

SIDES = {"shared": shared_side, "client": client_side, "server": server_side}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("side", choices=SIDES)
    parser.add_argument("definitions", type=Path)
    parser.add_argument("output", type=Path, help="the include root of the generated files")
    parser.add_argument("--list", action="store_true", help="print the paths as a CMake list and write nothing")
    options = parser.parse_args()

    try:
        files = SIDES[options.side].generate(Definitions(options.definitions.read_text()))
    except DefinitionError as error:
        sys.exit(f"{options.definitions}: {error}")

    if options.list:
        print(";".join(str(options.output / name) for name in files), end="")
        return

    for name, text in files.items():
        path = options.output / name
        # An unchanged file keeps its time stamp, so that nothing is recompiled for it.
        if not path.exists() or path.read_text() != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)


if __name__ == "__main__":
    main()
