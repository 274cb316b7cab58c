/*
 * Plays changes from a quest slot's history on a hand-built quests page, and separately measures
 * the refresh row of the real page layout. For the first part, a history file is written, a slots
 * manager loads it, and each change is applied in the manager before the page shows it.
 * BeginSession has to run before PlayNext, because it creates the manager that PlayNext reads. For
 * the second part, the page is loaded anew for each locale and label, and the rectangles of label,
 * timer and row are compared.
 */
#include "Classes/Lobby/Quests/Screens/UIQuestsHome.h"

#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"
#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using OC::Arr;
using OC::Tab;

namespace
{
// Counts finished change animations, so that a test can tell a change that completes from one that
// leaves the page waiting.
class Delegate final : public UIQuestsHomeDelegate
{
public:
    void OnQuestSelected(int /*index*/) override {}
    void OnChangeAnimationComplete() override { ++completed; }

    int completed = 0;
};

class UIQuestsHomeTest : public Testing::UITest
{
protected:
    UIQuestsHomeTest()
    {
        // The page gets just the path Content/Quests, and the variable moves down it: first
        // Content, then Quests, then one slot control for each slot of the manager. Shown relies
        // on these names and on the first slot being the first child.
        UIControl* cards = home->AddControl(MakeRef<UIControl>());
        cards->SetName("Content");
        cards = cards->AddControl(MakeRef<UIControl>());
        cards->SetName("Quests");
        for (int slot = 0; slot < QuestsSlotsManager::SLOT_COUNT; ++slot)
        {
            cards->AddControl(MakeRef<UIQuestSlot>());
        }
        home->SetDelegate(&delegate);
    }

    /// A session that finds this history of the first slot in its file.
    void BeginSession(const Arr& history)
    {
        const Tab description{{"id", "a"},
                              {"name", Tab{{"en", "a"}}},
                              {"description", Tab{{"en", ""}}},
                              {"imageType", 0},
                              {"bonus", Tab{}}};
        // The folder has to match the arguments of InitializeHistory below, and the file has to
        // exist before that call. The quest's id is the one that the changes name in rawQuest.id.
        ValUtils::WriteDataToFileMakingFolder(
            "~doc:/quests/local/42/history.dat",
            Tab{{"history", Arr{history, Arr{}, Arr{}}}, {"quests", Arr{description}}});
        manager = MakeRef<QuestsSlotsManager>(events.Get(), quests.Get());
        manager->InitializeHistory("local", 42);
    }

    /// Shows the first slot's next change as the quests page does.
    int PlayNext()
    {
        // The kind is read before the change is applied, since afterwards the first item is the
        // following change.
        const int action = manager->GetFirstHystoryItem(0)->action;
        manager->ApplyFirstHistoryItem(0);
        home->ChangeQuestsInSlots(*manager, {0}, action);
        // Half a second lets the animation end, so the delegate's count can be checked right after
        // this call.
        Advance(0.5f);
        return action;
    }

    const QuestsStructs::Quest* Shown() const
    {
        // The cast is to a reference, so a child of another type throws instead of giving a null
        // pointer.
        return dynamic_cast<const UIQuestSlot&>(*home->FindByPath("Content/Quests")->GetChildren().front()).GetQuest();
    }

    UIQuestsHome* home = Add<UIQuestsHome>();
    Delegate delegate;
    // Members are initialised in the order of their declaration, and quests is built from events,
    // so events has to stay above it.
    RefPtr<EventsData> events = MakeRef<EventsData>();
    RefPtr<QuestsData> quests = MakeRef<QuestsData>(events.Get());
    RefPtr<QuestsSlotsManager> manager;
};

using UIQuestsHomeLayoutTest = Testing::UITest;
} // namespace

TEST_F(UIQuestsHomeTest, AChangeOfNoKnownKindIsShownAsItStandsAndTheNextOneFollows)
{
    // A damaged file has lost the kind of the first change.
    BeginSession(Arr{Tab{{"rawQuest.id", "a"}, {"rawQuest.progress", Tab{{"kills", 1}}}},
                     Tab{{"historyAction", 2}, {"rawQuest.id", "a"}, {"rawQuest.progress", Tab{{"kills", 2}}}}});

    // An entry without historyAction reads as QUEST_ACTION_NONE. It must still report completion
    // once, or the page would never move on to the second change.
    EXPECT_EQ(PlayNext(), QUEST_ACTION_NONE);
    EXPECT_EQ(delegate.completed, 1);
    EXPECT_EQ(Shown()->id, "a");
    EXPECT_EQ(Shown()->progress.GetProgressValue("kills"), 1);

    EXPECT_EQ(PlayNext(), QUEST_ACTION_NEW_PROGRESS);
    EXPECT_EQ(delegate.completed, 2);
    EXPECT_EQ(Shown()->progress.GetProgressValue("kills"), 2);
}

TEST_F(UIQuestsHomeLayoutTest, TheRefreshRowFitsItsLabelAndStaysCentred)
{
    const struct
    {
        const char* locale;
        const char* label;
        bool wide;
    } cases[] = {
        {"en", "The next few quests of the day will be handed out in", true}, {"en", "In", false}, {"ar", "In", false}};
    for (const auto& [locale, label, wide] : cases)
    {
        // The string, the locale and the localisation set-up all come before the package is
        // loaded, so the label is laid out with this case's text.
        WriteResource("Strings/en.yaml", std::string("\"#quests:HomeScreen/Refresh\": \"") + label + "\"");
        LocalizationSystem::SetCurrentLocale(locale);
        LocalizationSystem::Init();
        const RefPtr<UIPackage> package =
            UIPackageLoader().LoadPackage("~res:/UI/Screens/Lobby/Quests/QuestsHome.yaml");
        UIControl* page = package->GetControl("QuestsHome");
        // The width of 1024 gives the centre of 512 that the row is checked against below.
        page->SetRect(Rect(0, 0, 1024, 640));
        screen->AddControl(page);

        const auto* text = page->FindByPath<UIStaticText>("Content/RefreshInfo/Label");
        const UIControl* row = page->FindByPath("Content/RefreshInfo");
        const Rect timer = page->FindByPath("Content/RefreshInfo/Timer")->GetRect();
        SCOPED_TRACE(std::string(locale) + " " + label);
        EXPECT_EQ(text->GetSize().x, text->GetTextSize().x + text->GetTextSpriteOffset().x);
        EXPECT_EQ(text->GetSize().x > 200, wide);
        // The row is exactly its two parts and the gap of 20: a label of 60 and a timer of 80
        // would make it 160.
        EXPECT_EQ(row->GetSize().x, text->GetSize().x + 20 + timer.dx);
        if (std::string_view(locale) == "ar")
        {
            EXPECT_EQ(text->GetRect().x, timer.x + timer.dx + 20) << "the timer comes first";
        }
        else
        {
            EXPECT_EQ(timer.x, text->GetRect().x + text->GetSize().x + 20);
        }
        EXPECT_FLOAT_EQ(row->GetRect().x + row->GetSize().x / 2, 512);
        // The page is taken off so that the next case has the screen to itself.
        screen->RemoveControl(page);
    }
}
