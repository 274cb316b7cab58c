/*
 * Runs SquadHint::For over a table of two members and a leader flag, and checks part of the text
 * and the background colour of each hint.
 */
#include "Classes/Hangar/Squad/SquadHint.h"

#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;

using SquadHintTest = Testing::EngineTest;

TEST_F(SquadHintTest, SaysWhatTheSquadWaitsForOrHowItsLevelsFit)
{
    LocalizationSystem::Init();
    const Color grey{0.6f, 0.6f, 0.6f, 1};
    const Color green{0.6f, 0.8f, 0.2f, 1};
    const Color yellow{1, 0.82f, 0, 1};
    const Color red{1, 0.322f, 0.322f, 1};
    // Levels named to a player whose teammate alone has the flag set stay within 1 to 10: 5 gives
    // 4, 5, 6, but 1 gives 1, 2 and 10 gives 9, 10. With both flags set, 6 against 5 fits while 7
    // against 5 does not.
    const struct
    {
        SquadHint::Member player;
        SquadHint::Member teammate;
        bool leads;
        std::wstring words;
        Color color;
    } cases[] = {
        {{false, 3}, {false, 0}, true, L"press Ready", grey}, {{false, 3}, {true, 5}, true, L": 4, 5, 6.", grey},
        {{false, 3}, {true, 1}, true, L": 1, 2.", grey},      {{false, 3}, {true, 10}, true, L": 9, 10.", grey},
        {{true, 3}, {false, 3}, true, L"Waiting", grey},      {{true, 5}, {true, 5}, true, L"Lead it", green},
        {{true, 6}, {true, 5}, false, L"Its leader", yellow}, {{true, 7}, {true, 5}, true, L"higher", red},
        {{true, 3}, {true, 5}, true, L"lower", red},          {{true, 7}, {true, 0}, true, L"Lead it", green},
    };
    for (const auto& [player, teammate, leads, words, color] : cases)
    {
        const SquadHint hint = SquadHint::For(player, teammate, leads);
        EXPECT_THAT(hint.text, testing::HasSubstr(words));
        EXPECT_TRUE(hint.backgroundColor == color) << testing::PrintToString(words);
    }
}
