#pragma once

#include "Classes/Common/Items/ItemType.h"
#include "Classes/Common/Items/Nations.h"

#include <compare>
#include <cstdint>

/// Names any item in 32 bits, as the server does: the type in bits 0-3, the nation in 4-7 and the id in 8-23.
class ItemCompactDescr
{
public:
    static const ItemCompactDescr INVALID_VALUE;

    constexpr ItemCompactDescr() = default;

    constexpr explicit ItemCompactDescr(int32_t value)
        : value(value)
    {
    }

    constexpr ItemCompactDescr(ItemType::eType type, Nations::eNationId nation, int32_t id)
        : value(static_cast<int32_t>(static_cast<uint32_t>(type) + (static_cast<uint32_t>(nation) << NATION_SHIFT) +
                                     (static_cast<uint32_t>(id) << ID_SHIFT)))
    {
    }

    /// Takes back what `AsVoidPointer` gave.
    explicit ItemCompactDescr(const void* userData)
        : value(static_cast<int32_t>(reinterpret_cast<intptr_t>(userData)))
    {
    }

    constexpr int32_t GetValue() const { return value; }
    constexpr ItemType::eType GetItemType() const { return static_cast<ItemType::eType>(value & 0xF); }
    constexpr Nations::eNationId GetNationID() const
    {
        return static_cast<Nations::eNationId>((value >> NATION_SHIFT) & 0xF);
    }
    constexpr int32_t GetItemId() const { return (value >> ID_SHIFT) & 0xFFFF; }

    /// For the user data of a message or a control.
    void* AsVoidPointer() const { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

    constexpr auto operator<=>(const ItemCompactDescr&) const = default;

private:
    static constexpr int NATION_SHIFT = 4;
    static constexpr int ID_SHIFT = 8;

    int32_t value = 0;
};

inline constexpr ItemCompactDescr ItemCompactDescr::INVALID_VALUE{};
