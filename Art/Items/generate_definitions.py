"""Writes the definition files of vehicles, modules, shells, supplies and crew skills, and their English texts."""
import pathlib
import sys

from Items import common, components, supplies, vehicles
from Items.output import Output
from Roster import roster

INPUTS = ["Art/Items/*.py", "Art/Items/*.toml", "Art/Roster/*.toml", "Art/Roster/roster.py"]


def main(folder):
    source = roster.load()
    output = Output(folder)
    common.write(output)
    supplies.write(output)
    for nation in source.nations:
        catalogue = components.Catalogue(nation, source.rules, output)
        catalogue.write()
        vehicles.write(catalogue)
    output.write_lines("available_nations.yaml", [f"available_nations: [{', '.join(source.rules['nations'])}]"])
    output.write_strings("Strings/en/ItemNames.yaml")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
