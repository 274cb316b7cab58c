/*
 * Turns YAML or JSON text into a tree of `YamlNode` by pulling libyaml events one at a time.
 * `ParseText` rewrites text that looks like JSON, then lets a `DocumentReader` descend through the
 * events recursively. Problems travel up as a thrown `ParseError`, which `ParseText` turns into an
 * empty optional plus a log line or a description. The public functions wrap that optional as a
 * null pointer or an absent node.
 */
#include "Engine/Core/Data/YamlParser.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"

#include <charconv>
#include <yaml.h>

namespace Pelma
{
namespace
{
// The root has depth 0. A collection reads its end event one level deeper, so 200 nested brackets
// pass and 201 fail.
constexpr int kMaxDepth = 200;
/// Aliases are expanded by copying. The copies may take this much memory, plus a share for each byte of the text.
constexpr std::size_t kCopyBudget = 4 * 1024 * 1024;
// A text of 1000 bytes gets 4194304 + 256000 = 4450304 bytes.
constexpr std::size_t kCopyBudgetPerByte = 256;

struct ParseError
{
    String problem;
    // Counted from one. The marks of libyaml count from zero, so whoever throws adds one.
    std::size_t line;
};

// Owns what libyaml allocates for one event. A copy would free it twice, and `raw` starts zeroed
// so that an event never filled can still be deleted.
struct Event
{
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { yaml_event_delete(&raw); }

    yaml_event_t raw{};
};

/// Builds the nodes of a text's first document. Throws `ParseError`.
class DocumentReader
{
public:
    explicit DocumentReader(const String& text)
        : copyBudget(kCopyBudget + kCopyBudgetPerByte * text.size())
    {
        yaml_parser_initialize(&parser);
        // The parser keeps this pointer instead of copying, so the text must outlive the reader.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }

    ~DocumentReader() { yaml_parser_delete(&parser); }

    YamlNode Read()
    {
        ReadNode(0); // the start of the stream
        Event document;
        Next(document);
        // A text without content ends the stream here. That is a success with an absent root, not
        // an error.
        if (document.raw.type != YAML_DOCUMENT_START_EVENT)
        {
            return {};
        }
        YamlNode root = ReadNode(0);
        ReadNode(0); // the end of the document
        // After `{}`, a stray `x` makes libyaml fail at this read, while a second document started
        // by `---` is ignored.
        ReadNode(0); // trailing rubbish shows only here
        return root;
    }

private:
    // The mark is where the scanner stands, which can be past the event that caused the problem.
    [[noreturn]] void Fail(const char* problem) const { throw ParseError{problem, parser.mark.line + 1}; }

    void Next(Event& event)
    {
        if (!yaml_parser_parse(&parser, &event.raw))
        {
            throw ParseError{parser.problem ? parser.problem : "out of memory", parser.problem_mark.line + 1};
        }
    }

    /// An absent node for an event that begins none, such as the end of a collection.
    YamlNode ReadNode(int depth)
    {
        if (depth > kMaxDepth)
        {
            Fail("nested too deeply");
        }

        Event event;
        Next(event);
        YamlNode node = ReadContent(event, depth);
        // An alias gets the line where it is used, while the nodes below it keep the lines of the
        // anchored original.
        node.SetLine(static_cast<uint32>(event.raw.start_mark.line + 1));
        return node;
    }

    YamlNode ReadContent(const Event& event, int depth)
    {
        const auto& data = event.raw.data;
        switch (event.raw.type)
        {
        case YAML_SCALAR_EVENT:
            // Built from the length, so zero bytes inside the scalar survive. Quoted and plain
            // scalars come out alike.
            return Remember(data.scalar.anchor, String(data.scalar.value, data.scalar.value + data.scalar.length));
        case YAML_SEQUENCE_START_EVENT:
            // The collection is read to its end before its anchor is stored. In `&a [*a]` the
            // alias therefore finds no anchor, and no node can contain itself.
            return Remember(data.sequence_start.anchor, ReadSequence(depth));
        case YAML_MAPPING_START_EVENT:
            return Remember(data.mapping_start.anchor, ReadMap(depth));
        case YAML_ALIAS_EVENT:
            return Recall(data.alias.anchor, depth);
        default:
            return {};
        }
    }

    YamlNode ReadSequence(int depth)
    {
        YamlNode sequence = YamlNode::CreateArray();
        // The end event yields an absent node, which stops the loop.
        while (YamlNode item = ReadNode(depth + 1))
        {
            sequence.Add(std::move(item));
        }
        return sequence;
    }

    YamlNode ReadMap(int depth)
    {
        YamlNode map = YamlNode::CreateMap();
        while (const YamlNode key = ReadNode(depth + 1))
        {
            if (!key.IsString())
            {
                Fail("a key is not a scalar");
            }
            // For `a:` libyaml reports an empty scalar as the value, so this read never swallows
            // the end of the map.
            map.Add(key.AsString(), ReadNode(depth + 1));
        }
        return map;
    }

    // The stored copy is charged as well, so many large anchors use up the budget even when no
    // alias refers to them. A repeated anchor name replaces the earlier node for the aliases that
    // follow.
    YamlNode Remember(const yaml_char_t* anchor, YamlNode node)
    {
        if (anchor != nullptr)
        {
            ChargeCopy(node, 0);
            anchors[reinterpret_cast<const char*>(anchor)] = node;
        }
        return node;
    }

    YamlNode Recall(const yaml_char_t* anchor, int depth)
    {
        const auto found = anchors.find(reinterpret_cast<const char*>(anchor));
        if (found == anchors.end())
        {
            Fail("an alias has no anchor");
        }
        // Charged before the copy is made, and from the depth of the alias, so that the expanded
        // tree stays within `kMaxDepth` too.
        ChargeCopy(found->second, depth);
        return found->second;
    }

    // Walks the whole subtree. Comparing before subtracting keeps the unsigned budget from
    // wrapping, and since the budget is never refilled, aliases that multiply each other soon run
    // out of it.
    void ChargeCopy(const YamlNode& node, int depth)
    {
        const std::size_t cost = sizeof(node) + node.GetKey().size() + node.AsString().size();
        if (cost > copyBudget || depth > kMaxDepth)
        {
            Fail("aliases expand too far");
        }
        copyBudget -= cost;
        for (const YamlNode& child : node)
        {
            ChargeCopy(child, depth + 1);
        }
    }

    yaml_parser_t parser{};
    Map<String, YamlNode> anchors;
    std::size_t copyBudget;
};

constexpr std::size_t kEscapeLength = 6; // \uXXXX

/// The UTF-16 unit of the escape that the text begins with; 0 when it begins with none.
uint32 EscapedUnit(std::string_view text)
{
    uint32 unit = 0;
    const bool isEscape =
        text.size() >= kEscapeLength && text.starts_with("\\u") &&
        std::from_chars(&text[2], text.data() + kEscapeLength, unit, 16).ptr == text.data() + kEscapeLength;
    return isEscape ? unit : 0;
}

/// JSON escapes a character beyond U+FFFF as a surrogate pair, and may indent with tabs. YAML allows neither.
String JsonToYaml(std::string_view json)
{
    String yaml;
    yaml.reserve(json.size());
    while (!json.empty())
    {
        const uint32 high = EscapedUnit(json);
        if (high < 0xD800 || high > 0xDFFF)
        {
            const std::size_t length = json.starts_with("\\\\") ? 2 : 1;
            // One character replaces one and line breaks stay, so the lines in error messages
            // match the source.
            yaml += json.front() == '\t' ? " " : json.substr(0, length);
            json.remove_prefix(length);
            continue;
        }

        json.remove_prefix(kEscapeLength);
        // Stands for a surrogate without its partner. Whatever follows it is left for the next
        // round.
        uint32 code = 0xFFFD;
        if (const uint32 low = EscapedUnit(json); high < 0xDC00 && low >= 0xDC00 && low <= 0xDFFF)
        {
            code = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            json.remove_prefix(kEscapeLength);
        }
        yaml += Format("\\U%08X", code);
    }
    return yaml;
}

/// The log names the source and the line, never the text: replies from servers hold tokens.
std::optional<YamlNode> ParseText(std::string_view text, std::string_view source, String* description = nullptr)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // YAML that starts with a flow collection is rewritten as well.
    const bool isJson = first != String::npos && (text[first] == '{' || text[first] == '[');
    const String yaml = isJson ? JsonToYaml(text) : String(text);
    try
    {
        return DocumentReader(yaml).Read();
    }
    catch (const ParseError& error)
    {
        if (description != nullptr)
        {
            *description = Format("%u: %s", error.line, error.problem);
        }
        else
        {
            Logger::Warning("Malformed YAML in %s, line %u: %s", source, error.line, error.problem);
        }
        return std::nullopt;
    }
}

std::optional<YamlNode> ParseFile(const FilePath& path, String* description = nullptr)
{
    const std::optional<String> text = FileSystem::ReadFile(path);
    // A file that cannot be read leaves `description` untouched, so only malformed text is
    // described.
    return text ? ParseText(*text, path.GetStringValue(), description) : std::nullopt;
}

constexpr std::string_view kMemorySource = "a text";
} // namespace

YamlParser::YamlParser(YamlNode root)
    : root(std::move(root))
{
}

// An empty document still gives a parser, whose root node is null.
RefPtr<YamlParser> YamlParser::Create(const FilePath& path)
{
    std::optional<YamlNode> root = ParseFile(path);
    return root ? RefPtr<YamlParser>::Adopt(new YamlParser(std::move(*root))) : nullptr;
}

RefPtr<YamlParser> YamlParser::CreateAndParseString(std::string_view text)
{
    std::optional<YamlNode> root = ParseText(text, kMemorySource);
    return root ? RefPtr<YamlParser>::Adopt(new YamlParser(std::move(*root))) : nullptr;
}

YamlNode YamlParser::Load(const FilePath& path, String* error)
{
    // An empty document and a failure both come out as an absent node.
    return ParseFile(path, error).value_or(YamlNode());
}

YamlNode YamlParser::Parse(std::string_view text)
{
    return ParseText(text, kMemorySource).value_or(YamlNode());
}
} // namespace Pelma
