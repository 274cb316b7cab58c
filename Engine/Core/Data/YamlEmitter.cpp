/*
 * Turns a tree of nodes into YAML text through libyaml's emitter. DocumentWriter walks the tree
 * depth first and sends one event for each start, scalar and end, while Append collects the
 * output. The steps are chained with `&&`, so the first failure ends the walk and no partial text
 * is returned.
 */
#include "Engine/Core/Data/YamlEmitter.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"

#include <algorithm>
#include <yaml.h>

namespace Pelma
{
namespace
{
class DocumentWriter
{
public:
    DocumentWriter()
    {
        yaml_emitter_initialize(&emitter);
        // The emitter keeps the address of `text`, so a writer must stay where it was constructed.
        yaml_emitter_set_output(&emitter, Append, &text);
        yaml_emitter_set_unicode(&emitter, true);
        // A negative width means no limit, which keeps long scalars from being folded over several
        // lines.
        yaml_emitter_set_width(&emitter, -1);
    }

    ~DocumentWriter() { yaml_emitter_delete(&emitter); }

    std::optional<String> Write(const YamlNode& root)
    {
        const bool written = Emit(yaml_stream_start_event_initialize(&event, YAML_UTF8_ENCODING)) &&
                             Emit(yaml_document_start_event_initialize(&event, nullptr, nullptr, nullptr, true)) &&
                             WriteNode(root) && Emit(yaml_document_end_event_initialize(&event, true)) &&
                             Emit(yaml_stream_end_event_initialize(&event));
        return written ? std::optional(text) : std::nullopt;
    }

private:
    static int Append(void* text, unsigned char* bytes, std::size_t size)
    {
        static_cast<String*>(text)->append(bytes, bytes + size);
        return 1;
    }

    // The emitter takes over the event's content and frees it even on failure, which is why the
    // single `event` can be filled again at once.
    bool Emit(bool eventIsReady) { return eventIsReady && yaml_emitter_emit(&emitter, &event); }

    bool WriteNode(const YamlNode& node)
    {
        if (node.IsMap())
        {
            const auto writeEntry = [this](const YamlNode& entry) {
                return WriteScalar(entry.GetKey()) && WriteNode(entry);
            };
            return Emit(yaml_mapping_start_event_initialize(&event, nullptr, nullptr, true, YAML_ANY_MAPPING_STYLE)) &&
                   std::all_of(node.begin(), node.end(), writeEntry) && Emit(yaml_mapping_end_event_initialize(&event));
        }
        if (node.IsArray())
        {
            // A sequence of scalars goes on one line, as in `[1, 2, 3]`; one map or sequence among
            // the items puts each item on its own line. An empty sequence counts as flat and gives
            // `[]`.
            const bool isFlat =
                std::all_of(node.begin(), node.end(), [](const YamlNode& item) { return item.IsString(); });
            const auto style = isFlat ? YAML_FLOW_SEQUENCE_STYLE : YAML_BLOCK_SEQUENCE_STYLE;
            return Emit(yaml_sequence_start_event_initialize(&event, nullptr, nullptr, true, style)) &&
                   std::all_of(node.begin(), node.end(), [this](const YamlNode& item) { return WriteNode(item); }) &&
                   Emit(yaml_sequence_end_event_initialize(&event));
        }
        // An absent node has no text, so it is written as an empty string.
        return WriteScalar(node.AsString());
    }

    bool WriteScalar(String scalar)
    {
        // Left plain, an empty scalar would be read as null by YAML's rules, so it gets quotes.
        const auto style = scalar.empty() ? YAML_DOUBLE_QUOTED_SCALAR_STYLE : YAML_ANY_SCALAR_STYLE;
        auto* bytes = reinterpret_cast<yaml_char_t*>(scalar.data());
        const auto length = static_cast<int>(scalar.size());
        return UTF8Utils::IsValid(scalar) &&
               Emit(yaml_scalar_event_initialize(&event, nullptr, nullptr, bytes, length, true, true, style));
    }

    yaml_emitter_t emitter{};
    yaml_event_t event{};
    String text;
};
} // namespace

std::optional<String> YamlEmitter::ToString(const YamlNode& root)
{
    return DocumentWriter().Write(root);
}

bool YamlEmitter::SaveToYamlFile(const FilePath& path, const YamlNode& root)
{
    // The text is complete before the file is touched, so a tree that cannot be written leaves an
    // existing file as it was.
    const std::optional<String> text = ToString(root);
    return text && FileSystem::WriteFile(path, *text);
}
} // namespace Pelma
