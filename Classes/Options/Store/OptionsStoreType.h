#pragma once

#include <map>
#include <string>

/// Where an option of the player is kept.
enum OptionsStoreType
{
    OPTIONS_STORE_LOCAL = 0,                  ///< in a file on this device
    OPTIONS_STORE_DEVICE_KIND = 1,            ///< on the server, once for each kind of device
    OPTIONS_STORE_FORM_FACTOR_INDEPENDENT = 2 ///< on the server, once for all
};

/// The options of one `OptionsStoreType`, each value as a text.
using OptionTexts = std::map<std::string, std::string>;

/// All that the server keeps, by section name.
using OptionSections = std::map<std::string, OptionTexts>;
