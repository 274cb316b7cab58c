#include "Classes/Login/Regions/CSISReader.h"

#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

namespace
{
constexpr char kItem[] = "item";
} // namespace

Vector<CSISStatusItem> CSISReader::Read(const void* bytes, std::size_t size)
{
    CSISReader reader;
    if (size > 0)
    {
        XMLParser::ParseBytes(bytes, size, &reader);
    }
    return reader.items;
}

void CSISReader::OnElementStarted(const String& elementName, const String&, const String&, const Map<String, String>&)
{
    openElements.push_back(elementName);
    text.clear();
    if (elementName == kItem)
    {
        items.emplace_back();
    }
}

void CSISReader::OnElementEnded(const String& elementName, const String&, const String&)
{
    openElements.pop_back();
    if (openElements.empty() || openElements.back() != kItem)
    {
        return;
    }
    CSISStatusItem& item = items.back();
    if (elementName == "type")
    {
        item.type = text;
    }
    else if (elementName == "name")
    {
        item.name = LeadingInt(text);
    }
    else if (elementName == "availability")
    {
        item.availability = LeadingInt(text);
    }
    else if (elementName == "status")
    {
        item.status = text;
    }
}
