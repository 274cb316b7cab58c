#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"

#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using OC::Arr;
using OC::Tab;
using OC::Tup;
using OC::Val;

namespace
{
template <class... Entries>
Val Entry(const char* name, const Entries&... entries)
{
    return Tup{name, Arr::from(std::array<Val, sizeof...(entries)>{entries...})};
}

/// A quest that counts metres up to `target`, at `current`.
RefPtr<QuestsStructs::Quest> Driving(const char* id, int32_t current, int32_t target, int32_t rewards = 0)
{
    QuestsStructs::QuestDescr descr;
    QuestsStructs::QuestDescr::ParseData(
        Tab{{"id", id},
            {"name", Tab{{"en", "Grand Tour"}}},
            {"description", Tab{{"en", ""}}},
            {"imageType", 0},
            {"bonus", Tab{{"credits", 100}}},
            {"conditions", Arr{Entry("bonus", Entry("cumulative", Tup{"value", Tup{"distance", target}}))}}},
        descr);
    QuestsStructs::QuestProgress progress;
    progress.counters = {{"distance", current}, {"bonusCount", rewards}};
    return MakeRef<QuestsStructs::Quest>(descr, progress);
}

class UIQuestSlotTest : public Testing::EngineTest
{
protected:
    UIQuestSlotTest()
    {
        for (const char* name : {"Title", "Status", "Progress"})
        {
            const RefPtr<UIControl> part =
                name == std::string("Title") ? MakeRef<UIStaticText>() : MakeRef<UIControl>();
            part->SetName(name);
            card->AddControl(part);
        }
        const RefPtr<UIHangarTankBaseParamBar> bar = MakeRef<UIHangarTankBaseParamBar>();
        bar->SetName("Bar");
        const RefPtr<UIStaticText> value = MakeRef<UIStaticText>();
        value->SetName("Value");
        Part("Progress")->AddControl(bar);
        Part("Progress")->AddControl(value);
    }

    UIControl* Part(std::string_view path) const { return card->FindByPath(path); }
    std::wstring Text(std::string_view path) const { return card->FindByPath<UIStaticText>(path)->GetText(); }
    float BarEnd() const
    {
        return card->FindByPath<UIHangarTankBaseParamBar>("Progress/Bar")->GetIntervals().front().end;
    }

    RefPtr<UIQuestSlot> card = MakeRef<UIQuestSlot>();
};
} // namespace

TEST_F(UIQuestSlotTest, AnEmptyCardShowsNothingOfAQuest)
{
    card->SetQuest(nullptr);
    EXPECT_TRUE(card->GetQuest()->IsNone());
    for (const char* part : {"Title", "Status", "Progress"})
    {
        EXPECT_FALSE(Part(part)->GetVisible()) << part;
    }
}

TEST_F(UIQuestSlotTest, ProgressReadsAsFiguresAndABarInPerCent)
{
    struct Case
    {
        int32_t current;
        int32_t target;
        const wchar_t* text;
        float bar;
    };
    // The last would wrap a 32-bit product of the progress and 100.
    for (const Case& each : {Case{3, 10, L"3 / 10", 30}, Case{0, 5, L"0 / 5", 0},
                             Case{30'000'000, 40'000'000, L"30 000 000 / 40 000 000", 75}})
    {
        card->SetQuest(Driving("tour", each.current, each.target).Get());
        EXPECT_TRUE(Part("Progress/Bar")->GetVisible());
        EXPECT_EQ(Text("Progress/Value"), each.text);
        EXPECT_FLOAT_EQ(BarEnd(), each.bar) << each.current;
    }

    card->SetQuest(Driving("tour", 0, 0).Get());
    EXPECT_TRUE(Part("Progress")->GetVisible());
    EXPECT_FALSE(Part("Progress/Bar")->GetVisible());
    EXPECT_FALSE(Part("Progress/Value")->GetVisible());
}

TEST_F(UIQuestSlotTest, OnlyTheSameQuestUpdatesTheProgressAndTheBadge)
{
    card->SetQuest(Driving("tour", 3, 10).Get());
    EXPECT_EQ(Text("Title"), L"Grand Tour");
    EXPECT_FALSE(Part("Status")->GetVisible());

    card->UpdateProgress(Driving("other", 9, 10).Get());
    card->UpdateStatus(Driving("other", 9, 10, 1).Get());
    EXPECT_EQ(Text("Progress/Value"), L"3 / 10");
    EXPECT_FALSE(Part("Status")->GetVisible());

    card->UpdateProgress(Driving("tour", 9, 10).Get());
    EXPECT_EQ(Text("Progress/Value"), L"9 / 10");
    card->UpdateStatus(Driving("tour", 10, 10, 1).Get());
    EXPECT_TRUE(Part("Status")->GetVisible());
    EXPECT_EQ(Part("Status")->GetBackground()->GetFrame(), 1);
}
