"""Turns nested dictionaries into definition files, and collects the texts that they name.

A dictionary is an element's children. A list repeats the element; a tuple is one text of several values; the key TEXT
is what the element holds before its first child.
"""
import json
from xml.sax.saxutils import escape

TEXT = "_"
VEHICLES = "XML/items_def/vehicles"


def _text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    return f"{round(value, 5) + 0.0:g}" if isinstance(value, float) else escape(str(value))


def _lines(name, value, indent=""):
    if isinstance(value, list):
        return [line for item in value for line in _lines(name, item, indent)]
    if not isinstance(value, dict):
        return [f"{indent}<{name}>{_text(value)}</{name}>"]
    children = [line for key, child in value.items() if key != TEXT for line in _lines(key, child, indent + "  ")]
    return [f"{indent}<{name}>{_text(value.get(TEXT, ''))}", *children, f"{indent}</{name}>"]


def price(credits=0, gold=None):
    return credits if gold is None else {TEXT: gold, "gold": ""}


class Output:
    def __init__(self, folder):
        self.folder = folder
        self.strings = {}

    def string(self, key, text):
        """Enters an English text and returns its key."""
        if self.strings.setdefault(key, text) != text:
            raise ValueError(f"two texts for {key}")
        return key

    def write_lines(self, path, lines):
        file = self.folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join(lines) + "\n")

    def write_xml(self, path, root):
        self.write_lines(path, _lines("root", root))

    def write_strings(self, path):
        self.write_lines(path, [f"{json.dumps(key)}: {json.dumps(text)}" for key, text in self.strings.items()])
