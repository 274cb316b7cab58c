/*
 * Opens the complete vehicle tree screen and checks switching nations, keeping the scroll position
 * and attaching the tutorial layer. SetUp walks the screen through its life cycle up to the point
 * where it is visible, and germany starts to build. SystemUpdate then advances the build of the
 * current nation one step at a time. Taps go to the nation buttons as events, and the results are
 * read from the tree controller, the nation controllers and the shared scroll view.
 */
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTechTreeController.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

using namespace Pelma;

namespace
{
/// The vehicle tree screen opened from the garage with a germany vehicle of level 5 selected.
class VoduvTreeScreenTest : public TechTreeTest
{
protected:
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        LocalizationSystem::Init();
        // Two columns: narrower than the view.
        WriteResource("UI/TechTree/usa_tree.yaml",
                      "voduv: {Tenderfoot: {position: [1, 1]}, Drover: {position: [2, 1]}}");
        Enter(kVeteran);
        // The order matters: the context comes before the resources, and nation and level are set
        // before the screen appears, as that is when they decide which tree opens and where it is
        // scrolled.
        screen->SetHangarContext(Context());
        screen->LoadResources();
        screen->SetPendingNationAndLevel(Nations::Germany, 5);
        screen->WillAppear();
        screen->DidAppear();
    }

    void TearDown() override
    {
        // A test that has already hidden the screen clears the flag, so that WillDisappear is not
        // run twice. Unloading follows in either case.
        if (shown)
        {
            screen->WillDisappear();
        }
        screen->UnloadResources();
    }

    UIControl* Button(const char* nation) const
    {
        return ControlBinder(screen.Get()).Get(Format("BottomControl/CheckboxContainer/%sButton", nation));
    }

    // Raises the button's event directly, so a tap works wherever the button lies and without a
    // frame in between.
    void Tap(const char* nation) const { Button(nation)->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE); }

    VoduvTechTreeController& Tree() const { return *screen->GetTreeController(); }
    UINationContentController& Nation(Nations::eNationId nation) const { return *Tree().GetNationController(nation); }

    /// The frames it takes until the nation's content is built, at most 100.
    int FramesUntilBuilt(Nations::eNationId nation) const
    {
        // Counts from the moment of the call, not from the start of the build: a nation that is
        // already two steps in needs two fewer, and a finished one returns 0.
        int frames = 0;
        while (!Nation(nation).IsLoaded() && frames < 100)
        {
            ++frames;
            screen->SystemUpdate(0);
        }
        return frames;
    }

    UIScrollView& View() const { return *ControlBinder(screen.Get()).Get<UIScrollView>("TreeScrollView"); }

    RenderServices render;
    UIControlSystem controls;
    // Declared for the screen's button sounds and kept alive longer than the screen, which is
    // declared below it.
    UISounds sounds; // silent: no sound system is loaded
    RefPtr<VoduvTreeScreen> screen = MakeRef<VoduvTreeScreen>();
    bool shown = true;
};

TEST_F(VoduvTreeScreenTest, ANationTappedWhileAnotherBuildsChangesNothing)
{
    ASSERT_EQ(Tree().GetCurrentNation(), Nations::Germany);
    EXPECT_TRUE(Button("germany")->GetSelected());

    // Two updates take germany through its start and its preparation, so the tap arrives in the
    // middle of a build with 11 of 13 steps to go.
    screen->SystemUpdate(0);
    screen->SystemUpdate(0);
    ASSERT_TRUE(Nation(Nations::Germany).IsLoading());
    Tap("ussr");
    EXPECT_EQ(Tree().GetCurrentNation(), Nations::Germany);
    // The button row has to agree with the tree: the refused tap must not leave the wrong nation
    // marked or two marked at once.
    EXPECT_FALSE(Button("ussr")->GetSelected());
    EXPECT_TRUE(Button("germany")->GetSelected());

    // The build goes on to its end, nine vehicles and four steps, and germany stays in view.
    EXPECT_EQ(FramesUntilBuilt(Nations::Germany), 9 + 4 - 2);
    auto* container = View().GetContainer();
    EXPECT_EQ(Nation(Nations::Germany).GetContent()->GetParent(), container);
    EXPECT_EQ(Nation(Nations::Germany).GetNodes().size(), 9u);
    // The refused tap is dropped, not queued; otherwise ussr would start to build as soon as
    // germany was done.
    EXPECT_FALSE(Nation(Nations::USSR).IsLoaded());
    EXPECT_FALSE(Nation(Nations::USSR).IsLoading());

    // Once it is built, the same tap switches.
    Tap("ussr");
    EXPECT_EQ(Tree().GetCurrentNation(), Nations::USSR);
    EXPECT_TRUE(Button("ussr")->GetSelected());
    EXPECT_FALSE(Button("germany")->GetSelected());
    // The former nation's content leaves the scroll view but still exists in its controller, so
    // its tree can be shown again.
    EXPECT_EQ(Nation(Nations::Germany).GetContent()->GetParent(), nullptr);
    // ussr needs all 13 steps, which shows that nothing of it was built in advance.
    EXPECT_EQ(FramesUntilBuilt(Nations::USSR), 9 + 4);
}

TEST_F(VoduvTreeScreenTest, TheTreeKeepsItsScrollAcrossNationsAndANarrowOneStandsAtItsStart)
{
    FramesUntilBuilt(Nations::Germany);
    // Level 5 asks for four grid steps of 200; germany is not that much wider than its view.
    const float room = View().GetContainer()->GetSize().x - View().GetSize().x;
    // Level 5 would scroll by 4 * 200 = 800 points. As there is less room than that, the position
    // stops at the far end; it is negative because the content moves to the left.
    ASSERT_GT(room, 0);
    ASSERT_LT(room, 4 * 200);
    EXPECT_EQ(View().GetHorizontalScrollPosition(), -room);

    Tap("usa");
    FramesUntilBuilt(Nations::USA);
    // A tree narrower than the view has no room to scroll, so the offset of germany must not be
    // carried into it.
    ASSERT_LT(Nation(Nations::USA).GetContent()->GetSize().x, View().GetSize().x);
    EXPECT_EQ(View().GetHorizontalScrollPosition(), 0);

    Tap("germany");
    // The offset is shared between nations: the 0 of the narrow tree has replaced germany's own,
    // although germany could scroll.
    EXPECT_EQ(View().GetHorizontalScrollPosition(), 0) << "the offset remembered from the narrow tree";
}

TEST_F(VoduvTreeScreenTest, TheTutorialLayerStandsOverTheTreeOnlyWhileTheScreenShows)
{
    // The tutorial provides the layer and the screen only borrows it, so the pointer stays usable
    // after the screen has let go.
    const UIControl* layer = Context()->GetHangarTutorial()->GetUILayer();
    EXPECT_EQ(layer->GetParent(), nullptr) << "not before the tree is built";
    FramesUntilBuilt(Nations::Germany);
    EXPECT_EQ(layer->GetParent(), screen->GetContent());

    screen->WillDisappear();
    // Tells TearDown that the screen has already been hidden.
    shown = false;
    EXPECT_EQ(layer->GetParent(), nullptr);
}
} // namespace
