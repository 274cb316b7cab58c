"""What the client and the server both need: the type ids, the structs and the digest."""

from cpp import braces, call_arguments, class_, function, header, source, switch

FOLDER = "Libs/entity_defs"


def struct_declaration(struct, is_changeable):
    return [braces(f"struct {struct.name}",
                   [f"{value.type.cpp} {value.name}{{}};" for value in struct.fields],
                   "",
                   "bool initFromStream(BinaryIStream& stream);",
                   "void addToStream(BinaryOStream& stream) const;",
                   "bool applyChange(NestedPropertyChange& change);" if is_changeable else [],
                   f"bool operator==(const {struct.name}&) const = default;",
                   end=";"), ""]


def struct_definition(struct, is_changeable):
    fields = call_arguments("stream", struct.fields)
    pieces = [function(f"bool {struct.name}::initFromStream(BinaryIStream& stream)",
                       f"return EntityStream::read({fields});"),
              function(f"void {struct.name}::addToStream(BinaryOStream& stream) const",
                       f"EntityStream::write({fields});")]
    if is_changeable:
        cases = [(index, f"return EntityStream::read(change.stream(), {value.name});")
                 for index, value in enumerate(struct.fields)]
        # Every field is a value without parts, which the definitions make sure of.
        pieces.append(function(f"bool {struct.name}::applyChange(NestedPropertyChange& change)",
                               f"const int index = change.readNextIndex({len(struct.fields)});",
                               "if (!change.replacesOneValue())", "    return false;",
                               switch("index", cases, "return false;")))
    return pieces


def generate(definitions):
    structs = [(struct, definitions.is_in_property(struct)) for struct in definitions.structs.values()]
    counts = ", ".join(str(definitions.max_method_count(part)) for part in ("client", "base", "cell"))
    return {
        f"{FOLDER}/EntityType.h": header(
            [], "#include <cstdint>", "",
            braces("enum class EntityType : uint16_t",
                   [f"{entity.name} = {entity.type_id}," for entity in definitions.entities], end=";")),
        f"{FOLDER}/DataTypes.h": header(
            ["Libs/connection_model/EntityValues.h"],
            "class BinaryIStream;", "class BinaryOStream;", "class NestedPropertyChange;", "",
            [struct_declaration(*struct) for struct in structs]),
        f"{FOLDER}/DataTypes.cpp": source(
            [f"{FOLDER}/DataTypes.h", "Libs/connection_model/NestedPropertyChange.h"],
            [struct_definition(*struct) for struct in structs]),
        f"{FOLDER}/DefsDigest.h": header(
            ["Libs/connection/EntityDefConstants.h"],
            "/// Identifies the definitions that this program was built with.",
            class_("class DefsDigest", "static const EntityDefConstants& constants();")),
        f"{FOLDER}/DefsDigest.cpp": source(
            [f"{FOLDER}/DefsDigest.h"],
            function("static MD5::Digest definitionsDigest()",
                     "MD5::Digest digest;", f'digest.unquote("{definitions.digest}");', "return digest;"),
            function("const EntityDefConstants& DefsDigest::constants()",
                     f"static const EntityDefConstants constants{{definitionsDigest(), {counts}}};",
                     "return constants;")),
    }
