/*
 * Checks the bottom HUD: health bar, speedometer, damage panels and the text messages that stand
 * above them. Make builds a HUD and applies the options once; Set changes an option afterwards.
 * The damage panels join the same stack as the speedometer and the health bar, and the messages'
 * height follows from that stack unless an option or the post-mortem view asks for a higher place.
 * Fades and drains need Advance, while the messages' new place can be read at once. Expected sizes
 * come from the shipped sprite and font, so the checks hold for other artwork.
 */
#include "Classes/Battle/HUD/UIBottomHud.h"

#include "Classes/Battle/HUD/UIHealthBar.h"
#include "Classes/Battle/Notifications/TextNotificationControl.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using Pelma::Color;
using Pelma::VariantType;
using Pelma::Vector2;

namespace
{
class BottomHud : public Testing::UITest
{
public:
    UIBottomHud* Make(bool tutorial = false)
    {
        UIBottomHud* hud = Add<UIBottomHud>(tutorial);
        hud->OnDevOptionsChanged();
        return hud;
    }

    // Goes through the Init calls, which show a value at once; OnHealthChanged is the one that
    // drains the lost part.
    static void SetHealth(UIHealthBar* bar, int health, int total = 1500)
    {
        bar->InitTotalHealth(total);
        bar->InitCurrentHealth(health);
    }

    void Set(const char* group, const char* key, const VariantType& value)
    {
        // The key comes first in the braces and the group second, the reverse of this method's
        // parameters.
        options.SetValue({key, group}, value);
        options.Save();
    }

    MapsList maps;
    GameOptions options;
};

TEST_F(BottomHud, TheBarReadsTheHealthAndIsColouredByTheShareLeft)
{
    UIHealthBar* bar = Make()->GetHealthBar();
    const float width = bar->GetFrame()->GetSize().x;
    ASSERT_GT(width, 0.0f) << "the sprite ships";
    struct Case
    {
        int health;
        const wchar_t* text;
        Color colour;
    };
    // The shares are about 27 % for red, 47 % for yellow and 80 % for green; -30 is shown as 0
    // with an empty fill.
    for (const Case& c : {Case{400, L"400 / 1500", UIHealthBar::kRed}, Case{700, L"700 / 1500", UIHealthBar::kYellow},
                          Case{1200, L"1200 / 1500", UIHealthBar::kGreen}, Case{-30, L"0 / 1500", UIHealthBar::kRed}})
    {
        SetHealth(bar, c.health);
        EXPECT_EQ(bar->GetValueText()->GetText(), c.text);
        EXPECT_EQ(bar->GetFill()->GetBackground()->GetColor(), c.colour) << c.health;
        EXPECT_NEAR(bar->GetFillClip()->GetSize().x, width * std::max(c.health, 0) / 1500.0f, 1e-3f);
        EXPECT_EQ(bar->GetLostClip()->GetSize().x, 0.0f) << "a first value shows without draining";
    }

    Set("HUD", "Health use yellow", VariantType(false));
    // The same 700 was yellow above. The bar takes up the changed option with the next value,
    // without OnDevOptionsChanged.
    SetHealth(bar, 700);
    EXPECT_EQ(bar->GetFill()->GetBackground()->GetColor(), UIHealthBar::kGreen) << "no yellow step";
    Set("HUD", "Health smooth color", VariantType(true));
    // 750 of 1500 is exactly half. The yellow step is still switched off, so smooth colouring
    // passes through yellow regardless of it.
    SetHealth(bar, 750);
    EXPECT_EQ(bar->GetFill()->GetBackground()->GetColor(), UIHealthBar::kYellow) << "half is pure yellow";
    SetHealth(bar, 1500);
    EXPECT_EQ(bar->GetFill()->GetBackground()->GetColor(), UIHealthBar::kGreen);
}

TEST_F(BottomHud, AHitDrainsThePartLostTowardsTheFill)
{
    UIHealthBar* bar = Make()->GetHealthBar();
    const float width = bar->GetFrame()->GetSize().x;
    SetHealth(bar, 1500);
    bar->OnHealthChanged(750, 1500);
    // The fill now ends at half the width, so the lost part starts there and covers the other
    // half.
    EXPECT_NEAR(bar->GetLostClip()->GetPosition().x, width / 2.0f, 1e-3f);
    EXPECT_NEAR(bar->GetLostClip()->GetSize().x, width / 2.0f, 1e-3f) << "the lost half, before it drains";
    Advance(0.4f);
    EXPECT_GT(bar->GetLostClip()->GetSize().x, 0.0f);
    EXPECT_LT(bar->GetLostClip()->GetSize().x, width / 2.0f);
    // 0.9 s after the hit in all, by which time the drain must be over.
    Advance(0.5f);
    EXPECT_EQ(bar->GetLostClip()->GetSize().x, 0.0f);
}

TEST_F(BottomHud, TheSpeedometerReadsKilometresAnHourAndRewritesOnlyAChange)
{
    UIBottomHud* hud = Make();
    EXPECT_EQ(hud->GetSpeedText()->GetText(), L"no_speed!");
    hud->UpdateSpeed();
    EXPECT_EQ(hud->GetSpeedText()->GetText(), L"no_speed!") << "no vehicle, no speed";
    // 10 metres a second times 3.6 is 36.
    hud->ShowSpeed(10.0f);
    const std::wstring shown = hud->GetSpeedText()->GetText();
    EXPECT_EQ(shown.substr(0, 2), L"36");
    EXPECT_GT(shown.size(), 2u) << "the unit follows the number";
    EXPECT_EQ(shown.find(L"speedometerValue"), std::wstring::npos) << "the string ships";
    // The planted text shows whether the label is written again: 10.1 * 3.6 = 36.36 still reads
    // 36, so it has to survive.
    hud->GetSpeedText()->SetText(L"marked");
    hud->ShowSpeed(10.1f);
    EXPECT_EQ(hud->GetSpeedText()->GetText(), L"marked");
}

TEST_F(BottomHud, TheHealthBarStandsBelowTheSpeedometerAndTheTutorialMakesRoom)
{
    UIBottomHud* hud = Make();
    const UIHealthBar* bar = hud->GetHealthBar();
    EXPECT_LT(hud->GetSpeedometer()->GetPosition().y, bar->GetPosition().y);
    EXPECT_EQ(hud->GetStack().GetCount(), 2u);
    const float barHeight = bar->GetFrame()->GetSize().y;
    // The bar's box is 10 higher than its frame, or 32 in the tutorial. The difference of 22 is
    // how far the tutorial's messages move up below.
    EXPECT_EQ(bar->GetSize().y, barHeight + 10.0f);
    // The messages stand on the speed's words, which the read-out's box centres with room above them.
    const auto wordsTop = [](const UIBottomHud* bottom) {
        // Position less pivot is the box's top edge. The height the font leaves over is split
        // evenly, so in a box of 40 a font of 20 would start 10 below that edge.
        const Pelma::UIControl* speed = bottom->GetSpeedometer();
        const float room = speed->GetSize().y - bottom->GetSpeedText()->GetFont()->GetFontHeight();
        return speed->GetPosition().y - speed->GetPivotPoint().y + room / 2.0f;
    };
    const float messages = hud->GetTextNotifications()->GetPosition().y;
    const Pelma::UIControl* speed = hud->GetSpeedometer();
    EXPECT_FLOAT_EQ(messages, wordsTop(hud)) << "on the speed read-out";
    EXPECT_GT(messages, speed->GetPosition().y - speed->GetPivotPoint().y);

    UIBottomHud* tutorial = Make(true);
    EXPECT_EQ(tutorial->GetHealthBar()->GetSize().y, barHeight + 32.0f);
    EXPECT_FLOAT_EQ(tutorial->GetTextNotifications()->GetPosition().y, wordsTop(tutorial) - 22.0f);
}

TEST_F(BottomHud, TheMessagesRiseWithTheDamagePanelsUnlessTheyAreAskedHigher)
{
    UIBottomHud* hud = Make();
    const TextNotificationControl* messages = hud->GetTextNotifications();
    const float low = messages->GetPosition().y;
    // These references keep the panels alive after the HUD takes them out of its area, so they can
    // still be read and passed on.
    auto parts = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, 120, 40));
    auto crew = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, 120, 40));
    hud->GetDamagedModulesArea()->AddControl(parts.Get());
    hud->GetDamagedModulesArea()->AddControl(crew.Get());
    // Both panels are passed each time, but one not yet placed adds nothing: the messages rise by
    // the 40 of the parts alone.
    hud->PlaceDamagedParts(parts.Get(), crew.Get());
    EXPECT_FLOAT_EQ(messages->GetPosition().y, low - 40.0f) << "at once where the panel's rise ends";
    hud->PlaceDamagedCrew(parts.Get(), crew.Get());
    EXPECT_FLOAT_EQ(messages->GetPosition().y, low - 80.0f);
    hud->RemoveDamagedParts(parts.Get(), crew.Get());
    EXPECT_FLOAT_EQ(messages->GetPosition().y, low - 40.0f);

    // An option that holds them higher, and the post-mortem view's bottom, win over the stack.
    Set("Damaged modules", "Text notifications vertical offset", VariantType(-150.0f));
    // Smaller y is higher, so -150 beats the place above the two-panel stack.
    hud->OnDevOptionsChanged();
    EXPECT_FLOAT_EQ(messages->GetPosition().y, -150.0f);
    // 160 lies below the stack's place, so the stack decides again, with the 40 of the crew panel
    // that is left.
    Set("Damaged modules", "Text notifications vertical offset", VariantType(160.0f));
    hud->OnDevOptionsChanged();
    EXPECT_FLOAT_EQ(messages->GetPosition().y, low - 40.0f);
    // The bottom is given in the coordinates of the HUD's parent; less the HUD's own y it is -100
    // inside the HUD. The messages' height comes off that, as their position is their top.
    hud->SetTextNotificationsBottom(hud->GetPosition().y - 100.0f);
    // With the last panel gone the stack alone would let the messages down to where they began.
    hud->RemoveDamagedCrew(parts.Get(), crew.Get());
    EXPECT_FLOAT_EQ(messages->GetPosition().y, -100.0f - messages->GetSize().y) << "kept above the exit button";
}

TEST_F(BottomHud, DamagePanelsComeAndGoAnimatedUnlessTheyAreAlwaysShown)
{
    UIBottomHud* hud = Make();
    auto parts = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, 120, 40));
    hud->GetDamagedModulesArea()->AddControl(parts.Get());
    // Null stands for a panel that isn't there.
    hud->PlaceDamagedParts(parts.Get(), nullptr);
    EXPECT_EQ(hud->GetStack().GetCount(), 3u);
    hud->RemoveDamagedParts(parts.Get(), nullptr);
    Advance(1.0f);
    EXPECT_EQ(hud->GetStack().GetCount(), 2u);
    EXPECT_EQ(parts->GetParent(), nullptr) << "gone after its fade";

    Set("Damaged modules", "Bottom HUD always show", VariantType(true));
    auto crew = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, 120, 40));
    hud->GetDamagedModulesArea()->AddControl(crew.Get());
    hud->PlaceDamagedCrew(nullptr, crew.Get());
    // Taken before any frame runs, so a rise would show as a difference after the three frames.
    const Vector2 placed = crew->GetPosition();
    RunFrames(3);
    EXPECT_EQ(crew->GetPosition(), placed) << "placed at once, with no rise";
    hud->RemoveDamagedCrew(nullptr, crew.Get());
    Advance(1.0f);
    // Two for the speedometer and the health bar, and one for the crew panel that stays.
    EXPECT_EQ(hud->GetStack().GetCount(), 3u) << "never removed";
    EXPECT_EQ(crew->GetParent(), hud->GetDamagedModulesArea());
}

TEST_F(BottomHud, HidingTheHudHidesTheBarAndTheSpeedometerButNotTheMessages)
{
    UIBottomHud* hud = Make();
    Set("General", "Hide HUD", VariantType(true));
    hud->OnDevOptionsChanged();
    EXPECT_FALSE(hud->GetHealthBar()->GetVisible());
    EXPECT_FALSE(hud->GetSpeedometer()->GetVisible());
    EXPECT_TRUE(hud->GetTextNotifications()->GetVisible());

    // The option is switched back first, so what is hidden next is the work of the call alone.
    Set("General", "Hide HUD", VariantType(false));
    hud->OnDevOptionsChanged();
    hud->HideAllExceptTextNotifications();
    RunFrames(2);
    EXPECT_FALSE(hud->GetHealthBar()->GetVisible());
    EXPECT_FALSE(hud->GetDamagedModulesArea()->GetVisible());
    EXPECT_TRUE(hud->GetTextNotifications()->GetVisible());
}
} // namespace
