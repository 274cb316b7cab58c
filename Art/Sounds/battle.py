"""The signals of a battle. Nobody speaks: the crew and the team call in radio tones, good news rising."""
from event import Event
from synth import (band, beep, bell, boom, click, decaying, horn, looped, melody, metal, mix, motor, noise, pluck,
                   ratchet, room, shaped, swish, thud, tone)

# The sniper's view is from inside the turret.
INSIDE = {"fade": 0.05, "parameters": {"viewplayMode": {"treble": [[0, 1], [1, 0.5]]}}}
CAPTURE = {"loop": True, "fade": 0.3,
           "parameters": {"percent": {"pitch": [[0, 1], [100, 1.5]]}, "breaking": {"volume": [[0, 1], [1, 0.5]]}}}


def radio(notes, step=0.09):
    """A call sign between the two clicks of a transmitter."""
    call = melody(beep, notes, step, step * 0.85)
    end = 0.06 + step * len(notes.split())
    return band(mix(0.4 * click(1800, 0.04), (0.05, call), (end, 0.25 * decaying(noise(0.08, 900, 3000)))), 300, 3200)


def fire(seconds):
    crackles = [(seconds * (index * 0.37 % 0.9), 0.4 * click(1500 + 400 * (index % 4))) for index in range(9)]
    return mix(swish(250, 900, seconds), *crackles)


def hit_reports():
    """What the shell did, followed by what it broke."""
    pierced = mix(thud(120, 0.25), 0.6 * metal(520, 0.2), (0.16, 0.5 * radio("D5 A5", 0.07)))
    held = mix(metal(310, 0.35), 0.6 * thud(90, 0.15), (0.2, 0.4 * radio("D4", 0.12)))
    grazed = mix(metal(680, 0.15), 0.6 * click(1400, 0.06), (0.15, 0.4 * radio("F#4", 0.07)))
    track = (0.42, 0.6 * melody(metal, "A3 G3 F3 E3", 0.05, 0.1))
    gun = (0.42, 0.6 * metal("D6", 0.4))
    reports = {
        "enemy_hp_damaged_by_explosion_at_direct_hit_by_player": mix(boom(0.6), (0.25, 0.5 * radio("D5 A5", 0.07))),
        "enemy_ricochet_by_player": mix(0.7 * metal(1300, 0.08), decaying(tone(2600, 0.45, to=900), attack=0.02)),
        "enemy_no_piercing_by_player": mix(metal(220, 0.45), thud(80, 0.2), (0.22, 0.4 * radio("D4 D4"))),
        "enemy_fire_started_by_player": mix(fire(0.6), (0.35, 0.5 * radio("D5 F#5 A5", 0.06))),
    }
    for outcome, sound in {"hp_damaged_by_projectile": pierced, "no_hp_damage_at_attempt": held,
                           "no_hp_damage_at_no_attempt": grazed}.items():
        reports[f"enemy_{outcome}_by_player"] = sound
        reports[f"enemy_{outcome}_and_chassis_damaged_by_player"] = mix(sound, track)
        reports[f"enemy_{outcome}_and_gun_damaged_by_player"] = mix(sound, gun)
    return reports


def events():
    calls = hit_reports() | {
        "voice_enemy_killed": mix(0.7 * boom(0.5), (0.15, radio("D5 F#5 A5 D6"))),
        "voice_ally_killed": radio("A4 F4 D4", 0.16),
        "voice_vehicle_destroyed": room(mix(boom(1.2, 500), (0.3, 0.35 * melody(horn, "D3+F3 C#3+E3", 0.5, 0.8)))),
        "voice_start_battle": room(mix(thud(70, 0.4), 0.6 * melody(horn, "A3 A3 D4+A4", 0.16, 0.4))),
        "qcommand_positive": radio("D5 A5"),
        "qcommand_negative": radio("A4 Eb4"),
        "qcommand_reloading": mix(radio("A4 - A4"), (0.14, 0.6 * metal(500, 0.1))),
        "qcommand_help_me": radio("B5 F5 B5 F5 B5", 0.07),
        "qcommand_capture_base": radio("D5 E5 F#5"),
        "qcommand_defend_base": radio("F#5 D5 D5"),
        "qcommand_attack": radio("A4 A4 D5", 0.07),
        "qcommand_attack_target": radio("A4 D5 A5 A5", 0.06),
    }
    signals = {
        "gun_reload": mix(0.5 * swish(500, 1200, 0.14), (0.13, metal(380, 0.18)), (0.13, thud(130, 0.12))),
        "enemy_sighted": room(melody(bell, "E6 E6", 0.1, 0.25)),
        "player_sighted": room(mix(0.5 * click(3000), melody(bell, "C6+F#6", 0, 0.8))),
        "base_capture_ally_drop": decaying(tone("A5", 0.4, to="A4", harmonics=(1, 0.3))),
        "base_capture_enemy_drop": decaying(tone("D4", 0.4, to="D5", harmonics=(1, 0.3))),
        "base_capture_finish": room(melody(horn, "D4+A4 D4+A4", 0.35, 0.6)),
        "fire_started_fx": fire(1.0),
        "task_complete": room(melody(bell, "A4 D5 F#5 A5", 0.07, 0.45)),
        "task_new": room(melody(bell, "D5 E5", 0.14, 0.45)),
        "equipment_medikit": mix(0.6 * swish(3000, 5000, 0.2), (0.2, melody(bell, "F#5 A5", 0.1, 0.4))),
        "equipment_adrenalin": mix(*[(start, thud(75, 0.14)) for start in (0, 0.16, 0.46, 0.59, 0.82, 0.93)]),
        "equipment_repairkit": mix(ratchet(6, 0.045), (0.32, metal(700, 0.15)), (0.47, metal(700, 0.3))),
        "equipment_afterburner": mix(motor(55, 150, 0.9), 0.5 * swish(300, 1500, 0.9)),
        "equipment_recoverkit": mix(ratchet(4, 0.045), (0.2, 0.7 * melody(bell, "D5 F#5 A5", 0.08, 0.4))),
        "equipment_extinguisher": mix(click(1200), (0.03, 0.7 * shaped(noise(0.9, 1800, 6500), 0.04, 0.6))),
    }
    controls = {
        "zoom_in": motor(260, 420, 0.14),
        "zoom_out": motor(420, 260, 0.14),
        "aiming_ended": mix(0.5 * click(3500), pluck("E6", 0.06)),
        "sniper_on": mix(swish(1500, 400, 0.16), (0.13, click(1600)), (0.13, 0.6 * thud(160, 0.08))),
        "sniper_off": mix(click(1600), (0.02, swish(400, 1500, 0.16))),
        "shells_open": mix(0.6 * swish(800, 1800, 0.12), (0.1, metal(900, 0.1))),
        "shells_choose": mix(metal(620, 0.16), thud(170, 0.08)),
        "shells_close": mix(0.6 * swish(1800, 800, 0.12), (0.1, metal(480, 0.1))),
        "qcommand_menu_open": mix(click(2000), (0.02, melody(pluck, "E5 B5", 0.035, 0.07))),
        "qcommand_menu_close": mix(click(1400), (0.02, melody(pluck, "B5 E5", 0.035, 0.07))),
        "chat_notification": bell("B5", 0.25),
    }
    for audience, note in {"squad": "A5", "allies": "F#5", "all": "D5"}.items():
        controls[f"chat_to_{audience}"] = mix(0.5 * swish(1200, 2600, 0.1), (0.07, pluck(note, 0.1)))
        controls[f"chat_from_{audience}"] = melody(pluck, f"{note} {note}", 0.08, 0.14)

    for name, sound in calls.items():
        yield f"notifications/calls/{name}", Event(sound, 0.45, INSIDE)
    for name, sound in signals.items():
        yield f"notifications/signals/{name}", Event(sound, 0.45, INSIDE)
    for name, sound in controls.items():
        yield f"gui/battle/{name}", Event(sound, 0.25, INSIDE)
    yield "notifications/signals/base_capture_ally", Event(looped(melody(bell, "D5 A5", 0.2, 0.5), 1.2), 0.25, CAPTURE)
    yield "notifications/signals/base_capture_enemy", Event(looped(melody(horn, "A3 Eb4", 0.4, 0.45), 1.2), 0.25, CAPTURE)
