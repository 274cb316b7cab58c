"""Installs the system's typefaces under the file names that the game asks for."""
import pathlib
import shutil
import sys

INPUTS = []

SYSTEM_FONTS = pathlib.Path("/usr/share/fonts/truetype")
FONTS = {
    "KestrinCondC.ttf": "roboto/unhinted/RobotoCondensed-Regular.ttf",
    "KestrinCondCBold.ttf": "roboto/unhinted/RobotoCondensed-Bold.ttf",
    "arialmb.ttf": "roboto/unhinted/RobotoCondensed-Medium.ttf",
    "Arabic.ttf": "noto/NotoSansArabic-Regular.ttf",
    "ArabicBold.ttf": "noto/NotoSansArabic-Bold.ttf",
}

if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1]) / "Fonts"
    folder.mkdir()
    for name, source in FONTS.items():
        shutil.copyfile(SYSTEM_FONTS / source, folder / name)
