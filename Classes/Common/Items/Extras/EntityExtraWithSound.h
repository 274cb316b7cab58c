/*
 * Gives an extra a table from type of change to sound id, which the constructor fills and derived
 * classes can extend through `SetSound`.
 */
#pragma once

#include "Classes/Common/Items/Extras/EntityExtra.h"

#include <map>
#include <string>
#include <string_view>

/// An extra that announces its changes.
class EntityExtraWithSound : public EntityExtra
{
public:
    // `ParseSoundType` uses positions as values, so the order matters up to `FunctionalCanMove`.
    enum class eSoundTypes
    {
        None,
        Critical,
        Destroyed,
        Functional,
        FunctionalCanMove,
        Fixed
    };

    EntityExtraWithSound(Kind kind, int32_t index, ExtraSrc source);

    static eSoundTypes ParseSoundType(std::string_view name);

    /// 0 when it has none.
    uint32_t GetSoundIdForType(eSoundTypes soundType) const;

protected:
    void SetSound(eSoundTypes soundType, const std::string& soundName);

private:
    // Never holds a 0.
    std::map<eSoundTypes, uint32_t> sounds;
};
