/*
 * Builds one nation's vehicle tree from test data and checks its pacing, layout, arrows, node
 * contents and reaction to account changes. A test enters an account, arranges its money or
 * experience and then calls Build, which drives the controller frame by frame until it reports
 * itself loaded. The controller fills a content control with copies of a prototype node and sizes
 * it inside a scroll view. Later changes reach the nodes through the controller's invalidate
 * calls: state bits follow at once, drawing at the next scheduler tick.
 */
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Unit/Classes/Hangar/TechTree/TechTreeTest.h"

using namespace Pelma;
using namespace TreeNodeState;

namespace
{
/// A nation's tree built as the vehicle tree screen builds it, in a view of 1024 x 552, with the shipped node.
class NationContentTest : public TechTreeTest
{
protected:
    static constexpr Vector2 kView{1024, 552};

    void SetUp() override
    {
        // Screen size, fonts and texts are set up before the package is loaded, since its nodes
        // hold text controls.
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        LocalizationSystem::Init();
        const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(FilePath(VoduvTreeScreen::NODE_PACKAGE));
        ASSERT_NE(package, nullptr);
        // The fixture's own reference keeps the prototype alive after the package, a local of this
        // function, is gone. A failed assertion here also keeps the test body from running.
        prototype = RefPtr<UIVehicleTechTreeNode>(package->GetControl<UIVehicleTechTreeNode>("VehicleTechTreeNode"));
        ASSERT_NE(prototype, nullptr);
    }

    // Enter has to come first, because the controller is given the account's context. Account data
    // arranged before this call is what the nodes first show.
    void Build(Nations::eNationId nation)
    {
        content = MakeRef<UIVoduvTreeContent>();
        // The controller gets plain pointers to the content, button, prototype, arrows and view.
        // The fixture declares it after them, so it is destroyed before they are.
        controller = std::make_unique<UINationContentController>(nation, content.Get(), button.Get(), prototype.Get(),
                                                                 arrows.Get(), view.Get(), Context());
        // Both messages are attached before the build begins, and each notes the number of the
        // frame in which it arrives.
        controller->SetLoadingStartedMessage({[this](BaseObject*, void*, void*) { started.push_back(frames); }});
        controller->SetLoadingFinishedMessage({[this](BaseObject*, void*, void*) { finished.push_back(frames); }});
        controller->ShowNationContent();
        // The limit of 100 turns a build that never ends into failed expectations instead of a
        // hanging test.
        while (!controller->IsLoaded() && frames < 100)
        {
            // Counted before the update, so the first step reports frame 1 and the last one equals
            // the total.
            ++frames;
            controller->Update(0);
        }
        Advance(0.1f); // the deferred refresh
    }

    // An unknown vehicle fails the test but still yields a usable node, the prototype, so the
    // following checks do not run into a null pointer.
    UIVehicleTechTreeNode& Node(const std::string& vehicle) const
    {
        UIVehicleTechTreeNode* node = controller->GetNode(VehicleNamed(vehicle));
        EXPECT_NE(node, nullptr) << vehicle;
        return node ? *node : *prototype;
    }

    static bool Shows(UIControl& node, std::string_view child) { return ControlBinder(&node).Get(child)->GetVisible(); }
    static std::wstring Text(UIControl& node, std::string_view child)
    {
        return ControlBinder(&node).Get<UIStaticText>(child)->GetText();
    }
    // The frame of the child's background sprite; icons and node backgrounds switch their look by
    // it.
    static int Frame(UIControl& node, std::string_view child)
    {
        return ControlBinder(&node).Get(child)->GetBackground()->GetFrame();
    }
    // Icons are dimmed through the alpha of their background colour.
    static float Alpha(UIControl& node, std::string_view child)
    {
        return ControlBinder(&node).Get(child)->GetBackground()->GetColor().a;
    }

    RenderServices render;
    UIControlSystem controls;
    RefPtr<UIVehicleTechTreeNode> prototype;
    RefPtr<UIControl> button = MakeRef<UIControl>();
    RefPtr<TechTreeArrowManager> arrows = MakeRef<TechTreeArrowManager>();
    RefPtr<UIScrollView> view = MakeRef<UIScrollView>(Rect({}, kView));
    RefPtr<UIVoduvTreeContent> content;
    std::unique_ptr<UINationContentController> controller;
    int frames = 0;
    std::vector<int> started;
    std::vector<int> finished;
};

TEST_F(NationContentTest, ANationIsBuiltOneStepAFrameBehindTheBusyOverlay)
{
    Enter(kVeteran);
    Build(Nations::Germany);
    // Nine vehicles of the ten entries (one name is unknown): start, prepare, nine vehicles, link, complete.
    EXPECT_EQ(frames, 9 + 4);
    // The overlay's start and finish are each reported once, in the first and in the last of the
    // 13 frames.
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_EQ(finished, std::vector<int>{13});
    // The names are numbered from 1 without a gap, so the unknown entry uses up no number.
    for (int i = 1; i <= 9; ++i)
    {
        EXPECT_NE(content->FindByName(Format("tank_%d", i), false), nullptr) << i;
    }
    EXPECT_EQ(controller->GetNodes().size(), 9u);

    const ControlBinder ui(content.Get());
    // With no premium band to show, the info node is hidden and the background shrinks to nothing.
    EXPECT_FALSE(ui.Get("PremiumInfoNode")->GetVisible());
    EXPECT_EQ(ui.Get("PremiumBackground")->GetSize(), Vector2(0, 0));
    EXPECT_TRUE(button->GetSelected());

    // Grid start (50, 60), step (200, 100): the Crucible stands in column 6, row 2.
    EXPECT_EQ(Node("Crucible").GetPosition(), Vector2(1050, 160));
    // The position comes from 50 + 5 * 200 = 1050 and 60 + 1 * 100 = 160, columns and rows
    // counting from 1. The content ends 50 points to the right of the node in the last column.
    const float width = 1050 + prototype->GetSize().x + 50;
    EXPECT_EQ(content->GetSize().x, width);
    EXPECT_EQ(view->GetContainer()->GetSize(), Vector2(width, kView.y)) << "never shorter than the view";
}

TEST_F(NationContentTest, ArrowsIntoAVehicleWithTwoParentsEndOffItsCentreTowardsEachParent)
{
    Enter(kVeteran);
    Build(Nations::Germany);
    const UIVehicleTechTreeNode& anvil = Node("Anvil");
    const Vector2 centre = anvil.GetPosition() + anvil.GetSize() / 2.0f;
    std::vector<float> ends;
    // An arrow belongs to the vehicle it starts from, so both arrows into the Anvil are reached
    // through its parents.
    for (const char* parent : {"Sledge", "Auger"})
    {
        const UITechTreeArrowObject* arrow = Node(parent).GetArrow();
        ASSERT_NE(arrow, nullptr) << parent;
        for (const auto& [background, geometry] : arrow->GetPieces())
        {
            // Picks the pieces that sit on the Anvil's left edge and, by their pivot, reach
            // leftwards from it: the ends of the arrows. Their height is kept relative to the
            // node's centre.
            if (geometry.position.x == anvil.GetPosition().x && geometry.pivotPoint.x > 0)
            {
                ends.push_back(geometry.position.y - centre.y);
            }
        }
    }
    // The Sledge stands above (row 1), the Auger below (row 3).
    EXPECT_EQ(ends, (std::vector<float>{-15, 15}));
    // The values above follow the order of the parents: 15 points up for the Sledge, 15 down for
    // the Auger. Without the offset both arrows would end in the same spot.
    EXPECT_EQ(Node("Anvil").GetArrow()->GetFillType(), UITechTreeArrowObject::FILL_RESEARCHED);
    EXPECT_EQ(Node("Gimlet").GetArrow()->GetFillType(), UITechTreeArrowObject::FILL_NOT_RESEARCHED);
}

TEST_F(NationContentTest, NodesShowTheirStateAndTheirCostOrPrice)
{
    Enter(kVeteran);
    // 26,900 on the Bustard and nothing free falls just short of the 27.0K that the Lammergeier
    // shows, so that node is next in line but still locked.
    Arrange(R"({"command": "player", "free_xp": 0, "vehicle_xp": {"Bustard": 26900}})");
    Build(Nations::USSR);

    UIVehicleTechTreeNode& next = Node("Lammergeier");
    // The mask leaves out the other state bits and also proves that UNLOCKED is not set.
    EXPECT_EQ(next.GetNodeState() & (LOCKED | NEXT_TO_UNLOCK | UNLOCKED), LOCKED | NEXT_TO_UNLOCK);
    EXPECT_EQ(Text(next, "Price/Value"), L"27.0K");
    EXPECT_EQ(Frame(next, "Price/Currency"), 3) << "experience";
    EXPECT_EQ(Alpha(next, "Price/Currency"), 1.0f);
    EXPECT_EQ(Frame(next, "Background"), 1);
    EXPECT_FALSE(Shows(next, "Experience"));
    EXPECT_FALSE(Shows(next, "Discount"));

    UIVehicleTechTreeNode& locked = Node("Shrike");
    // A vehicle further down the tree is locked without being next. Its icons are drawn at half
    // strength, and its name and background change too.
    EXPECT_EQ(locked.GetNodeState() & (LOCKED | NEXT_TO_UNLOCK), LOCKED);
    EXPECT_EQ(Alpha(locked, "LevelIcon"), 0.5f);
    EXPECT_EQ(Alpha(locked, "ClassIcon"), 0.5f);
    EXPECT_EQ(ControlBinder(&locked).Get<UIStaticText>("Name")->GetTextColor(), UIItemTreeNode::UnavalableTextColor);
    EXPECT_EQ(Frame(locked, "Background"), 0);

    UIVehicleTechTreeNode& owned = Node("Bustard");
    // An owned vehicle shows its collected experience where the others show a price; 26,900 is
    // written as 26.9K.
    EXPECT_TRUE(Shows(owned, "CheckMark"));
    EXPECT_FALSE(Shows(owned, "Price"));
    EXPECT_TRUE(Shows(owned, "Experience"));
    EXPECT_EQ(Text(owned, "Experience/Value"), L"26.9K");
    EXPECT_EQ(Frame(owned, "Background"), 2);

    UIVehicleTechTreeNode& premium = Node("Firebird");
    // Premium vehicles have a number sequence of their own, apart from the tank_ names.
    EXPECT_EQ(premium.GetName(), "premTank_1");
    EXPECT_EQ(Frame(premium, "Background"), 4) << "premium and owned";
    EXPECT_TRUE(Shows(premium, "EliteIcon"));
    EXPECT_EQ(Frame(premium, "EliteIcon"), 5);

    // The premium band runs from above the content to the middle of the gap below the first row.
    const ControlBinder ui(content.Get());
    EXPECT_TRUE(ui.Get("PremiumInfoNode")->GetVisible());
    EXPECT_EQ(ui.Get("PremiumInfoNode")->GetPosition(), Vector2(50, 60));
    // The band's lower edge depends on the node's height. At a height of 80, say, row 1 would end
    // at 140 and row 2 start at 160, and 60 + 100 - (100 - 80) / 2 = 150 lies midway.
    const float nodeHeight = prototype->GetSize().y;
    // One view's width is added on either side of the content and one view's height above it.
    EXPECT_EQ(ui.Get("PremiumBackground")->GetRect(), Rect(-kView.x, -kView.y, 2 * kView.x + content->GetSize().x,
                                                           kView.y + 60 + 100 - (100 - nodeHeight) / 2));
}

TEST_F(NationContentTest, MoneyAndPurchasesChangeOnlyTheirBitsAndRedrawOnce)
{
    Enter(kVeteran);
    Arrange(R"({"command": "player", "credits": 0})");
    Build(Nations::Germany);
    UIVehicleTechTreeNode& crucible = Node("Crucible");
    EXPECT_EQ(crucible.GetNodeState() & ENOUGH_MONEY, 0u);

    Arrange(R"({"command": "player", "credits": 100000000})");
    // The nodes keep their old bits until this call, which then updates the whole tree without
    // waiting for a tick.
    controller->InvalidateMoney();
    EXPECT_NE(crucible.GetNodeState() & ENOUGH_MONEY, 0u);
    EXPECT_NE(Node("Gimlet").GetNodeState() & ENOUGH_MONEY, 0u) << "researched or not";

    // Sold: the check mark goes at the next scheduler tick, and nothing else of the state changes.
    const uint32_t before = Node("Anvil").GetNodeState();
    Arrange(R"({"command": "vehicle", "name": "Anvil", "remove": true})");
    controller->InvalidateInventory({VehicleNamed("Anvil")});
    // Comparing the whole state, not just one bit, shows that the sale clears IN_INVENTORY and
    // leaves the rest as it was.
    EXPECT_EQ(Node("Anvil").GetNodeState(), before & ~IN_INVENTORY);
    // The drawing lags behind the state here: the mark stays until the scheduler has run.
    EXPECT_TRUE(Shows(Node("Anvil"), "CheckMark"));
    Advance(0.1f);
    EXPECT_FALSE(Shows(Node("Anvil"), "CheckMark"));
}
} // namespace
