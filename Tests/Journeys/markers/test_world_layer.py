"""What the player aims with: the gun marker and its ring over the battle."""
from harness.battle import open_battle


def enter_battle(game, server):
    open_battle(game, server)
    game.wait_for("uiLayer")
    game.advance(1)


def test_the_gun_marker_shows_where_the_shell_lands(game, server, device):
    enter_battle(game, server)
    marker = game.wait_for("uiLayer/gunAim")
    assert 0 < marker.x < 1024 and 0 < marker.y < 768, marker
    assert marker.sprite.endswith("GunAim"), marker.sprite
    ring = [piece for piece in game.tree("uiLayer/gunAim")[-1].walk() if piece.name.startswith("aimSpread")]
    assert len(ring) == 32
    # Loaded at the start, the ring is whole.
    game.wait_until(lambda: game.find("uiLayer/gunAim/aimSpread0").frame == 2, "the gun to be loaded")
    game.shot("markers/gun-marker")


def test_the_sight_takes_its_sniper_look_with_the_sniper_camera(game, server, device):
    enter_battle(game, server)
    game.wait_for("uiLayer/UISightCursor/arcadeSight")
    game.key("Left Shift")
    game.wait_for("uiLayer/UISightCursor/sniperSight")
    assert not game.is_visible("uiLayer/UISightCursor/arcadeSight")
    game.advance(2)
    game.shot("markers/sniper-sight")
