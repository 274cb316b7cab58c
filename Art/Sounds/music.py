"""The short pieces that follow a battle or a purchase, and the marches that play while each map loads."""
from synth import bell, horn, melody, mix, pad, room, thud


def fanfare(tune, step, harmony, last_chord):
    """A horn call over chords of four steps each, and a chord held at its end."""
    end = step * len(tune.split())
    return room(mix(melody(horn, tune, step, step * 1.7),
                    0.45 * melody(horn, harmony, step * 4, step * 5),
                    1.2 * melody(thud, " ".join("D2" for _ in harmony.split()), step * 4, 0.5),
                    (end, 1.4 * thud("D2", 0.9)),
                    (end, 0.6 * melody(horn, last_chord, 0, 2.2)),
                    (end, 0.4 * melody(pad, last_chord, 0, 3.0))), 1.6, wet=0.4)


def march(chords, tune, step):
    """Drums under slow chords and a horn line: the wait before a battle, one piece for each map."""
    bars = len(chords.split())
    beats = " ".join("D2 - D2 D2" for _ in range(bars * 2))
    return room(mix(0.5 * melody(pad, chords, step * 8, step * 9),
                    0.7 * melody(horn, tune, step, step * 1.6),
                    0.9 * melody(thud, beats, step, 0.3)), 1.8, wet=0.35)


def tracks():
    # Named after the server's name of the map.
    yield "salt_flats", march("D3+A3+F#4 B2+F#3+D4 G2+D3+B3 A2+E3+C#4",
                              "A3 - D4 - F#4 - E4 D4 B3 - D4 - E4 - - - F#4 - A4 - G4 F#4 E4 - D4 - C#4 - D4 - - -", 0.3)
    yield "pine_ridge", march("E3+B3+G4 C3+G3+E4 D3+A3+F#4 B2+F#3+D4",
                              "E4 - G4 - B4 - A4 G4 E4 - - - D4 - F#4 - A4 - G4 F#4 D4 - B3 - D4 - E4 - - -", 0.32)
    yield "old_foundry", march("A2+E3+C4 F2+C3+A3 G2+D3+B3 E2+B2+G#3",
                               "A3 - C4 - E4 - D4 C4 A3 - - - F3 - A3 - C4 - B3 A3 G#3 - E3 - G#3 - A3 - - -", 0.34)
    yield "tutorial", march("G2+D3+B3 C3+G3+E4 D3+A3+F#4 G2+D3+B3",
                            "G3 - B3 - D4 - C4 B3 A3 - - - F#3 - A3 - D4 - C4 B3 A3 - G3 - B3 - G3 - - -", 0.3)

    yield "victory", fanfare("A3 - A3 D4 F#4 - D4 F#4 G4 - B4 G4 A4 - E4 A4", 0.22,
                             "D3+A3 D3+A3 G2+D3+B3 A2+E3+C#4", "D3+A3+F#4+D5")
    yield "draw", fanfare("A3 - D4 - E4 - G4 E4", 0.36, "D3+A3 C3+G3", "D3+A3+E4")
    yield "defeat", fanfare("A4 - G4 F4 D4 - F4 D4 E4 - C#4 -", 0.4, "D3+F3 Bb2+F3 A2+E3", "D2+D3+F3+A3")
    yield "purchase", mix(fanfare("D4 F#4 A4 - G4 B4 C#5 -", 0.17, "D3+A3 A2+E3", "D3+A3+F#4+D5"),
                          (1.36, 0.5 * room(melody(bell, "D6 F#6 A6 D7", 0.09, 0.9), 1.2)))
