#pragma once

#include "Engine/Core/Math/Color.h"

#include <cstdint>
#include <string>

class PropertyCellData;
class PropertyList;

/// Hears every edit the player makes in a `PropertyList`, by property key. Values that the owner sets are not reported.
class PropertyListDelegate
{
public:
    virtual ~PropertyListDelegate() = default;

    virtual void OnStringPropertyChanged(PropertyList* /*list*/, const std::string& /*key*/,
                                         const std::string& /*value*/)
    {
    }
    virtual void OnFloatPropertyChanged(PropertyList* /*list*/, const std::string& /*key*/, float /*value*/) {}
    virtual void OnIntPropertyChanged(PropertyList* /*list*/, const std::string& /*key*/, std::int32_t /*value*/) {}
    virtual void OnBoolPropertyChanged(PropertyList* list, const std::string& key, bool value) = 0;
    virtual void OnComboIndexChanged(PropertyList* list, const std::string& key, std::int32_t index,
                                     const std::string& itemText) = 0;
    virtual void OnColorPropertyChanged(PropertyList* /*list*/, const std::string& /*key*/,
                                        const Pelma::Color& /*value*/)
    {
    }
    virtual void OnSectionExpanded(PropertyList* /*list*/, const std::string& /*key*/, bool /*opened*/) {}
    virtual void OnSliderPropertyChanged(PropertyList* /*list*/, const std::string& /*key*/, float /*value*/) {}
};

/// What a cell calls once it has written an edit into its record.
class PropertyCellDelegate
{
public:
    virtual ~PropertyCellDelegate() = default;

    virtual void OnPropertyChanged(PropertyCellData* data) = 0;
};
