#include "Classes/Login/Regions/CSISReader.h"

#include <cstdlib>

using namespace Pelma;

namespace
{
constexpr char kItem[] = "item";

int32 LeadingInteger(const String& text)
{
    return static_cast<int32>(std::strtol(text.c_str(), nullptr, 10));
}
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
        item.name = LeadingInteger(text);
    }
    else if (elementName == "availability")
    {
        item.availability = LeadingInteger(text);
    }
    else if (elementName == "status")
    {
        item.status = text;
    }
}
