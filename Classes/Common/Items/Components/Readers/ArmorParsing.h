#pragma once

#include <string>

struct ArmorParsingData;
class ItemsXMLParserDelegate;

/// Takes an element of an "armor" section: a plate's thickness, or the "vehicleDamageFactor" inside a plate.
bool ParseArmor(const ItemsXMLParserDelegate& xml, const std::string& element, ArmorParsingData& armor);
