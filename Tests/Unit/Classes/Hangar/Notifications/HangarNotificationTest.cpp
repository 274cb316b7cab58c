/*
 * Checks the hangar notifications one by one, without a queue: their type, priority, variant and
 * flags, the marking of the source message when shown, battle earnings, premium icons and the text
 * of administrator messages. Packed and Zipped build payloads for the last of these: a value is
 * pickled and then zipped, and ExtractAdminTextMsg has to undo both steps. The tests share no
 * state beyond their common fixture.
 */
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Notifications/BattleResultsNotification.h"
#include "Classes/Hangar/Notifications/FullScreenNotification.h"

#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/ZipUtils.h"
#include "Tests/Support/EngineTest.h"

#include <string>

using namespace Pelma;

namespace
{
using HangarNotificationTest = Testing::EngineTest;

std::string Zipped(const std::string& bytes)
{
    std::string zipped;
    // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal kind.
    EXPECT_TRUE(ZipUtils::ZipString(bytes, zipped));
    return zipped;
}

std::string Packed(const OC::Val& value)
{
    // The size is asked first, since the dump writes into a buffer that must already be large
    // enough.
    std::string pickled(OC::P2TopLevelBytesToDumpVal(value), '\0');
    OC::P2TopLevelDumpVal(value, pickled.data());
    return Zipped(pickled);
}
} // namespace

TEST_F(HangarNotificationTest, EachKindAnswersItsTypePriorityAndVariant)
{
    const auto message = MakeRef<SystemMessages::SysMessage>(SystemMessages::InvoiceReceived, 1);
    const ItemCompactDescr vehicle;
    const ShopPrices::TutorialLessonBonus bonus;
    const struct
    {
        RefPtr<HangarNotification> notification;
        // A string, so that GetType, which returns a C string, is compared by its text and not by
        // its address.
        std::string type;
        int priority;
        uint32_t variant;
        bool blocking;
        bool squad;
    } kinds[] = {
        {MakeRef<FinanceOperationNotification>(FinanceOperationNotification::OP_GOLD, 1, message.Get()),
         "FinanceOperation", 5, 1, false, false},
        {MakeRef<TankReceivedNotification>(vehicle, message.Get()), "TankReceivedNotification", 5, 1, false, false},
        {MakeRef<PremiumAccountExpiryNotification>(true, 0, message.Get()), "PremiumAccountExpiry", 5, 1, false, false},
        {MakeRef<NewFriendshipNotification>("7@chat"), "NewFriendship", 5, 1, false, false},
        {MakeRef<BonusAvailableNotification>(2), "BonusAvailableNotification", 5, 1, false, false},
        {MakeRef<TutorialLessonCompleteNotification>(TutorialIds::LESSON_BATTLE_1, bonus, Nations::USSR),
         "TutorialLessonCompleteNotification", 5, 1, false, false},
        {MakeRef<SquadInviteNotification>(3, 4), "SquadInvite", 4, 1, false, true},
        {MakeRef<SquadCreatedNotification>(), "SquadCreated", 4, 1, false, true},
        {MakeRef<NewSkillLevelNotification>(SkillID{}), "NewSkillLevel", 2, 2, true, false},
        {MakeRef<MaxMasteryNotification>(vehicle), "MaxMastery", 2, 2, true, false},
        {MakeRef<PremiumBoughtNotification>(nullptr, 3), "FullScreenNotification", 0, 8, true, false},
        {MakeRef<PremiumTankNotification>(message.Get(), vehicle), "FullScreenNotification", 0, 8, true, false},
        {MakeRef<HangarTutorialCompleteNotification>(nullptr), "FullScreenNotification", 0, 8, true, false},
    };
    for (const auto& [notification, type, priority, variant, blocking, squad] : kinds)
    {
        EXPECT_EQ(notification->GetType(), type);
        EXPECT_EQ(notification->GetPriority(), priority) << type;
        EXPECT_EQ(notification->GetVariant(), variant) << type;
        EXPECT_EQ(notification->IsBlocking(), blocking) << type;
        EXPECT_EQ(notification->IsSquadNotification(), squad) << type;
    }
}

TEST_F(HangarNotificationTest, ShowingMarksTheMessageItCameFromIfAny)
{
    const auto message = MakeRef<SystemMessages::SysMessage>(SystemMessages::InvoiceReceived, 1);
    // Made without a message, so OnShown has nothing to mark and must do without it.
    const auto pushed = MakeRef<PremiumBoughtNotification>(nullptr, 3);
    pushed->OnShown();
    EXPECT_EQ(pushed->GetRelatedSysMessage(), nullptr);

    const auto received = MakeRef<PremiumBoughtNotification>(message.Get(), 3);
    received->OnShown();
    EXPECT_TRUE(message->handled);
}

TEST_F(HangarNotificationTest, BattleEarningsAddPayOutsAndPenalties)
{
    auto result = MakeRef<BattleResultsStructs::ShortResultData>();
    result->arenaUniqueID = 12;
    result->isWinner = 1;
    // Penalties are negative here and are added as they are: 1000 + 200 - 50 gives 1150 credits,
    // and 300 - 20 gives 280 experience. The factor of 2 is reported by itself and not multiplied
    // in, or the experience would be 560.
    result->credits = 1000;
    result->creditsContributionOut = 200;
    result->creditsPenalty = -50;
    result->xp = 300;
    result->xpPenalty = -20;
    result->dailyXPFactor = 2;
    const auto battle =
        MakeRef<BattleResultsNotification>(MakeRef<SystemMessages::BattleResultSysMessage>(5, result).Get(), nullptr);
    EXPECT_EQ(battle->GetEarnCredits(), 1150);
    EXPECT_EQ(battle->GetEarnXp(), 280);
    EXPECT_EQ(battle->GetXpFactor(), 2);
    EXPECT_EQ(battle->GetArenaUniqueId(), 12u);
    EXPECT_EQ(battle->GetFullResult(), nullptr);
}

TEST_F(HangarNotificationTest, PremiumIconsFollowTheDaysBought)
{
    // Days are matched exactly and not by range: 5 lies between 3 and 30 but gets frame 9, as do 0
    // and 365.
    const std::pair<int, int> frames[] = {{1, 8}, {3, 6}, {30, 3}, {360, 0}, {5, 9}, {365, 9}, {0, 9}};
    for (const auto& [days, frame] : frames)
    {
        EXPECT_EQ(PremiumBoughtNotification::IconFrame(days), frame) << days;
    }
}

TEST_F(HangarNotificationTest, AnAdministratorTextIsTakenInTheGameLanguage)
{
    LocalizationHelper helper;
    helper.SetDefaultLocale("de");
    // The key is asked of the helper and not written out, so the table uses the same form of the
    // name as the game.
    const std::string locale = helper.GetLocale(LocalizationHelper::GAME_LOCALE);
    // Zipping fails unless it shrinks the pickle, so the texts are padded, and the padding trimmed again.
    const std::string filler(64, ' ');
    // The game's language is tried first, then "en", even when another language is present; with
    // neither the text is empty. A plain string is taken as it stands. A payload that cannot be
    // unzipped and one that unzips to no pickle give the same error text.
    const struct
    {
        std::string payload;
        std::wstring text;
    } cases[] = {
        {Packed(OC::Tab{{locale, "Wartung" + filler}, {"en", "Maintenance"}}), L"Wartung"},
        {Packed(OC::Tab{{"en", "Maintenance" + filler}, {"fr", "Entretien"}}), L"Maintenance"},
        {Packed(OC::Tab{{"fr", "Entretien" + filler}}), L""},
        {Packed("Plain words" + filler), L"Plain words"},
        {"not a zip at all", L"Error, corrupted data"},
        {Zipped("not a pickle" + filler), L"Error, corrupted data"},
    };
    for (const auto& [payload, text] : cases)
    {
        std::wstring got = AdminMessageNotification::ExtractAdminTextMsg(payload);
        // For an empty text the search returns npos, and npos + 1 wraps to 0, so erasing from
        // there is still valid.
        got.erase(got.find_last_not_of(L' ') + 1);
        EXPECT_EQ(got, text);
    }
}
