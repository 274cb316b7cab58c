#pragma once

#include "Classes/Common/Items/Components/Decoration.h"

#include <vector>

class ItemsXMLParserDelegate;

// The "emblemSlots" section of a hull or a turret: an element in it starts, or ends.

void StartEmblemSlot(const ItemsXMLParserDelegate& xml, const std::string& element, std::vector<EmblemSlot>& slots);
void ParseEmblemSlots(const ItemsXMLParserDelegate& xml, const std::string& element, std::vector<EmblemSlot>& slots);
