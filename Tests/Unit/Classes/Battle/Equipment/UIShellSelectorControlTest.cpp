/*
 * Checks the shell selector against a player's vehicle whose ammunition is reported as the server
 * would report it. Load() first tells the avatar each kind's stock and the current kind, then
 * attaches the selector, which fills its row from that. Taps travel from the selector through the
 * input controller to the avatar, whose outgoing messages the tests compare, and the avatar's
 * reports in turn change the selector. The clip tests take the same path with a gun that fires
 * clips.
 */
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"

#include "Classes/Battle/Equipment/UIShellItemControl.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace
{
constexpr std::uint8_t kCurrentShell = 0;
constexpr std::uint8_t kNextShell = 1;
constexpr std::uint8_t kReloadClip = 17;

/// The shell selector at the right edge, its picks going to the avatar.
class ShellSelector : public Testing::OwnVehicleBattle
{
public:
    explicit ShellSelector(const std::string& vehicle = "ussr:Siskin", bool topModules = false)
        : OwnVehicleBattle(vehicle, topModules)
    {
        selector = Add<UIShellSelectorControl>(Pelma::Rect(600.0f, 600.0f, 400.0f, 80.0f));
        selector->SetInputController(&input);
        // Without these two listeners a tap would end at the input controller; the avatar is what
        // turns it into a message.
        input.ammoSelectedListeners.insert(&Avatar());
        input.clipReloadListeners.insert(&Avatar());
    }
    // Detaches the selector while the facade still exists, since the base class is destroyed only
    // after this body has run.
    ~ShellSelector() override { selector->SetGameLogic(nullptr); }

    std::int32_t ShellDescriptor(std::size_t kind)
    {
        // The kind is an index into the gun's shots, and at() throws for one the gun doesn't have.
        return PlayerVehicle().gun->shots.at(kind).shell->compactDescr.GetValue();
    }

    /// Every kind the gun fires, with these counts and shells in the clip, the first current, then the selector.
    void Load(std::initializer_list<std::pair<int, int>> stock)
    {
        std::size_t kind = 0;
        for (const auto& [quantity, inClip] : stock)
        {
            // The position in the list picks the kind, so {{30, 0}, {10, 0}, {8, 0}} gives 10
            // shells to the gun's second shot.
            Avatar().updateVehicleAmmo(ShellDescriptor(kind++), quantity, inClip, 0);
        }
        Avatar().updateVehicleSetting(kCurrentShell, ShellDescriptor(0));
        selector->SetGameLogic(facade.get());
        RunFrames();
        Sent();
    }

    UIShellItemControl* Row(std::size_t index) const { return selector->GetRow().at(index).Get(); }
    static int Frame(const Pelma::UIControl* control) { return control->GetBackground()->GetFrame(); }

    InputController input;
    UIShellSelectorControl* selector = nullptr;
};

TEST_F(ShellSelector, TheRowUnfoldsLeftwardsAndAPickWaitsForTheServersCurrentKind)
{
    ASSERT_EQ(PlayerVehicle().gun->shots.size(), 3u);
    Load({{30, 0}, {10, 0}, {8, 0}});
    UIShellItemControl* current = selector->GetCurrentItem();
    EXPECT_EQ(current->GetCount(), 30);
    EXPECT_EQ(current->GetIconFrame(), PlayerVehicle().gun->shots[0].shell->iconFrame);
    EXPECT_EQ(Row(0)->GetParent(), nullptr) << "folded: the row is not shown";

    Tap(current);
    Advance(0.5f);
    ASSERT_TRUE(selector->IsExpanded());
    EXPECT_TRUE(current->showArrow);
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_EQ(Row(index)->GetParent(), selector);
        // Each place is 60 further left: 60, 120 and 180 from the current item.
        EXPECT_FLOAT_EQ(Row(index)->GetPosition().x, current->GetPosition().x - 60.0f * static_cast<float>(index + 1));
    }
    EXPECT_EQ(Frame(Row(0)->GetHighlight()), UIShellItemControl::FRAME_SELECTED_HIGHLIGHT);

    Tap(Row(1));
    const std::string sent = Sent();
    // The two settings are joined into one string, so they must be sent next to each other and in
    // this order, the next shell before the current one.
    EXPECT_THAT(sent, HasSubstr(ChangeSetting(kNextShell, ShellDescriptor(1)) +
                                ChangeSetting(kCurrentShell, ShellDescriptor(1))));
    EXPECT_FALSE(selector->IsExpanded()) << "the avatar reported the new kind, which folds the row";
    EXPECT_EQ(current->GetCount(), 10);
    Advance(0.05f);
    EXPECT_GT(current->GetTypeMarker()->GetScale().x, 1.0f) << "the mark pops";
    Advance(1.0f);
    EXPECT_FLOAT_EQ(current->GetTypeMarker()->GetScale().x, 1.0f);
    EXPECT_EQ(Row(1)->GetParent(), nullptr);
}

TEST_F(ShellSelector, BeforeTheBattleTheRowStaysOpenOnceEveryKindIsKnown)
{
    // The lock is set before the stock arrives, so the row must open by itself, without a tap.
    selector->SetPreBattleLock(true);
    Load({{30, 0}, {10, 0}, {8, 0}});
    EXPECT_TRUE(selector->IsExpanded());
    Tap(selector->GetCurrentItem());
    EXPECT_TRUE(selector->IsExpanded()) << "locked open";
    selector->SetPreBattleLock(false);
    selector->SetExpanded(false, false);
    EXPECT_FALSE(selector->IsExpanded());
}

TEST_F(ShellSelector, AnEmptyKindShowsTheFaintShellAndNoMarkAndAnUnknownCurrentShellChangesNothing)
{
    Load({{30, 0}, {0, 0}, {8, 0}});
    UIShellItemControl* empty = Row(1);
    EXPECT_EQ(Frame(empty), UIShellItemControl::FRAME_EMPTY);
    ASSERT_NE(empty->GetShellIcon()->GetBackground()->GetSprite(), nullptr);
    EXPECT_EQ(empty->GetShellIcon()->GetBackground()->GetSprite()->GetPath().GetStringValue(),
              "~res:/Gfx/UI/BattleScreenHUD/ammo_no");
    // The mark is taken out of the control tree, not just made invisible.
    EXPECT_EQ(empty->GetTypeMarker()->GetParent(), nullptr);
    EXPECT_EQ(Frame(Row(2)), UIShellItemControl::FRAME_SHELLS_LEFT);
    for (std::size_t kind = 0; kind < 3; ++kind)
    {
        // The name stands at the top, the counter at the bottom, so a long name never runs into the figure.
        const Pelma::Rect name = Row(kind)->GetNameText()->GetRect();
        const Pelma::Rect counter = Row(kind)->GetCountText()->GetParent()->GetRect();
        EXPECT_LE(name.y + name.dy, counter.y) << kind;
    }

    selector->OnCurrentAmmoChanged(AvatarGameLogic::NO_SHELL, false);
    // Only kinds 0 to 2 exist, so 7 is past the end of the row; like NO_SHELL it must leave the
    // count of 30 and the selected item alone.
    selector->OnCurrentAmmoChanged(7, true);
    EXPECT_EQ(selector->GetCurrentItem()->GetCount(), 30);
    EXPECT_TRUE(Row(0)->selected);
    RunFrames();
}

/// A Gimlet with its top gun, which fires clips of six.
class ClipSelector : public ShellSelector
{
public:
    ClipSelector()
        : ShellSelector("germany:Gimlet", true)
    {
    }
};

TEST_F(ClipSelector, APartlySpentClipWithAFullOneInStockIsReloadedFromTheCurrentKind)
{
    ASSERT_EQ(PlayerVehicle().gun->clip.count, 6);
    Load({{10, 2}, {3, 3}});
    EXPECT_EQ(selector->GetClipSize(), 6);
    // Offered because the clip holds 2 of 6 and the stock of 10 covers a full clip.
    EXPECT_TRUE(Row(0)->clipReloadOffered);
    EXPECT_EQ(Frame(Row(0)->GetHighlight()), UIShellItemControl::FRAME_CLIP_RELOAD_HIGHLIGHT);

    Tap(selector->GetCurrentItem());
    Advance(0.5f);
    // A tap on the kind already in use asks for a clip reload, not for a change of shell.
    Tap(Row(0));
    EXPECT_THAT(Sent(), HasSubstr(ChangeSetting(kReloadClip, 0)));
    EXPECT_FALSE(selector->IsExpanded());

    // Too few in stock for a whole clip, or an empty clip: only the ring of the current kind.
    Avatar().updateVehicleAmmo(ShellDescriptor(0), 5, 2, 0);
    // No frame has run since the report, so the report itself must withdraw the offer.
    EXPECT_FALSE(Row(0)->clipReloadOffered);
    EXPECT_EQ(Frame(Row(0)->GetHighlight()), UIShellItemControl::FRAME_SELECTED_HIGHLIGHT);
    Avatar().updateVehicleAmmo(ShellDescriptor(0), 10, 0, 0);
    EXPECT_FALSE(Row(0)->clipReloadOffered);
    RunFrames();
}
} // namespace
