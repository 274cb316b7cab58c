"""The model files, as a reader that is not ours sees them."""
import re
import subprocess

from harness import BUILD

MODELS = BUILD / "resources/3d"
COMMON_NODES = ["HULL_POINT", "CHASSIS_POINT", "hull", "HP_gui", "HP_Fire_01", "HP_Track_Exhaus_1"] + [
    name.format(side) for side in "LR" for name in
    ["chassis_chassis_{}", "chassis_track_{}", "chassis_track_crash_{}", "chassis_wheel_{}_01", "HP_Track_{}Front",
     "HP_Track_{}Rear"]]


def node_names(model, scratch):
    """The reader's own checks of the structure come with its post-processing, which refuses a scene that holds no
    geometry. An effect holds none, so it is only read."""
    scratch.write_bytes(model.read_bytes())  # the reader goes by the file's ending
    only_read = ["--raw"] if model.is_relative_to(MODELS / "FX") else []
    report = subprocess.run(["assimp", "info", scratch, *only_read], capture_output=True, text=True, check=True).stdout
    return set(re.findall(r"╴(\w+)", report.partition("Node hierarchy:")[2]))


def test_every_file_is_accepted_and_every_vehicle_has_the_nodes_that_the_game_looks_up(gallery, tmp_path):
    nodes = {str(model.relative_to(MODELS)): node_names(model, tmp_path / "model.glb") for model in MODELS.rglob("*.sc2")}
    gallery.open("Showroom")
    roster = gallery.call("roster")
    assert len(roster) >= 24

    for vehicle in roster:
        parts = vehicle["guns"] + ([] if vehicle["casemate"] else vehicle["turrets"])
        points = [f"{part.upper()}_POINT" for part in parts]
        muzzles = [gun.replace("gun", "HP_gunFire") for gun in vehicle["guns"]]
        live = nodes[vehicle["model"]]
        assert live >= {*COMMON_NODES, *parts, *points, *muzzles}, vehicle["name"]
        assert nodes[vehicle["wreck"]] >= {"HULL_POINT", *points, *(f"{name}_crash" for name in
                                                                   ["hull", "HP_gui", "HP_Fire_01", *parts])}
        assert nodes[f"Voduv/CollisionMeshes/{vehicle['name'].replace(':', '-')}.sc2"] >= {"hull", *parts}

        wheels = {name for name in live if "wheel" in name}
        assert wheels == {f"chassis_wheel_{side}_{number + 1:02}" for side in "LR" for number in range(len(wheels) // 2)}
