"""Draws the medals of medals.toml and writes their texts."""
import json
import math
import pathlib
import sys
import tomllib

INPUTS = ["Art/Medals/medals.toml"]

INK = "#0E1419"

# Rim, face and highlight.
IRON = ("#4A565F", "#7D8B95", "#A6B2BA")
BRONZE = ("#7A4A26", "#C27F47", "#E3AC78")
SILVER = ("#7F8F9A", "#C9D3D9", "#F2F6F8")
GOLD = ("#B07A1C", "#FFD257", "#FFEDB0")
METAL_OF_RANK = {4: IRON, 3: BRONZE, 2: SILVER, 1: GOLD}
METAL_OF_SHAPE = {"star": GOLD, "cross": GOLD, "shield": SILVER, "round": BRONZE}

# The name and ribbon of each nation's titles, in the order of the nation ids.
NATIONS = [("Soviet", "#B8412F"), ("German", "#5B6B78"), ("American", "#4C7A3A"),
           ("Chinese", "#C9572C"), ("French", "#3F7FA8"), ("British", "#8A7440")]


def polygon(radii, corners, turn=0.0):
    """A regular polygon about the origin; with two radii, a star."""
    steps = corners * len(radii)
    points = ((radii[i % len(radii)], 2 * math.pi * (i / steps + turn)) for i in range(steps))
    return "M" + "L".join(f"{r * math.sin(a):.1f} {-r * math.cos(a):.1f}" for r, a in points) + "Z"


def circle(radius, x=0, y=0):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


# About the origin, within a radius of 36.
SHAPES = {
    "round": circle(31),
    "star": polygon([36, 26], 8),
    "hexagon": polygon([34], 6),
    "cross": "M-17-33H17L11-11L33-17V17L11 11L17 33H-17L-11 11L-33 17V-17L-11-11Z",
    "shield": "M0-32L28-25V2C28 18 14 29 0 35C-14 29-28 18-28 2V-25Z",
}

# Strokes about the origin, within a radius of 13.
EMBLEMS = {
    "bolt": "M3-12L-7 2H0L-3 12L7-2H0Z",
    "chevrons": "M-9-3L0-10L9-3M-9 4L0-3L9 4M-9 11L0 4L9 11",
    "crown": "M-9 8L-11-6L-5 0L0-10L5 0L11-6L9 8Z",
    "eye": "M-12 0Q0-14 12 0Q0 14-12 0Z" + circle(2.5),
    "flag": "M-7 12V-11H9L5-5L9 1H-7",
    "flame": "M0-12C2-5 8-3 8 4A8 8 0 0 1-8 4C-8 0-5-2-4-5C-2-3 1-5 0-12Z",
    "gear": polygon([12, 12, 8.5, 8.5], 7) + circle(3),
    "pair": circle(6.5, -4.5) + circle(6.5, 4.5),
    "shell": "M-4 11V-2Q-4-8 0-12Q4-8 4-2V11ZM-6 11H6M-4 1H4",
    "shield": "M0-11L9-8V1C9 6 5 10 0 12C-5 10-9 6-9 1V-8Z",
    "sight": circle(8) + "M0-12V-4M0 12V4M-12 0H-4M12 0H4",
    "star": polygon([12, 5], 5),
    "swords": "M-9-9L9 9M9-9L-9 9M3 9L9 3M-3 9L-9 3",
    "tank": "M-11 1H11L8 7H-8ZM-6 1L-4-5H3L5 1M4-3H12",
    "tower": "M-7 11V-2L-9-4V-10H-4V-7H4V-10H9V-4L7-2V11ZM0 11V5",
}


def draw(name, ribbon, shape, emblem, metal):
    (cloth, stripe), (rim, face, highlight) = ribbon, metal
    return f"""<symbol id="{name}" viewBox="0 0 104 104">
  <path d="M30 2H74V24L52 42L30 24Z" fill="{cloth}"/>
  <path d="M39 2V30M65 2V30" stroke="{stripe}" stroke-width="4"/>
  <rect x="28" y="1" width="48" height="5" rx="2" fill="{face}"/>
  <g transform="translate(52 65)" stroke-linejoin="round" stroke-linecap="round">
    <path d="{SHAPES[shape]}" fill="{face}" stroke="{rim}" stroke-width="3"/>
    <path d="{SHAPES[shape]}" transform="scale(0.84)" fill="none" stroke="{highlight}" stroke-width="1.5"/>
    <circle r="19" fill="{INK}" stroke="{rim}" stroke-width="2"/>
    <path d="{EMBLEMS[emblem]}" fill="none" stroke="{highlight}" stroke-width="2.2"/>
  </g>
</symbol>"""


def nation_titles(medals):
    """Adds each nation's form of the two titles that span the research trees."""
    for family in ("tankExpert", "mechanicEngineer"):
        general = medals[family]
        for number, (nation, colour) in enumerate(NATIONS):
            medals[f"{family}{number}"] = {
                "look": {**general["look"], "cloth": colour},
                "title": f"{nation} {general['title']}",
                "descr": general["descr"].replace("every research tree", f"the {nation} research tree"),
            }


def main(output):
    source = tomllib.loads(pathlib.Path(__file__).with_name("medals.toml").read_text())
    ribbons, medals = source["ribbons"], source["medals"]
    nation_titles(medals)

    # The mark of mastery alone counts upwards: 4 is its best.
    symbols = [draw(f"markOfMastery{5 - rank}", ribbons["rare"], "shield", "crown", metal)
               for rank, metal in METAL_OF_RANK.items()]
    strings = []
    for name, medal in medals.items():
        look = medal["look"]
        cloth, stripe = ribbons[look["ribbon"]]
        forms = METAL_OF_RANK if look.get("ranked") else {"": METAL_OF_SHAPE[look["shape"]]}
        symbols += [draw(f"{name}{rank}", (look.get("cloth", cloth), stripe), look["shape"], look["emblem"], metal)
                    for rank, metal in forms.items()]
        for field, text in medal.items():
            if field != "look":
                suffix = "" if field == "title" else f"_{field}"
                strings.append(f'"#achievements:{name}{suffix}": {json.dumps(text, ensure_ascii=False)}')

    files = {
        "Sprites/UI/Achievements/Medals.svg": ['<svg xmlns="http://www.w3.org/2000/svg">', *symbols, "</svg>"],
        "Strings/en/Medals.yaml": strings,
    }
    for name, lines in files.items():
        (output / name).parent.mkdir(parents=True)
        (output / name).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
