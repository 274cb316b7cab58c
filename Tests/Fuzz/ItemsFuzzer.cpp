// Reads any bytes as each of the packed strings that a server sends about vehicles, crews and statistics.

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Engine/Core/Base/Logger.h"

#include <cstdlib>

namespace
{
// Built once, by the first input, and shared by all later ones, since the readers need the
// definitions loaded.
struct Definitions
{
    Definitions()
    {
        items.Init();
        if (!VehicleDescr::CreateStock({ItemType::Vehicle, Nations::USSR, 1}))
        {
            std::abort(); // without the resources, nothing below would get past its first look-up
        }
        // Walks the sections by number, from 0 up to and including SECTION_PLATOON, and joins
        // their names into one flat list from which a single byte can choose.
        for (int32_t section = 0; section <= DossierAchievements::SECTION_PLATOON; ++section)
        {
            const auto& names =
                dossiers.GetAchievements().GetSectionAchievements(static_cast<DossierAchievements::eSection>(section));
            achievements.insert(achievements.end(), names.begin(), names.end());
        }
        // Silenced last, so that whatever is logged while the definitions load can still be seen.
        Pelma::Logger::SetConsoleEnabled(false);
    }

    Items items;
    Dossiers dossiers;
    std::vector<std::string> achievements;
};

// The results of the first two calls are dropped, as only a crash in them matters. The descriptor
// is then written out twice: arbitrary bytes need not come back as they were, but what the class
// itself has written must read back and be written the same.
void ReadVehicle(const std::string& bytes)
{
    VehicleDescr::Create(bytes);
    VehicleDescr::ExtractItemCompDescr(bytes);

    const std::string written = VehicleCompactDescr(bytes).GetVehicleStringDescr();
    if (VehicleCompactDescr(written).GetVehicleStringDescr() != written)
    {
        std::abort();
    }
}

void ReadCrews(const std::string& bytes)
{
    const AvatarDescr crews(bytes);
    for (const Tank::eTankClass tankClass : TARVO_VEHICLE_CLASSES_INDICES)
    {
        // The skill comes from the input's own bytes, so the cost is looked up for whatever they
        // yield.
        crews.GetSkillCost(crews.GetActiveSkill(tankClass));
    }
}

void ReadRecord(const DossierDescr* record, const std::string& achievement)
{
    // Bytes that give no record end here, which is no failure.
    if (!record)
    {
        return;
    }
    record->GetCreationTime();
    record->GetMaxXp();
    record->GetPersonalRating();
    record->GetVehicleTypeFrags();
    record->GetVehicleDossiersCut();
    record->GetRareAchievements();

    // These only receive answers; the calls are made for the reading they cause, and nothing
    // checks the values.
    uint32_t value = 0;
    uint32_t target = 0;
    record->GetAchievementValue(achievement, value);
    record->GetAchievementStep(achievement, value);
    record->GetAchievementProgress(achievement, value, target);
    record->GetAchievementSeries(achievement, value);
    record->GetAchievementRank(achievement, value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Definitions definitions;
    // Asking for every achievement would take most of the time, so the last byte chooses one.
    const std::string& achievement =
        definitions.achievements[(size ? data[size - 1] : 0) % definitions.achievements.size()];

    // Built with an explicit size, so zero bytes inside the input are kept. Each reader gets the
    // whole of it, including the last byte that also chose the achievement.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadVehicle(bytes);
    ReadCrews(bytes);
    // The temporary that owns the record lives until the call returns, so the bare pointer stays
    // valid throughout ReadRecord.
    ReadRecord(definitions.dossiers.CreateAccountDossierDescr(bytes).Get(), achievement);
    ReadRecord(definitions.dossiers.CreateVehicleDossierDescr(bytes).Get(), achievement);
    return 0;
}
