/*
 * Reduces the account data to one 32-bit number by rebuilding each covered part as a tuple of
 * fixed shape, pickling it and taking the Adler-32 of the bytes. The small converters bring values
 * to integers, strings or tuples, the kinds that CanonicalPickle writes; the checksums of
 * economics, inventory and stats are then merged by CombineChecksums. The result has to match the
 * server's bit for bit, so element order, opcode choice and memo numbers are all part of the
 * format.
 */
#include "Classes/Common/AccountProtocol/AccountDataChecksum.h"

#include "Classes/Common/Items/ItemType.h"
#include "Libs/pickle/Val.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <zlib.h>

using OC::Tup;
using OC::Val;

namespace
{
/// These count as empty, whatever the inventory holds.
constexpr ItemType::eType emptyItemTypes[] = {ItemType::Chassis,        ItemType::Turret,   ItemType::Gun,
                                              ItemType::Engine,         ItemType::FuelTank, ItemType::Radio,
                                              ItemType::OptionalDevice, ItemType::Shell,    ItemType::Equipment};

/// Pickles tuples of integers and strings to the very bytes that the server's Python writes for them. The general
/// writer will not do: it memoises nothing.
class CanonicalPickle
{
public:
    /// Stands for a second mention of the first string written.
    static inline const Val kFirstStringAgain;

    // A fresh instance for each call restarts the memo numbers. The trailing '.' is pickle's STOP
    // opcode and is part of the summed bytes.
    static std::uint32_t Checksum(const Val& value)
    {
        CanonicalPickle pickle;
        pickle.Write(value);
        pickle.bytes += '.';
        return adler32_z(1, reinterpret_cast<const Bytef*>(pickle.bytes.data()), pickle.bytes.size());
    }

private:
    void Write(const Val& value)
    {
        if (value.isString())
        {
            WriteShortOrLong('U', 'T', value.string().size());
            bytes += value.string();
            // The first string gets memo number 1, which is what the 'h' branch refers back to.
            // Skipping this for a string would shift later numbers and change the checksum.
            WriteShortOrLong('q', 'r', ++memoCount);
        }
        else if (value.isTuple())
        {
            WriteTuple(value.sequence());
        }
        else if (value == kFirstStringAgain)
        {
            Put('h', 1, 1);
        }
        else if (const auto number = value.as<std::uint32_t>(); number > 0xFF && number <= 0xFFFF)
        {
            // Low byte first: 300 becomes 'M' 2C 01.
            Put('M', number, 2);
        }
        else
        {
            // Negative numbers arrive here as large unsigned ones: -1 becomes 0xFFFFFFFF and is
            // written as 'J' with four FF bytes, which pickle reads as signed.
            WriteShortOrLong('K', 'J', number);
        }
    }

    void WriteTuple(const OC::Sequence& elements)
    {
        // Indexed by length: 0 to 3 elements have an opcode of their own and need no opening mark;
        // from 4 on, '(' and 't' enclose the elements.
        constexpr std::string_view kSmallTuples = ")\x85\x86\x87";
        const bool isSmall = elements.entries() < kSmallTuples.size();
        bytes += isSmall ? "" : "(";
        for (const Val& element : elements)
        {
            Write(element);
        }
        bytes += isSmall ? kSmallTuples[elements.entries()] : 't';
    }

    void WriteShortOrLong(char shortOpcode, char longOpcode, std::uint32_t number)
    {
        number <= 0xFF ? Put(shortOpcode, number, 1) : Put(longOpcode, number, 4);
    }

    void Put(char opcode, std::uint32_t number, int width)
    {
        bytes += opcode;
        for (; width > 0; --width, number >>= 8)
        {
            bytes += static_cast<char>(number);
        }
    }

    std::string bytes = "\x80\x02";
    std::uint32_t memoCount = 0;
};

std::uint32_t CombineChecksums(std::initializer_list<std::uint32_t> checksums)
{
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::uint32_t high = 0;
    std::uint32_t low = 1;
    for (const std::uint32_t checksum : checksums)
    {
        high = (high + (checksum >> 16)) % kAdlerModulus;
        // Each low half already contains Adler's initial 1, so it is taken off again; adding the
        // modulus first keeps the unsigned difference from wrapping. Low halves 5 and 9 give 1 + 4
        // + 8 = 13.
        low = (low + (checksum & 0xFFFF) + kAdlerModulus - 1) % kAdlerModulus;
    }
    return high << 16 | low;
}

const Val& EntryOf(const Val& dictionary, const Val& key)
{
    // None passes through, so lookups can be nested without a check at each level.
    return dictionary.isNone() ? OC::None : dictionary.get(key);
}

Val Integer(const Val& value)
{
    return value.as<std::int32_t>();
}

Val Bytes(const Val& value)
{
    return value.as<std::string>();
}

Val Pair(const Val& value)
{
    return Tup{Integer(value[0]), Integer(value[1])};
}

Val Integers(const Val& list)
{
    if (!list.isNone() && !list.isContainer())
    {
        throw std::runtime_error("a list of integers was expected");
    }
    Tup result;
    for (const Val& element : list.values())
    {
        result.append(Integer(element));
    }
    return result;
}

Val SortedIntegers(const Val& list)
{
    Val result = Integers(list);
    // Makes the checksum independent of the order in which the container lists its elements.
    std::ranges::sort(result.sequence(), {}, &Val::as<std::int32_t>);
    return result;
}

Val ShellLayouts(const Val& layouts)
{
    Tup result;
    for (const auto& [turretAndGun, shells] : layouts.tab())
    {
        result.append(Pair(turretAndGun));
        result.append(Integers(shells));
    }
    return result;
}

/// Key, value, key, value, by ascending key. None is how a difference deletes an entry, so those are left out.
Val Flattened(const Val& dictionary, Val (*convert)(const Val&))
{
    if (dictionary.isNone())
    {
        return Tup{};
    }
    std::map<std::int32_t, Val> sorted;
    for (const auto& [key, value] : dictionary.tab())
    {
        if (!value.isNone())
        {
            // Given {7: x, 3: y, 5: None}, the tuple becomes (3, y, 7, x), with x and y converted.
            sorted[key.as<std::int32_t>()] = convert(value);
        }
    }
    Tup result;
    for (auto& [key, value] : sorted)
    {
        result.append(key);
        result.append(std::move(value));
    }
    return result;
}

Val VehicleExperience(const Val& dictionary)
{
    return Flattened(dictionary, Integer);
}

std::uint32_t StatsChecksum(const Val& stats)
{
    const auto of = [&stats](const char* key, Val (*convert)(const Val&)) {
        const Val* entry = stats.find(key);
        // An absent entry counts as 0, which differs from the checksum of an empty one.
        return entry ? CanonicalPickle::Checksum(convert(*entry)) : 0;
    };
    return CombineChecksums({of("dossier", Bytes), of("eliteVehicles", SortedIntegers), of("unlocks", SortedIntegers),
                             of("vehTypeXP", VehicleExperience)});
}

std::uint32_t EconomicsChecksum(const Val& economics)
{
    return CanonicalPickle::Checksum(Tup{"eliteVehicles", SortedIntegers(EntryOf(economics, "eliteVehicles")),
                                         "unlocks", SortedIntegers(EntryOf(economics, "unlocks"))});
}

Val VehiclesTuple(const Val& vehicles)
{
    // The order is that of the pickled tuple. "compDescr" has to stay first, because
    // InventoryChecksum refers to it as the first string written. A property without a converter
    // is written as an empty tuple, whatever the data hold.
    const struct
    {
        const char* name;
        Val (*convert)(const Val&);
    } properties[] = {
        {"compDescr", Bytes}, {"customizations", nullptr}, {"eqs", Integers},    {"eqsLayout", Integers},
        {"repair", Pair},     {"settings", Integer},       {"shells", Integers}, {"shellsLayout", ShellLayouts}};

    Tup result;
    for (const auto& [name, convert] : properties)
    {
        result.append(name);
        result.append(convert ? Flattened(EntryOf(vehicles, name), convert) : Tup{});
    }
    return result;
}

std::uint32_t InventoryChecksum(const Val& inventory)
{
    Tup result{ItemType::Vehicle, VehiclesTuple(EntryOf(inventory, ItemType::Vehicle))};
    for (const ItemType::eType type : emptyItemTypes)
    {
        result.append(type);
        result.append(Tup{});
    }

    // Without a crew the tuple holds just the key.
    Tup avatar;
    avatar.append(CanonicalPickle::kFirstStringAgain);
    if (const Val& crew = EntryOf(EntryOf(inventory, ItemType::Avatar), "compDescr"); !crew.isNone())
    {
        avatar.append(Bytes(crew));
    }
    result.append(ItemType::Avatar);
    result.append(std::move(avatar));
    return CanonicalPickle::Checksum(std::move(result));
}
} // namespace

std::int32_t ComputeAccountDataChecksum(const Val& data)
{
    // The merge is a sum, so the order of the three parts does not affect it.
    return static_cast<std::int32_t>(
        CombineChecksums({EconomicsChecksum(EntryOf(data, "economics")), InventoryChecksum(EntryOf(data, "inventory")),
                          StatsChecksum(EntryOf(data, "stats"))}));
}
