/*
 * Feeds a whole text to expat in one call and passes what it finds to a delegate as start, text
 * and end events. A Session keeps the attributes of each open element, from which it resolves
 * prefixes, and gathers text until the next tag. Nesting that is too deep and exceptions from the
 * delegate both stop the parser early; the first is logged as an error in the text, the second is
 * thrown again to the caller.
 */
#include "Engine/Core/Data/XMLParser.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"

#include <exception>
#include <expat.h>
#include <limits>

namespace Pelma
{
namespace
{
/// Delegates build trees and walk them recursively.
constexpr std::size_t kMaxDepth = 256;

/// One run of expat. Prefixes are resolved here, because expat's own namespace mode rejects undeclared ones,
/// which feeds do contain.
class Session
{
public:
    explicit Session(XMLParserDelegate& delegate)
        : delegate(delegate)
        , parser(XML_ParserCreate(nullptr))
    {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, Forward<&Session::OnStart>, Forward<&Session::OnEnd>);
        XML_SetCharacterDataHandler(parser, Forward<&Session::OnText>);
    }

    ~Session() { XML_ParserFree(parser); }

    bool Parse(std::string_view bytes, std::string_view source)
    {
        if (bytes.size() <= std::numeric_limits<int>::max() &&
            XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK)
        {
            return true;
        }
        // Checked before the log line, because an exception from the delegate also makes XML_Parse
        // fail though the text may be well-formed.
        if (thrown)
        {
            std::rethrow_exception(thrown);
        }
        Logger::Warning("Malformed XML in %s, line %u: %s", source, XML_GetCurrentLineNumber(parser),
                        stopped ? "nested too deeply" : XML_ErrorString(XML_GetErrorCode(parser)));
        return false;
    }

private:
    using Attributes = Map<String, String>;

    /// A delegate's exception must not unwind through expat.
    template <auto Handler, class... Args>
    static void Forward(void* userData, Args... args)
    {
        auto& session = *static_cast<Session*>(userData);
        try
        {
            // Expat may still make some calls after XML_StopParser, such as the end of an empty
            // element whose start was refused. Letting that one through would pop an element that
            // was never pushed.
            if (!session.stopped)
            {
                (session.*Handler)(args...);
            }
        }
        catch (...)
        {
            session.thrown = std::current_exception();
            session.Stop();
        }
    }

    void Stop()
    {
        stopped = true;
        XML_StopParser(parser, XML_FALSE);
    }

    void OnStart(const char* name, const char** pairs)
    {
        // With 256 elements open, the next start tag ends the parse before the delegate hears of
        // it.
        if (openElements.size() >= kMaxDepth)
        {
            Stop();
            return;
        }
        // The text so far belongs to the parent, so it must go out before the child's start.
        FlushText();
        // Pushed before the names are resolved, since an element's own xmlns attributes apply to
        // itself.
        Attributes& attributes = openElements.emplace_back();
        for (; *pairs != nullptr; pairs += 2)
        {
            attributes[pairs[0]] = pairs[1];
        }
        delegate.OnElementStarted(LocalName(name), NamespaceOf(name), name, attributes);
    }

    void OnEnd(const char* name)
    {
        FlushText();
        delegate.OnElementEnded(LocalName(name), NamespaceOf(name), name);
        // Popped last, so that the end tag finds the same declarations as the start tag.
        openElements.pop_back();
    }

    // Expat may deliver one run in pieces: `a&amp;b` is joined here and reaches the delegate once,
    // as `a&b`.
    void OnText(const char* characters, int length) { text.append(characters, length); }

    void FlushText()
    {
        if (!text.empty())
        {
            delegate.OnFoundCharacters(text);
            text.clear();
        }
    }

    static String LocalName(std::string_view name)
    {
        const std::size_t colon = name.find(':');
        return String(colon == String::npos ? name : name.substr(colon + 1));
    }

    String NamespaceOf(std::string_view name) const
    {
        const std::size_t colon = name.find(':');
        const String declaration = colon == String::npos ? "xmlns" : "xmlns:" + String(name.substr(0, colon));
        // The innermost declaration wins. For `m:item` the search is for `xmlns:m`, for a plain
        // `item` it is for `xmlns`; an undeclared prefix gives an empty namespace.
        for (auto element = openElements.rbegin(); element != openElements.rend(); ++element)
        {
            if (const auto found = element->find(declaration); found != element->end())
            {
                return found->second;
            }
        }
        return {};
    }

    XMLParserDelegate& delegate;
    XML_Parser parser;
    Vector<Attributes> openElements;
    String text;
    std::exception_ptr thrown;
    bool stopped = false;
};
} // namespace

bool XMLParser::ParseFile(const FilePath& path, XMLParserDelegate* delegate)
{
    const std::optional<String> bytes = FileSystem::ReadFile(path);
    return bytes && Session(*delegate).Parse(*bytes, path.GetStringValue());
}

bool XMLParser::ParseBytes(const void* bytes, std::size_t size, XMLParserDelegate* delegate)
{
    return Session(*delegate).Parse({static_cast<const char*>(bytes), size}, "a text");
}
} // namespace Pelma
