/*
 * Checks a quest's description page as the real layout builds it: the scrolling column, the reward
 * line and the box that filters vehicles. The fixture puts the page on the screen and reads its
 * parts by path. Setters change the content, and RefreshScroll then places the column's parts one
 * below another. The filter is tested through a strict mock, so an unexpected call to the delegate
 * fails the test.
 */
#include "Classes/Lobby/Quests/Screens/UIQuestDescription.h"

#include "Classes/UICommon/Buttons/UICheckBox.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr char kColumn[] = "Content/scrollContainerControl/";

class Listener : public UIQuestDescriptionDelegate
{
public:
    MOCK_METHOD(void, OnTableFilterChanged, (bool), (override));
};

class UIQuestDescriptionTest : public Testing::UITest
{
protected:
    UIQuestDescriptionTest()
    {
        package = UIPackageLoader().LoadPackage("~res:/UI/Screens/Lobby/Quests/QuestDescription.yaml");
        page = RefPtr(package->GetControl<UIQuestDescription>("QuestDescription"));
        page->SetRect(Rect(0, 0, 1024, 640));
        screen->AddControl(page.Get());
        // Lays the children out once for the page's new size, before a test measures positions.
        page->UpdateChildrenLayout();
    }
    // The listener is a local of the test body and no longer exists here, so the page lets go of
    // its pointer before being torn down.
    ~UIQuestDescriptionTest() override { page->SetDelegate(nullptr); }

    UIControl* Part(std::string_view path) const { return page->FindByPath(kColumn + std::string(path)); }
    /// Every text of the reward line, in order.
    std::wstring RewardLine() const
    {
        std::wstring line;
        // Declared as std::function and captured by reference, so that it can call itself for the
        // children. A control's own text comes before those below it.
        std::function<void(UIControl*)> collect = [&](UIControl* control) {
            if (auto* text = dynamic_cast<UIStaticText*>(control))
            {
                // The bar after every text, even an empty one, makes the number of bars equal to
                // the number of texts.
                line += text->GetText() + L"|";
            }
            for (const RefPtr<UIControl>& child : control->GetChildren())
            {
                collect(child.Get());
            }
        };
        collect(page->FindByPath("Reward/Content"));
        return line;
    }

    RefPtr<UIPackage> package;
    RefPtr<UIQuestDescription> page;
};
} // namespace

TEST_F(UIQuestDescriptionTest, TheColumnClosesUpOverAHiddenProgress)
{
    page->SetQuestProgress(3, 10);
    page->SetQuestDescription(L"Destroy ten vehicles.\nIn any battle.\nWith any vehicle.");
    page->RefreshScroll();
    EXPECT_TRUE(Part("Progress")->GetVisible());
    EXPECT_EQ(Part("Progress")->GetPosition().y, 10);
    // Parts are 10 apart and the first starts at 10, so with the progress shown the conditions
    // begin at 10 + its height + 10.
    const float below = Part("Progress")->GetPosition().y + Part("Progress")->GetSize().y + 10;
    EXPECT_EQ(Part("Conditions")->GetPosition().y, below);
    EXPECT_GT(Part("Conditions")->GetSize().y, 60) << "three lines are taller than the layout's one";

    // A target of 0 means that there is no progress to show; after the refresh the conditions move
    // up to the first place at y = 10.
    page->SetQuestProgress(0, 0);
    page->RefreshScroll();
    EXPECT_FALSE(Part("Progress")->GetVisible());
    EXPECT_EQ(Part("Conditions")->GetPosition().y, 10);
    EXPECT_EQ(Part("Voduv")->GetPosition().y, 10 + Part("Conditions")->GetSize().y + 10);
}

TEST_F(UIQuestDescriptionTest, TheRewardLineNamesTheAmountOrThePremiumDays)
{
    // Holds credits and premium days together, so it is the reward type passed with it that
    // decides which of them is named.
    QuestsStructs::QuestBonus bonus;
    bonus.credits = 12500;
    bonus.premium = 3;
    page->SetQuestReward(QuestsStructs::REWARD_CREDITS, bonus);
    EXPECT_THAT(RewardLine(), testing::HasSubstr(L"12 500"));
    page->SetQuestReward(QuestsStructs::REWARD_PREMIUM, bonus);
    EXPECT_THAT(RewardLine(), testing::HasSubstr(L"3"));
    EXPECT_THAT(RewardLine(), testing::Not(testing::HasSubstr(L"12 500"))) << "the line is built anew";
    page->SetQuestReward(QuestsStructs::REWARD_NONE, bonus);
    const std::wstring label = RewardLine();
    EXPECT_EQ(std::count(label.begin(), label.end(), L'|'), 1) << "the label alone";
}

TEST_F(UIQuestDescriptionTest, TheBoxTellsTheDelegateOnlyOnceThereIsOne)
{
    testing::StrictMock<Listener> listener;
    // No delegate is set yet, so the change has to be kept without anyone being told.
    page->FilterInHangar(true);
    EXPECT_TRUE(page->IsFilterInHangar());

    page->SetDelegate(&listener);
    // Expected before the box is changed, because the call arrives during SetChecked.
    EXPECT_CALL(listener, OnTableFilterChanged(false));
    // As a press on the box does.
    page->FindByPath<UICheckBox>(kColumn + std::string("Voduv/InHangar"))->SetChecked(false, true);
    EXPECT_FALSE(page->IsFilterInHangar());
    EXPECT_CALL(listener, OnTableFilterChanged(true));
    // The box was just cleared, so this is a real change, and setting it from code is reported as
    // well.
    page->FilterInHangar(true);
}
