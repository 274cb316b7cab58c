#pragma once

#include "Engine/Core/Files/FilePath.h"

namespace Pelma
{
/// Receives a document in order. All texts are UTF-8.
class XMLParserDelegate
{
public:
    virtual ~XMLParserDelegate() = default;

    virtual void OnElementStarted(const String& elementName, const String& namespaceURI, const String& qualifiedName,
                                  const Map<String, String>& attributes) = 0;
    virtual void OnElementEnded(const String& elementName, const String& namespaceURI, const String& qualifiedName) = 0;
    /// The whole run of text between two tags, untrimmed, with entities and CDATA resolved.
    virtual void OnFoundCharacters(const String& chars) = 0;
};

/// Parses in one pass, during the call. After a syntax error, which is logged, the events so far stand.
/// External entities are never read.
class XMLParser
{
public:
    /// A missing file quietly gives false.
    static bool ParseFile(const FilePath& path, XMLParserDelegate* delegate);
    static bool ParseBytes(const void* bytes, std::size_t size, XMLParserDelegate* delegate);
};
} // namespace Pelma
