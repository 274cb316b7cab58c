/*
 * Lays the table of tutorial rewards out as nested tables, keyed by lesson index, then "bonus",
 * then the kind of reward, with credits and experience repeated under each nation's index.
 */
#include "DevServer/Economy/Rules/TutorialRewards.h"

#include "Classes/Common/Items/Nations.h"

namespace DevServer
{
OC::Tab DescribeTutorialRewards()
{
    OC::Tab lessons;
    for (std::size_t lesson = 0; lesson < kTutorialRewards.size(); ++lesson)
    {
        const TutorialReward& reward = kTutorialRewards[lesson];
        OC::Tab credits;
        OC::Tab xp;
        for (std::int32_t nation = 0; nation < Nations::COUNT; ++nation)
        {
            credits[nation] = reward.credits;
            xp[nation] = reward.xp;
        }
        OC::Tab bonus{{"credits", credits}, {"xp", xp}};
        // The key is left out for lessons that pay no gold: lesson 5 gets "gold" 50, lesson 4 has
        // none.
        if (reward.gold > 0)
        {
            bonus["gold"] = reward.gold;
        }
        lessons[static_cast<std::int32_t>(lesson)] = OC::Tab{{"bonus", bonus}};
    }
    return lessons;
}
} // namespace DevServer
