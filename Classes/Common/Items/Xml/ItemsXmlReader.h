/*
 * Collects item types, with their texts and numbered tags, into a map that the caller owns and
 * that must outlive the reader.
 */
#pragma once

#include "Classes/Common/Items/ItemTypeDict.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

#include <optional>

/// Reads the item types file.
class ItemsXmlReader final : public ItemsXMLParserDelegate
{
public:
    explicit ItemsXmlReader(std::map<std::string, ItemTypeDict>& types)
        : types(types)
    {
    }

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;
    void OnEndInTags(const std::string& element);

    std::map<std::string, ItemTypeDict>& types;
    // Holds a value only between the start and end of a type's element.
    std::optional<ItemTypeDict> type;
    std::optional<TagDict> tag;
    bool inTags = false;
};
