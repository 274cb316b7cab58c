#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The nations that the protocol knows, and those of them that this build offers.
class Nations
{
public:
    enum eNationId : int32_t
    {
        USSR,
        Germany,
        USA,
        China,
        France,
        UK,
        Unknown = 7,
        Common = 15 ///< in the descriptors of equipment and optional devices, which belong to no nation
    };

    static constexpr int32_t COUNT = 6;
    static constexpr std::array<const char*, COUNT> NAMES = {"ussr", "germany", "usa", "china", "france", "uk"};

    static constexpr bool IsValid(int32_t id) { return id >= 0 && id < COUNT; }

    /// `Unknown` for any other text.
    static eNationId NameToId(std::string_view name);
    /// Empty for an id without a name.
    static std::string IdToName(eNationId id);

    /// Reads which nations are available. `Items` calls this and `Clear`.
    static void Init();
    static void Clear();

    static bool IsAvailable(eNationId id);
    /// In the order in which screens show them.
    static const std::vector<eNationId>& GetAvailableNations();

private:
    static std::vector<eNationId> availableNations;
};
