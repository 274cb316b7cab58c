"""Installs the time-zone database's table of zones and their countries, from which the game guesses a realm."""
import pathlib
import shutil
import sys

INPUTS = []

shutil.copyfile("/usr/share/zoneinfo/zone.tab", pathlib.Path(sys.argv[1]) / "zone.tab")
