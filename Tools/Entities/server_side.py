"""The server's side of every call: it writes what the client reads and reads what the client writes."""

from cpp import braces, call_arguments, class_, function, header, namespace, signature, source, stream_size, switch

FOLDER = "Libs/entity_server"


def setter(value, scope=""):
    return f"void {scope}set_{value.name}(const {value.type.cpp}& value) const"


def appender(value, scope=""):
    return f"void {scope}append_{value.name}(const {value.type.cpp}& value, std::size_t from) const"


def appendable(entity):
    """The array properties, which the server can lengthen without sending them whole."""
    return [value for value in entity.properties if value.type.text.endswith("[]")]


def methods_class(part):
    return f"{part.capitalize()}Methods"


def declarations(entity):
    return [
        f"constexpr uint16_t kTypeID = {entity.type_id};", "",
        braces("struct Properties",
               [f"{value.type.cpp} {value.name}{{}};" for value in entity.all_properties],
               "",
               "/// The data of createBasePlayer.",
               "void writeBasePlayerData(BinaryOStream& stream) const;",
               "/// The data of createCellPlayer.",
               "void writeCellPlayerData(BinaryOStream& stream) const;",
               "/// The data of createEntity and updateEntity.",
               "void writePropertyBlock(BinaryOStream& stream) const;",
               end=";"), "",
        "/// Calls the entity on a client.",
        class_("class Client",
               ["explicit Client(ClientCallSink& sink) : sink_(sink) {}", "",
                [f"{signature(method)} const;" for method in entity.methods["client"]],
                [f"{setter(value)};" for value in entity.properties],
                [[f"/// Adds value[from:] to the client's copy, which holds the first `from` elements.",
                  f"{appender(value)};"] for value in appendable(entity)]],
               "[[maybe_unused]] ClientCallSink& sink_;"),
        [[f"/// Receives a client's calls to the entity's {part} part.",
          class_(f"class {methods_class(part)}",
                 [f"virtual ~{methods_class(part)}() = default;", "",
                  "/// False, with nothing called, for an unknown index or arguments that are cut short.",
                  f"bool dispatch{part.capitalize()}Method(int index, BinaryIStream& stream);", "",
                  [f"virtual {signature(method)};" for method in entity.methods[part]]])]
         for part in entity.server_parts]]


def write(stream, values):
    return f"EntityStream::write({call_arguments(stream, values)});"


def definitions_of(entity):
    def receiver(part):
        name = methods_class(part)
        cases = [(method.index, f"return EntityStream::readAndCall(stream, *this, &{name}::{method.name});")
                 for method in entity.methods[part]]
        return [function(f"bool {name}::dispatch{part.capitalize()}Method(int index, BinaryIStream& stream)",
                         switch("index", cases, "return false;")),
                [function(signature(method, f"{name}::")) for method in entity.methods[part]]]

    return [
        function("void Properties::writeBasePlayerData(BinaryOStream& stream) const",
                 write("stream", entity.player_properties)),
        function("void Properties::writeCellPlayerData(BinaryOStream& stream) const",
                 write("stream", entity.properties)),
        function("void Properties::writePropertyBlock(BinaryOStream& stream) const",
                 f"EntityStream::write(stream, uint8_t{{{len(entity.properties)}}});",
                 [write(f"stream, uint8_t{{{value.index}}}", [value]) for value in entity.properties]),
        [function(f"{signature(method, 'Client::')} const",
                  write(f"sink_.startMethod({method.index}, {stream_size(method.size)})", method.arguments))
         for method in entity.methods["client"]],
        [function(setter(value, "Client::"),
                  f"EntityStream::write(sink_.startProperty({value.index}, {stream_size(value.type.size)}), value);")
         for value in entity.properties],
        [function(appender(value, "Client::"),
                  "BinaryOStream& stream = sink_.startSlice();",
                  "from = from < value.size() ? from : value.size();",
                  f"NestedPropertyChange::writeAppendPath(stream, {value.index}, {len(entity.all_properties)}, "
                  "static_cast<int>(from));",
                  "for (auto element = value.begin() + from; element != value.end(); ++element)",
                  "    EntityStream::write(stream, *element);")
         for value in appendable(entity)],
        [receiver(part) for part in entity.server_parts]]


def generate(definitions):
    files = {}
    for entity in definitions.entities:
        scope = f"ServerSide::{entity.name}"
        files[f"{FOLDER}/{entity.name}.h"] = header(
            ["Libs/entity_defs/DataTypes.h", f"{FOLDER}/ClientCallSink.h"], namespace(scope, declarations(entity)))
    files[f"{FOLDER}/ServerSide.cpp"] = source(
        [*files, "Libs/connection_model/EntityStream.h", "Libs/connection_model/NestedPropertyChange.h"],
        [namespace(f"ServerSide::{entity.name}", definitions_of(entity)) for entity in definitions.entities])
    return files
