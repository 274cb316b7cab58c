"""The sounds of the menus: short, soft, and in D major like the music."""
from event import Event
from synth import bell, click, horn, looped, melody, metal, mix, pluck, ratchet, room, swish, thud

# They lean towards the touch, and are a little duller over the hangar's hum.
PLAYED = {"fade": 0.03, "parameters": {"pan": {"pan": [[-1, -0.7], [1, 0.7]]}, "hangar": {"treble": [[0, 1], [1, 0.7]]}}}


def coins(notes):
    return melody(metal, notes, 0.055, 0.22)


def events():
    quiet = {
        "button_choose": mix(0.6 * click(2600), pluck("A5", 0.07)),
        "button_checkbox": mix(click(3200), (0.035, 0.7 * click(1900)), 0.4 * pluck("D6", 0.05)),
        "button_carousel": mix(click(1500, 0.03), 0.6 * pluck("D5", 0.05)),
        "button_drag": mix(0.5 * click(900), swish(700, 1300, 0.12)),
        "button_open": mix(0.5 * swish(600, 2000, 0.16), (0.08, pluck("F#5", 0.12))),
        "button_close": mix(0.5 * swish(2000, 600, 0.16), (0.08, pluck("A4", 0.12))),
        "list_filter_show": mix(swish(900, 2800, 0.22), (0.19, 0.6 * click(2400))),
        "list_filter_hide": mix(swish(2800, 900, 0.22), (0.19, 0.6 * click(1300))),
        "quests_refresh": mix(ratchet(5, 0.04), 0.7 * swish(1200, 3000, 0.25)),
    }
    plain = {
        "button_ok": mix(0.4 * click(), melody(pluck, "D5 A5", 0.06, 0.16)),
        "button_cancel": mix(0.4 * click(1500), melody(pluck, "A4 F#4", 0.06, 0.16)),
        "button_buy": mix(thud(150, 0.1), (0.04, 0.6 * coins("D6 F#6 A6"))),
        "button_sell": mix(0.6 * coins("A6 F#6 D6"), (0.17, thud(130, 0.12))),
        "button_module_install": room(mix(0.6 * ratchet(4, 0.055), (0.25, thud(100)), (0.25, 0.6 * metal(420))), 0.3),
        "hangar_hint": room(melody(bell, "A5 E6", 0.11, 0.5)),
        "tutorial_error": melody(pluck, "D4+Eb4 D4+Eb4", 0.14, 0.16),
        "quests_status_complete": room(melody(bell, "D5 F#5 A5", 0.08, 0.45)),
        "quests_status_fail": room(melody(pluck, "F4 E4 C#4", 0.13, 0.35)),
        "quests_move_to_case": mix(0.6 * swish(2200, 500, 0.28), (0.26, thud(140, 0.14)), (0.3, 0.5 * click(1800))),
        "quests_reward": room(mix(melody(bell, "D5 A5 D6 F#6", 0.08, 0.6), (0.3, 0.4 * coins("A6 D7 A6 D7")))),
        "receive_message": melody(bell, "F#5 B5", 0.09, 0.3),
        "receive_squad_request": room(melody(bell, "A4 D5 - A4 E5", 0.09, 0.3)),
        "receive_news": room(melody(bell, "B5 A5 D6", 0.12, 0.45)),
    }
    battle = room(mix(thud(70, 0.4), 0.4 * metal(300, 0.4), (0.05, 0.4 * melody(horn, "D3+A3+D4", 0, 0.55))), 0.6)
    countdown = looped(mix(click(1800), 0.5 * pluck("D5", 0.09), (0.5, 0.4 * click(1200))), 1.0)

    for name, sound in quiet.items():
        yield f"gui/menu/{name}", Event(sound, 0.22, PLAYED)
    for name, sound in plain.items():
        yield f"gui/menu/{name}", Event(sound, 0.35, PLAYED)
    yield "gui/menu/button_battle", Event(battle, 0.5, PLAYED)
    yield "gui/battle/prebattle_timer", Event(countdown, 0.25, {"loop": True, "fade": 0.1})
