/*
 * Turns the server's decoded values into prebattle records. Tables pair a dictionary key with a
 * function that reads one member, so a whole dictionary and an update of a single key go through
 * the same readers. `ReadAll` fills a fresh default record, while `ReadOne` changes an existing
 * one in place. A player comes as a sequence instead and is read by position.
 */
#include "Classes/Hangar/Prebattle/PrebattleRecords.h"

#include "Libs/pickle/Val.h"

namespace
{
template <class Record>
struct Field
{
    const char* key;
    void (*read)(Record& record, const OC::Val& value);
};

// The target type is taken from the member's declaration, so changing a member's type in the
// header also changes what is asked of the server's value.
template <auto Member, class Record>
void Plain(Record& record, const OC::Val& value)
{
    record.*Member = value.as<std::remove_reference_t<decltype(record.*Member)>>();
}

/// For numbers that the server keeps in a dictionary, under these keys.
template <auto Member, int... Keys, class Record>
void Keyed(Record& record, const OC::Val& value)
{
    // The order of `Keys` decides the position: in `limit_max_count` key 17 lands at index 2 and
    // key 34 at index 5. All values are read before the assignment, so a throw leaves the old
    // array whole.
    record.*Member = {value.at(Keys).template as<std::uint32_t>()...};
}

/// These come with the whole settings, and one by one.
constexpr Field<PrbSettings> kSettings[] = {
    {"type", Plain<&PrbSettings::type>},
    {"startType", Plain<&PrbSettings::startType>},
    {"bonusType", Plain<&PrbSettings::bonusType>},
    {"arenaGuiType", Plain<&PrbSettings::arenaGuiType>},
    {"teamRoles", Keyed<&PrbSettings::teamRoles, 1, 2>},
    {"defaultRoster", Plain<&PrbSettings::defaultRoster>},
    {"creator", Plain<&PrbSettings::creator>},
    {"creatorClanDBID", Plain<&PrbSettings::creatorClanDBID>},
    {"creatorClanAbbrev", Plain<&PrbSettings::creatorClanAbbrev>},
    {"isOpened", Plain<&PrbSettings::isOpened>},
    {"lifeTime", Plain<&PrbSettings::lifeTime>},
    {"arenaTypeID", Plain<&PrbSettings::arenaTypeID>},
    {"roundLength", Plain<&PrbSettings::roundLength>},
    {"comment", Plain<&PrbSettings::comment>},
};

/// These only come one by one. Their keys are rosters.
constexpr Field<PrbSettings> kLimits[] = {
    {"limit_max_count", Keyed<&PrbSettings::limit_max_count, 1, 2, 17, 18, 33, 34>},
    {"limit_min_count", Keyed<&PrbSettings::limit_min_count, 1, 2>},
};

constexpr Field<PrbProperties> kProperties[] = {
    {"wins", Keyed<&PrbProperties::wins, 1, 2>},
    {"battlesCount", Plain<&PrbProperties::battlesCount>},
    {"createTime", Plain<&PrbProperties::createTime>},
};

template <class Record, std::size_t Count>
void ReadOne(Record& record, const Field<Record> (&fields)[Count], const std::string& key, const OC::Val& value)
{
    // The key is compared with a `std::string`, so the characters count and not the pointers. An
    // unknown key ends the search at `std::end` and nothing is read.
    if (const auto* field = std::ranges::find(fields, key, &Field<Record>::key); field != std::end(fields))
    {
        field->read(record, value);
    }
}

/// A field that the dictionary lacks keeps its default.
template <class Record, std::size_t Count>
Record ReadAll(const Field<Record> (&fields)[Count], const OC::Val& dictionary)
{
    Record record;
    for (const auto& [key, read] : fields)
    {
        // A key that is present but holds None is treated like a missing one.
        if (const OC::Val& value = dictionary.get(key); !value.isNone())
        {
            read(record, value);
        }
    }
    return record;
}
} // namespace

PrbAccountInformation PrbAccountInformation::PlayerInfoFromVal(const OC::Val& item)
{
    // Designated initializers must follow the order of the members, which is not the order of the
    // items: the vehicle is item 6 and `extra1` is item 5.
    return {.id = item[0].as<std::uint32_t>(),
            .name = item[1].as<std::string>(),
            .dbId = item[2].as<std::int64_t>(),
            .roster = PrebattleRosterType{item[3].as<std::uint8_t>()},
            .state = item[4].as<std::uint32_t>(),
            .vehCompDescr = item[6].isNone() ? "" : item[6].string(),
            .extra1 = item[5].as<std::uint32_t>(),
            .extra2 = item[7].as<std::int64_t>(),
            .extra3 = item[8].as<std::string>()};
}

PrbSettings PrbSettings::FromVal(const OC::Val& dictionary)
{
    PrbSettings settings = ReadAll(kSettings, dictionary);
    // Roles are keyed by account, so no table with fixed keys can describe them. They are read
    // only here; `Set` leaves them as they are.
    for (const auto& [account, bits] : dictionary.get("roles").items())
    {
        settings.roles[account.as<std::int64_t>()] = bits.as<std::uint32_t>();
    }
    return settings;
}

void PrbSettings::Set(const std::string& key, const OC::Val& value)
{
    // No key stands in both tables, so at most one of the two calls changes anything.
    ReadOne(*this, kSettings, key, value);
    ReadOne(*this, kLimits, key, value);
}

PrbProperties PrbProperties::FromVal(const OC::Val& dictionary)
{
    return ReadAll(kProperties, dictionary);
}

void PrbProperties::Set(const std::string& key, const OC::Val& value)
{
    ReadOne(*this, kProperties, key, value);
}
