"""Synthesises every sound into Sfx/, with the definitions of their events, and the music into Music/."""
import pathlib
import sys
import wave

import yaml

import ambience
import battle
import interface
import music
import vehicles
from synth import RATE, normalised

INPUTS = ["Art/Sounds/*.py"]

MUSIC_PEAK = 0.5


def write_wave(path, sound, peak):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes((normalised(sound, peak) * 32767).round().astype("<i2").tobytes())


def main(output):
    definitions = []
    for recipes in (interface, battle, ambience, vehicles):
        for event_id, event in recipes.events():
            write_wave(output / "Sfx" / f"{event_id}.wav", event.sound, event.peak)
            # One at a time, or what the events share would be written as YAML aliases.
            definition = {event_id: {"files": [f"{event_id}.wav"], **event.definition}}
            if event.startup is not None:
                write_wave(output / "Sfx" / f"{event_id}_startup.wav", event.startup, event.peak)
                definition[event_id]["startup"] = [f"{event_id}_startup.wav"]
            definitions.append(yaml.safe_dump(definition, default_flow_style=None))
    (output / "Sfx" / "events.yaml").write_text("".join(definitions))

    for name, sound in music.tracks():
        write_wave(output / "Music" / f"{name}.wav", sound, MUSIC_PEAK)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
