"""Reads the entity definition file. The head of that file describes its syntax."""

import hashlib
import re
from dataclasses import dataclass, field

# Name in the definitions: C++ type and stream size (None when it varies).
BUILT_IN_TYPES = {
    **{f"{sign}int{bits}": (f"{sign}int{bits}_t", bits // 8) for sign in ("", "u") for bits in (8, 16, 32, 64)},
    "float32": ("float", 4),
    "float64": ("double", 8),
    "string": ("std::string", None),
    "Vector3": ("NQ::Vector3", 12),
    "EntityMailBoxRef": ("EntityMailBoxRef", 12),
}

SERVER_PARTS = ("cell", "base")


class DefinitionError(Exception):
    pass


@dataclass
class Type:
    text: str
    cpp: str
    size: int | None
    is_nested: bool = False  # the server can change a part of such a value


@dataclass
class Value:
    """A field, an argument or a property."""

    type: Type
    name: str
    index: int = 0


@dataclass
class Method:
    index: int
    name: str
    arguments: list[Value]
    is_reserved: bool = False

    @property
    def size(self):
        return total_size(self.arguments)


@dataclass
class Struct:
    name: str
    fields: list[Value] = field(default_factory=list)


@dataclass
class Entity:
    type_id: int
    name: str
    player_properties: list[Value] = field(default_factory=list)
    properties: list[Value] = field(default_factory=list)
    methods: dict[str, list[Method]] = field(default_factory=lambda: {"client": [], "base": [], "cell": []})
    muted_parts: list[str] = field(default_factory=list)
    is_cell_player: bool = False

    @property
    def all_properties(self):
        return self.player_properties + self.properties

    @property
    def server_parts(self):
        """The parts that the client calls."""
        return [part for part in SERVER_PARTS if self.methods[part]]


def total_size(values):
    sizes = [value.type.size for value in values]
    return None if None in sizes else sum(sizes)


def statements(text):
    """Yields (line number, is indented, text) without comments, joining lines until their brackets close."""
    pending, first_line = "", 0
    for number, line in enumerate(text.splitlines(), 1):
        line = line.partition("#")[0].rstrip()
        if not pending:
            first_line = number
        pending += line
        if pending and pending.count("(") <= pending.count(")"):
            yield first_line, pending[0].isspace(), " ".join(pending.split())
            pending = ""
    if pending:
        raise DefinitionError(f"line {first_line}: the bracket is never closed")


def match(pattern, text):
    found = re.fullmatch(pattern, text)
    if not found:
        raise DefinitionError(f"cannot read '{text}'")
    return found.groups()


def add_indexed(members, member, siblings):
    if any(member.index == other.index or member.name == other.name for other in siblings):
        raise DefinitionError(f"the name or the index of '{member.name}' is taken")
    members.append(member)


class Definitions:
    def __init__(self, text):
        self.structs = {}
        self.entities = []
        self._block = None
        canonical = []
        for number, is_indented, statement in statements(text):
            canonical.append(statement)
            try:
                self._read(is_indented, statement)
            except DefinitionError as error:
                raise DefinitionError(f"line {number}: {error}") from None
        self.digest = hashlib.md5("\n".join(canonical).encode()).hexdigest().upper()

        # The number of properties decides how many bits a nested change spends on the index.
        for entity in self.entities:
            if sorted(value.index for value in entity.all_properties) != list(range(len(entity.all_properties))):
                raise DefinitionError(f"the property indices of {entity.name} have a gap")

        # A change inside a struct ends at one of its fields.
        for struct in self.structs.values():
            if self.is_in_property(struct) and any(value.type.is_nested for value in struct.fields):
                raise DefinitionError(f"{struct.name} is in a property, so its fields cannot have parts")

    def max_method_count(self, part):
        return max((method.index + 1 for entity in self.entities for method in entity.methods[part]), default=0)

    def is_in_property(self, struct):
        return any(re.match(rf"{struct.name}\b", value.type.text)
                   for entity in self.entities for value in entity.properties)

    def _read(self, is_indented, statement):
        if not is_indented:
            self._open_block(statement)
        elif isinstance(self._block, Struct):
            self._block.fields.append(self._value(statement))
        elif isinstance(self._block, Entity):
            self._read_member(self._block, statement)
        else:
            raise DefinitionError("a member stands outside any struct or entity")

    def _open_block(self, statement):
        if statement.startswith("struct"):
            (name,) = match(r"struct (\w+)", statement)
            self._block = self.structs[name] = Struct(name)
        else:
            type_id, name = match(r"entity (\d+) (\w+)", statement)
            self._block = Entity(int(type_id), name)
            self.entities.append(self._block)

    def _read_member(self, entity, statement):
        kind, _, rest = statement.partition(" ")
        if kind == "cellplayer":
            entity.is_cell_player = True
        elif kind == "muted" and set(rest.split()) <= set(SERVER_PARTS):
            entity.muted_parts = rest.split()
        elif kind in ("player", "property"):
            index, value = match(r"(\d+) (.+)", rest)
            members = entity.player_properties if kind == "player" else entity.properties
            add_indexed(members, self._value(value, int(index)), entity.all_properties)
        elif kind in ("client", "reserved", *SERVER_PARTS):
            index, name, arguments = match(r"(\d+) (\w+)\((.*)\)", rest)
            values = [self._value(argument.strip()) for argument in arguments.split(",") if argument]
            members = entity.methods["client" if kind == "reserved" else kind]
            add_indexed(members, Method(int(index), name, values, kind == "reserved"), members)
        else:
            raise DefinitionError(f"cannot read '{statement}'")

    def _value(self, text, index=0):
        type_text, name = match(r"(\S+) (\w+)", text)
        return Value(self._type(type_text), name, index)

    def _type(self, text):
        if text.endswith("?"):
            return Type(text, f"ValueOrNull<{self._type(text[:-1]).cpp}>", None)
        if text.endswith("[]"):
            return Type(text, f"std::vector<{self._type(text[:-2]).cpp}>", None, is_nested=True)
        if text.endswith("]"):
            element_text, count = match(r"(.+)\[(\d+)\]", text)
            element = self._type(element_text)
            return Type(text, f"FixedSizeSequence<{element.cpp}, {count}>", element.size and element.size * int(count))
        if text in self.structs:
            return Type(text, text, total_size(self.structs[text].fields), is_nested=True)
        if text in BUILT_IN_TYPES:
            return Type(text, *BUILT_IN_TYPES[text])
        raise DefinitionError(f"unknown type '{text}'")
