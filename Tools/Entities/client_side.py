"""The client's entity classes, their extension interfaces and mailboxes, and the two factories."""

from cpp import call_arguments, class_, function, header, namespace, signature, source, stream_size, switch

FOLDER = "Classes/NQ/GeneratedSource"
MODEL = "Libs/connection_model"
DATA_TYPES = "Libs/entity_defs/DataTypes.h"


def entity_path(entity):
    return f"{FOLDER}/Entities/{entity.name}"


def mailbox_scope(part):
    return f"{part.capitalize()}MB"


def mailbox_path(entity, part):
    return f"{FOLDER}/Entities/MailBoxes/{entity.name}{mailbox_scope(part)}"


def mailbox_declaration(entity, part):
    return namespace(mailbox_scope(part),
                     f"/// Calls the {part} part of the {entity.name} entity. A call that cannot be sent is dropped.",
                     class_(f"class {entity.name}",
                            [f"explicit {entity.name}(NQEntity& entity) : mailBox_(entity) {{}}", "",
                             [f"{signature(method)} const;" for method in entity.methods[part]]],
                            ["BinaryOStream* startMessage(int index) const;", "", "ServerEntityMailBox mailBox_;"]))


def mailbox_definition(entity, part):
    scope = f"{mailbox_scope(part)}::{entity.name}::"
    start = f"mailBox_.startMessage(index, {'true' if part == 'base' else 'false'})"
    if part in entity.muted_parts:
        start = f"ReplayMessageHandler::IsLive() ? {start} : nullptr"
    return [function(f"BinaryOStream* {scope}startMessage(int index) const", f"return {start};"),
            [function(f"{signature(method, scope)} const",
                      f"if (BinaryOStream* stream = startMessage({method.index}))",
                      f"    EntityStream::write({call_arguments('*stream', method.arguments)});")
             for method in entity.methods[part]]]


def handlers(entity, scope=""):
    """Yields the signature and the default body of every operation that the extension interface adds."""
    for method in entity.methods["client"]:
        if not method.is_reserved:
            yield signature(method, scope), []
    for value in entity.properties:
        old = f"const {value.type.cpp}& oldValue"
        yield f"void {scope}set_{value.name}({old})", []
        if value.type.is_nested:
            forward = f"set_{value.name}(oldValue);"
            yield f"void {scope}setNested_{value.name}(const PropertyPath& path, {old})", forward
            yield f"void {scope}setSlice_{value.name}(const PropertyPath& path, int start, int end, {old})", forward


def extension_declaration(entity):
    name = entity.name
    return [f"/// The base of the {name} entity's game logic. A setter runs once the entity holds the new value.",
            class_(f"class {name}Extension : public EntityExtension",
                   [f"explicit {name}Extension(const {name}& entity) : EntityExtension(entity) {{}}", "",
                    "/// Null once the entity has been destroyed.",
                    f"const {name}* entity() const {{ return static_cast<const {name}*>(pEntity()); }}", "",
                    [f"virtual {head};" for head, _ in handlers(entity)]])]


def entity_declaration(entity):
    mailboxes = [(f"{mailbox_scope(part)}::{entity.name}", part) for part in entity.server_parts]
    members = [(value.type.cpp, value.name) for value in entity.all_properties]
    return class_(
        f"class {entity.name} final : public NQEntity",
        [f"explicit {entity.name}(NQConnection* pConnection) : NQEntity(pConnection) {{}}", "",
         [f"const {cpp}& {name}() const {{ return {name}_; }}" for cpp, name in mailboxes + members], "",
         "void onMethod(int index, BinaryIStream& stream) override;",
         "void onProperty(int index, BinaryIStream& stream, bool isInitialising) override;",
         "void onNestedProperty(BinaryIStream& stream, bool isSlice, bool isInitialising) override;",
         "int getMethodStreamSize(int index) const override;",
         "int getPropertyStreamSize(int index) const override;",
         "std::string entityTypeName() const override;",
         "EntityExtension* createExtension(EntityExtensionFactoryBase* pFactory) override;",
         "bool initBasePlayerFromStream(BinaryIStream& stream) override;",
         "bool initCellPlayerFromStream(BinaryIStream& stream) override;"],
        ["void onSinglePropertyChange(BinaryIStream& stream, bool isInitialising);",
         "void onSlicedPropertyChange(BinaryIStream& stream, bool isInitialising);", "",
         [f"{cpp} {name}_{{*this}};" for cpp, name in mailboxes],
         [f"{cpp} {name}_{{}};" for cpp, name in members]])


def method_case(entity, method):
    if method.is_reserved:
        types = ", ".join(value.type.cpp for value in method.arguments)
        return method.index, f"return EntityStream::skip<{types}>(stream);"
    return method.index, f"return EntityDispatch::callMethod(*this, stream, &{entity.name}Extension::{method.name});"


def size_query(entity, kind, sizes):
    name = f"{entity.name}::get{kind.capitalize()}StreamSize"
    return function(f"int {name}(int index) const",
                    switch("index", [(index, f"return {stream_size(size)};") for index, size in sorted(sizes)],
                           [f'ZR_CRITICAL("{name}: Unknown {kind} %d\\n", index);',
                            "return 0;"]))


def nested_changes(entity):
    name = entity.name

    def cases(prefix):
        return [(value.index, f"return EntityDispatch::changeInside(*this, {value.name}_, change, isInitialising, "
                              f"&{name}Extension::{prefix}_{value.name});")
                for value in entity.properties if value.type.is_nested]

    def start(kind):
        return [f"NestedPropertyChange change(NestedPropertyChange::ChangeType::{kind}, stream);",
                f"[[maybe_unused]] const int index = change.readNextIndex({len(entity.all_properties)});"]

    return [
        function(f"void {name}::onNestedProperty(BinaryIStream& stream, bool isSlice, bool isInitialising)",
                 "isSlice ? onSlicedPropertyChange(stream, isInitialising) "
                 ": onSinglePropertyChange(stream, isInitialising);"),
        function(f"void {name}::onSinglePropertyChange(BinaryIStream& stream, bool isInitialising)",
                 start("Single"),
                 "if (change.isFinished())",
                 "    return onProperty(index, stream, false);",
                 switch("index", cases("setNested"), "return;")),
        function(f"void {name}::onSlicedPropertyChange(BinaryIStream& stream, bool isInitialising)",
                 start("Slice"),
                 "// A slice of a whole property would take the bits after the path for its bounds.",
                 "if (!ZR_VERIFY(!change.isFinished()))", "    return;",
                 switch("index", cases("setSlice"), "return;"))]


def entity_definition(entity):
    name = entity.name
    property_cases = [(value.index, f"return EntityDispatch::setProperty(*this, {value.name}_, stream, isInitialising, "
                                    f"&{name}Extension::set_{value.name});") for value in entity.properties]

    def read(values):
        return f"return EntityStream::read({call_arguments('stream', values, '_')});"

    return [
        function(f"void {name}::onMethod(int index, BinaryIStream& stream)",
                 switch("index", [method_case(entity, method) for method in entity.methods["client"]], "return;")),
        function(f"void {name}::onProperty(int index, BinaryIStream& stream, bool isInitialising)",
                 switch("index", property_cases, "return;")),
        nested_changes(entity),
        size_query(entity, "method", [(method.index, method.size) for method in entity.methods["client"]]),
        size_query(entity, "property", [(value.index, value.type.size) for value in entity.properties]),
        function(f"std::string {name}::entityTypeName() const", f'return "{name}";'),
        function(f"EntityExtension* {name}::createExtension(EntityExtensionFactoryBase* pFactory)",
                 "return static_cast<EntityExtensionFactory*>(pFactory)->createForEntity(*this);"),
        function(f"bool {name}::initBasePlayerFromStream(BinaryIStream& stream)", read(entity.player_properties)),
        function(f"bool {name}::initCellPlayerFromStream(BinaryIStream& stream)",
                 read(entity.properties) if entity.is_cell_player else "return false;")]


def entity_files(entity):
    path = entity_path(entity)
    mailboxes = {f"{mailbox_path(entity, part)}.h":
                 header([f"{MODEL}/ServerEntityMailBox.h", DATA_TYPES], mailbox_declaration(entity, part))
                 for part in entity.server_parts}
    return {
        **mailboxes,
        f"{path}.h": header([*mailboxes, f"{MODEL}/NQEntity.h", DATA_TYPES], entity_declaration(entity)),
        f"{path}Extension.h": header([f"{path}.h", f"{MODEL}/Extensions/EntityExtension.h"], extension_declaration(entity)),
        f"{path}.cpp": source(
            [f"{path}Extension.h", f"{FOLDER}/EntityExtensionFactory.h", f"{MODEL}/EntityDispatch.h"]
            + (["Classes/Replay/ReplayMessageHandler.h"] if entity.muted_parts else []),
            entity_definition(entity),
            [function(*handler) for handler in handlers(entity, f"{entity.name}Extension::")],
            [mailbox_definition(entity, part) for part in entity.server_parts])}


def factory_files(entities):
    names = sorted(entity.name for entity in entities)
    return {
        f"{FOLDER}/EntityExtensionFactory.h": header(
            [f"{MODEL}/Extensions/EntityExtensionFactoryBase.h"],
            [f"class {name};" for name in names + ["EntityExtension"]], "",
            "/// Makes one extension for every new entity. The entity owns what it is given.",
            class_("class EntityExtensionFactory : public EntityExtensionFactoryBase",
                   [f"virtual EntityExtension* createForEntity(const {name}& entity) = 0;" for name in names])),
        f"{FOLDER}/EntityFactory.h": header(
            [f"{MODEL}/NQEntityFactory.h"],
            class_("class EntityFactory final : public NQEntityFactory",
                   "NQEntity* doCreate(uint16_t entityTypeID, NQConnection* pConnection) override;")),
        f"{FOLDER}/EntityFactory.cpp": source(
            [f"{FOLDER}/EntityFactory.h"] + [f"{entity_path(entity)}.h" for entity in entities],
            function("NQEntity* EntityFactory::doCreate(uint16_t entityTypeID, NQConnection* pConnection)",
                     switch("entityTypeID",
                            [(entity.type_id, f"return new {entity.name}(pConnection);") for entity in entities],
                            "return nullptr;")))}


def generate(definitions):
    files = factory_files(definitions.entities)
    for entity in definitions.entities:
        files.update(entity_files(entity))
    return files
