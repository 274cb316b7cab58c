/*
 * Builds the dictionary of item types from nested elements. An element named after an item type
 * opens a type, and an element directly inside "tags" opens a tag. Texts fill whichever is open,
 * and each is moved to its owner when its element ends.
 */
#include "Classes/Common/Items/Xml/ItemsXmlReader.h"

#include "Classes/Common/Items/Items.h"

void ItemsXmlReader::OnStart(const std::string& element)
{
    if (element == "tags")
    {
        inTags = true;
    }
    else if (const int32_t typeId = Items::GetItemTypeIndex(element); typeId >= 0)
    {
        type.emplace().typeId = typeId;
    }
    else if (inTags && !tag)
    {
        // Only an element met while no tag is open becomes a tag; deeper ones, such as
        // "userString", are its fields.
        tag.emplace().name = element;
    }
}

void ItemsXmlReader::OnEnd(const std::string& element)
{
    if (!type)
    {
        return;
    }
    // An unknown name has a negative index, which cannot equal the open type's.
    if (Items::GetItemTypeIndex(element) == type->typeId)
    {
        types[element] = std::move(*type);
        type.reset();
    }
    else if (inTags)
    {
        OnEndInTags(element);
    }
    else
    {
        Take(element, "userString", type->userString) || Take(element, "description", type->description);
    }
}

void ItemsXmlReader::OnEndInTags(const std::string& element)
{
    if (element == "tags")
    {
        tag.reset();
        inTags = false;
    }
    else if (tag && element == tag->name)
    {
        // Counted before the insertion below, so the first tag gets 0 and the second 1, matching
        // their places in tagNames as long as names do not repeat.
        tag->index = static_cast<int32_t>(type->tags.size());
        type->tags[element] = std::move(*tag);
        type->tagNames.push_back(element);
        tag.reset();
    }
    else if (tag)
    {
        Take(element, "userString", tag->userString) || Take(element, "description", tag->description);
    }
}
