#pragma once

#include "Classes/Common/Items/Unset.h"

#include <map>
#include <string>
#include <vector>

/// A tag that items of one type may carry.
struct TagDict
{
    std::string name;
    int32_t index = Unset::INT; ///< position among the type's tags
    std::string userString;
    std::string description;
};

/// The texts and the vocabulary of tags of one item type.
struct ItemTypeDict
{
    int32_t typeId = Unset::INT;
    std::map<std::string, TagDict> tags;
    std::vector<std::string> tagNames; ///< in file order
    std::string userString;
    std::string description;
};
