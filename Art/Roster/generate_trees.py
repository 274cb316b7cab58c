"""Writes the research tree of each nation: a vehicle's column is its level, premium vehicles fill the top rows, and
a vehicle keeps to the row of the vehicle that leads to it where that cell is free."""
import pathlib
import sys

from Roster import roster

INPUTS = ["Art/Roster/*.toml", "Art/Roster/roster.py"]


def place(nation):
    shown = [vehicle for vehicle in nation.vehicles.values() if not vehicle.secret and vehicle.in_shop]
    premiums = [vehicle for vehicle in shown if vehicle.is_premium]
    premium_rows = max((sum(1 for other in premiums if other.level == vehicle.level) for vehicle in premiums), default=0)
    parents = {}
    for vehicle in shown:
        for successor in vehicle.leads_to:
            parents.setdefault(successor, vehicle.name)

    taken, positions = set(), {}
    for vehicle in sorted(shown, key=lambda vehicle: vehicle.level):  # stable: file order within a level
        if vehicle.is_premium:
            row = 1
        else:
            parent = positions.get(parents.get(vehicle.name))
            row = max(parent[1] if parent else premium_rows + 1, premium_rows + 1)
        while (vehicle.level, row) in taken:
            row += 1
        taken.add((vehicle.level, row))
        positions[vehicle.name] = (vehicle.level, row)
    return premium_rows, positions


def main(folder):
    trees = folder / "UI/TechTree"
    trees.mkdir(parents=True, exist_ok=True)
    for nation in roster.load().nations:
        premium_rows, positions = place(nation)
        lines = [f"premium_rows: {premium_rows}", "voduv:"]
        lines += [f"  {name}: {{position: [{column}, {row}]}}" for name, (column, row) in positions.items()]
        (trees / f"{nation.name}_tree.yaml").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
