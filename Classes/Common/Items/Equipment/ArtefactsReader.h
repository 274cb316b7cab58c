/*
 * Drives the reading of an item file: creates an item at its start tag, fills it as nested
 * elements end, and enters it into both maps at its end tag. Each nested element is offered to the
 * vehicle filter first, then to the common fields, and only what both refuse reaches the derived
 * reader. Derived classes therefore supply just the parts peculiar to their kind of item.
 */
#pragma once

#include "Classes/Common/Items/Components/ComponentMaps.h"
#include "Classes/Common/Items/Equipment/Artefact.h"
#include "Classes/Common/Items/Equipment/VehicleFilterReader.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

/// What the readers of equipment and of optional devices share: each child of the root is one item.
template <typename Item>
class ArtefactsReader : public ItemsXMLParserDelegate
{
public:
    // Both maps are held by reference and must outlive the reader.
    ArtefactsReader(ItemIdMap& ids, std::map<int32_t, Pelma::RefPtr<Item>>& items)
        : ids(ids)
        , items(items)
    {
    }

protected:
    /// A child of "script" starts. Before the first one, the text is the script's name.
    virtual void OnScriptChild(const std::string& element, Item& item) const = 0;
    // Gets the end of any nested element that neither the filter nor the common fields took,
    // including unknown ones under "tarvo".
    virtual void ParseItemElement(const std::string& element, Item& item) const = 0;

private:
    void OnStart(const std::string& element) final
    {
        // `current` is still null at the root's start tag, hence the check in the next branch.
        if (GetDepth() == 1)
        {
            current = Pelma::MakeRef<Item>();
            current->name = element;
        }
        else if (current && !filterReader.OnStart(*this, element) && GetParentName() == "script")
        {
            OnScriptChild(element, *current);
            // Drops the text read so far, so that the script's name does not run into the child's
            // own text.
            ClearXmlText();
        }
    }

    void OnEnd(const std::string& element) final
    {
        if (GetDepth() == 1)
        {
            // Done only here because the id comes from a child element. When two items share an
            // id, the later one replaces the earlier in `items`, though both names stay in `ids`.
            current->compactDescr = ItemCompactDescr(current->itemType, Nations::Common, current->id);
            ids[current->name] = current->id;
            items[current->id] = current;
        }
        else if (GetDepth() > 1 && !filterReader.OnEnd(*this, element, current->vehicleFilter) &&
                 !ParseCommonElement(element, *current))
        {
            ParseItemElement(element, *current);
        }
    }

    bool ParseCommonElement(const std::string& element, Artefact& item) const
    {
        if (GetParentName() == "tarvo")
        {
            // An "id" under "tarvo" is a different number from the item's own. Returning here
            // keeps it from overwriting `item.id` below.
            return Take(element, "id", item.tarvoId) || Take(element, "iconName", item.iconName);
        }
        if (element == "price" || element == "gold")
        {
            // Both tags fill the same price; the flag tells `ParsePrice` that the tag itself was
            // "gold".
            ParsePrice(item.price, element == "gold");
            return true;
        }
        return Take(element, "id", item.id) || Take(element, "userString", item.userString) ||
               Take(element, "description", item.description);
    }

    ItemIdMap& ids;
    std::map<int32_t, Pelma::RefPtr<Item>>& items;
    // Stays set after the item's end tag, until the next item replaces it.
    Pelma::RefPtr<Item> current;
    VehicleFilterReader filterReader;
};
