/*
 * Reads and writes one player's tutorial progress in the application data, in a record whose key
 * is the player's name followed by a fixed suffix. Load() and Save() both go through
 * ForEachField(), so the keys they use cannot drift apart.
 */
#include "Classes/Hangar/Tutorial/TutorialProgress.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Data/KeyedArchive.h"

namespace
{
// In the order of Tank::eTankClass. The names become part of the saved keys, so changing one loses
// touch with the values already stored.
constexpr const char* kClassNames[Tank::CLASS_COUNT] = {"lightTank", "mediumTank", "heavyTank", "SPG", "AT-SPG"};

// Progress is deduced as const for Save() and as mutable for Load(). A new field needs one line
// here to be both stored and read.
template <class Progress, class Visit>
void ForEachField(Progress& progress, Visit visit)
{
    visit("lastStartedLesson", progress.lastStartedLesson);
    visit("sequentialLessonNumber", progress.sequentialLessonNumber);
    visit("secondsPassedSinceLessonStart", progress.secondsPassedSinceLessonStart);
    for (int tankClass = 0; tankClass < Tank::CLASS_COUNT; ++tankClass)
    {
        // Gives keys such as "lastSkillsXp_lightTank". The string is a temporary, so a visitor
        // must not keep its view after the call.
        visit(std::string("lastSkillsXp_") + kClassNames[tankClass], progress.lastSkillsXp[tankClass]);
    }
}
} // namespace

TutorialProgress TutorialProgress::Load(const std::string& playerName)
{
    TutorialProgress progress;
    if (const Pelma::KeyedArchive* record =
            ApplicationData().GetArchive(playerName + GameOptions::HANGAR_TUTORIAL_STATE))
    {
        // Without a record the defaults of the struct stay. With one, every field is overwritten
        // by what GetInt32() returns.
        ForEachField(progress, [&](std::string_view key, std::int32_t& field) { field = record->GetInt32(key); });
    }
    return progress;
}

void TutorialProgress::Save(const std::string& playerName) const
{
    // Others keep keys of their own in the same record.
    Pelma::KeyedArchive* record = ApplicationData().GetOrCreateArchive(playerName + GameOptions::HANGAR_TUTORIAL_STATE);
    ForEachField(*this, [&](std::string_view key, std::int32_t field) { record->SetInt32(key, field); });
    GameOptions::Instance()->SaveApplicationData();
}
