/*
 * Checks the dialog that shows one vehicle of a battle result. The fixture fills a small result by
 * hand: account 1 is the own player on team 1, and account 2 drives vehicle 20 on team 2. Tests
 * adjust that record first and then call Show, since the dialog is given its data when its content
 * is initialised. The last test needs no fixture and feeds command responses straight to the
 * static reader for player information.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsVehicleInfoDialog.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using BattleResultsStructs::FullResultData;
using Dialog = UIBattleResultsVehicleInfoDialog;

namespace
{
class UIBattleResultsVehicleInfoDialogTest : public Testing::UITest
{
protected:
    UIBattleResultsVehicleInfoDialogTest()
    {
        items.Init();
        LocalizationSystem::Init();
        data->personal.accountDBID = 1;
        data->personal.team = 1;
        data->players[1].name = "Veteran";
        data->players[2].name = "Raven";
        data->players[2].team = 2;
        auto& raven = data->vehicles[20];
        raven.accountDBID = 2;
        raven.team = 2;
        // The dialog words a death reason of -1 as "Survived".
        raven.deathReason = -1;
        raven.shots = 1200;
        raven.directHits = 8;
        raven.piercings = 6;
        raven.tkills = 1;
        raven.tdamageDealt = 90;
        raven.capturePoints = 40;
        // The two kinds of assistance are kept apart here but shown as one sum, 30 + 12 = 42.
        raven.damageAssistedRadio = 30;
        raven.damageAssistedTrack = 12;
    }

    // Builds a new dialog on each call, so a test can change the record and show it again. Frames
    // run before the return, so the controls can be read at once.
    Dialog* Show(int vehicleId)
    {
        dialog = MakeRef<Dialog>(Rect(0, 0, 1024, 768), nullptr);
        screen->AddControl(dialog.Get());
        dialog->InitContent(resultsScreen.Get(), data.Get(), vehicleId);
        RunFrames();
        return dialog.Get();
    }

    std::wstring Text(std::string_view path) const
    {
        return ControlBinder(dialog.Get()).Get<UIStaticText>(path)->GetText();
    }

    Items items;
    Dossiers dossiers;
    MapsList maps;
    GameOptions options;
    const RefPtr<BattleResultsScreen> resultsScreen = MakeRef<BattleResultsScreen>();
    const RefPtr<FullResultData> data = MakeRef<FullResultData>();
    RefPtr<Dialog> dialog;
};
} // namespace

TEST_F(UIBattleResultsVehicleInfoDialogTest, ItShowsTheVehiclesPlayerAndFiguresAndTheBackKeyClosesIt)
{
    Show(20);
    EXPECT_EQ(Text("PlayerName"), L"Raven");
    EXPECT_EQ(Text("StatusText"), L"Survived");
    EXPECT_EQ(Text("LeftPanel/Shots/Value"), L"1 200");
    EXPECT_EQ(Text("LeftPanel/HitsAndPierced/Value"), L"8/6");
    // Radio 30 plus track 12.
    EXPECT_EQ(Text("LeftPanel/DamageAssisted/Value"), L"42");
    EXPECT_EQ(Text("LeftPanel/TeamDamageDealt/Value"), L"1/90") << "team kills first";
    EXPECT_EQ(Text("RightPanel/CapturePoints/Value"), L"40");
    EXPECT_TRUE(ControlBinder(dialog.Get()).Get("ProfileButton")->GetVisible());
    EXPECT_FALSE(ControlBinder(dialog.Get()).Get("ScrollableMedalContainer")->GetVisible()) << "no medals";

    PressBackKey();
    // Closing takes the dialog off its parent. The fixture's own reference keeps the object alive,
    // so it can still be asked.
    EXPECT_EQ(dialog->GetParent(), nullptr);
}

TEST_F(UIBattleResultsVehicleInfoDialogTest, TrainingAndTutorialBattlesHaveNoProfileButton)
{
    for (const uint32_t bonusType : {6u, 20u})
    {
        // Must be written before Show, because the dialog built there decides on the button from
        // this record.
        data->common.bonusType = bonusType;
        Show(20);
        EXPECT_FALSE(ControlBinder(dialog.Get()).Get("ProfileButton")->GetVisible()) << bonusType;
    }
}

TEST_F(UIBattleResultsVehicleInfoDialogTest, TheOwnRecordIsHandedOverAtOnceAndAnUnknownAccountGetsNothing)
{
    Show(20);
    int calls = 0;
    const Message count([&calls](BaseObject*, void*, void*) { ++calls; });
    // Account 1 is the personal account of the record, so the callback runs inside this call; no
    // frame passes before the count is checked.
    dialog->RequestAccountDossierDescr(1, count);
    EXPECT_EQ(calls, 1) << "the own account needs no request";
    // Only accounts 1 and 2 are in the result, so for 99 the callback stays silent and the count
    // remains 1.
    dialog->RequestAccountDossierDescr(99, count);
    EXPECT_EQ(calls, 1) << "not in the result: nothing";
}

TEST(UIBattleResultsVehicleInfoDialog, APlayerInformationReplyCountsOnlyWithBothRecordAndId)
{
    // Varies just the result code and the data; the other arguments are the same in each reply.
    const auto reply = [](AccountResults::Enum result, std::optional<OC::Val> extra) {
        return CommandResponse(230, result, {}, std::move(extra));
    };
    // One whole reply, then five that each spoil one thing: the result code, a missing field, the
    // data as a whole, or the type of the record, which must be a string and not the number 5.
    const struct
    {
        const char* what;
        CommandResponse response;
        bool counts;
    } cases[] = {
        {"whole", reply(AccountResults::RES_SUCCESS, OC::Tab{{"dossier", "blob"}, {"databaseID", 7}}), true},
        {"refused", reply(AccountResults::Enum(-1), OC::Tab{{"dossier", "blob"}, {"databaseID", 7}}), false},
        {"no record", reply(AccountResults::RES_SUCCESS, OC::Tab{{"databaseID", 7}}), false},
        {"no id", reply(AccountResults::RES_SUCCESS, OC::Tab{{"dossier", "blob"}}), false},
        {"no data", reply(AccountResults::RES_SUCCESS, std::nullopt), false},
        {"a record of numbers", reply(AccountResults::RES_SUCCESS, OC::Tab{{"dossier", 5}, {"databaseID", 7}}), false},
    };
    for (const auto& [what, response, counts] : cases)
    {
        // A rejected reply gives an empty optional, so the fields are looked at only when there is
        // a value.
        const std::optional<Dialog::PlayerInfo> info = Dialog::ReadPlayerInfo(&response);
        EXPECT_EQ(info.has_value(), counts) << what;
        if (info)
        {
            EXPECT_EQ(info->accountId, 7);
            EXPECT_EQ(info->record, "blob");
        }
    }
}
