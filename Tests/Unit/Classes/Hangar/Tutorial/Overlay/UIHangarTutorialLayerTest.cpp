#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"

#include "Classes/Hangar/Tutorial/Overlay/UITutorialTapHookControl.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace
{
class UIHangarTutorialLayerTest : public GarageWidgetTest
{
protected:
    void SetUp() override
    {
        GarageWidgetTest::SetUp();
        layer = Hub().GetHangarContext()->GetHangarTutorial()->GetUILayer();
        root->AddControl(layer);
        hook = layer->GetTapHook();
    }

    /// A touch that begins and ends at one point, as the engine offers it to the hook: true when it was swallowed.
    bool Tap(const Vector2& point)
    {
        UIEvent event;
        event.id = 1;
        event.point = point;
        event.phase = UIEvent::PHASE_BEGAN;
        const bool took = hook->SystemProcessInput(&event);
        event.phase = UIEvent::PHASE_ENDED;
        hook->SystemProcessInput(&event);
        return took;
    }

    UIControl* Button(const Rect& rect)
    {
        const auto button = MakeRef<UIControl>(rect);
        root->AddControl(button.Get());
        return button.Get();
    }

    UIHangarTutorialLayer* layer = nullptr;
    UITutorialTapHookControl* hook = nullptr;
};
} // namespace

TEST_F(UIHangarTutorialLayerTest, ALockedLayerLetsThroughOnlyTouchesThatBeginOnTheLockedControl)
{
    int refused = 0;
    hook->AddEvent(UITutorialTapHookControl::EVENT_REFUSED, Message(layer, [&refused] { ++refused; }));
    layer->AddLockControl(Button({100, 100, 200, 100}));
    EXPECT_FALSE(Tap({150, 150})) << "on the control";
    EXPECT_FALSE(Tap({299.5f, 199.5f})) << "its last point";
    EXPECT_TRUE(Tap({300, 150})) << "just beyond its right edge";
    EXPECT_EQ(refused, 1);

    layer->UnlockInterface();
    EXPECT_EQ(hook->GetParent(), nullptr);
    EXPECT_THAT(hook->GetInputAreas(), ElementsAre(hook->GetRect(true)));
}

TEST_F(UIHangarTutorialLayerTest, TheExtraAreasAreReplacedInPlaceAndAnEmptyOneIsNoArea)
{
    hook->Lock();
    hook->SetMenuInputArea({0, 0, 50, 50});
    hook->AddControlInputArea({200, 200, 10, 10});
    hook->SetMenuInputArea({});
    hook->SetMenuInputArea({0, 0, 60, 60});
    hook->SetTankRotationArea({0, 400, 1024, 200});
    EXPECT_THAT(hook->GetInputAreas(),
                ElementsAre(Rect(200, 200, 10, 10), Rect(0, 0, 60, 60), Rect(0, 400, 1024, 200)));
    hook->ClearControlInputAreas();
    EXPECT_THAT(hook->GetInputAreas(), ElementsAre(Rect(0, 0, 60, 60), Rect(0, 400, 1024, 200)));
    hook->Unlock();
    hook->Lock();
    hook->ClearControlInputAreas();
    EXPECT_THAT(hook->GetInputAreas(), ElementsAre(Rect(0, 400, 1024, 200))) << "the band outlives an unlock";
}

TEST_F(UIHangarTutorialLayerTest, WaitingForATapSwallowsEverythingAndReportsOnlyATapThatEndsOnIt)
{
    int taps = 0;
    hook->AddEvent(UITutorialTapHookControl::EVENT_TAP, Message(layer, [&taps] { ++taps; }));
    layer->WaitTap(false);
    UIEvent outside;
    outside.phase = UIEvent::PHASE_ENDED;
    outside.point = {2000, 2000};
    EXPECT_TRUE(hook->SystemProcessInput(&outside));
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(Tap({500, 500}));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(hook->IsWaitingForTap());
}

TEST_F(UIHangarTutorialLayerTest, TheSecondRefusedTapDarkensTheScreenEvenAfterTheClipHasMoved)
{
    UIControl* allowed = Button({100, 100, 200, 100});
    layer->SetClipRect({0, 0, 1024, 768});
    layer->HighlightRect({100, 100, 200, 100}, true, allowed);
    layer->AddLockControl(allowed);
    // As in the garage: its menu button and the band that turns the vehicle take touches besides the lesson's control.
    const Rect menuButton(0, 0, 60, 60), band(0, 400, 1024, 200);
    hook->SetMenuButtonInputArea(menuButton);
    hook->SetTankRotationArea(band);
    // The side menu slides and the clip follows it, while no shadow is shown yet.
    layer->SetClipRect({0, 0, 900, 768});
    EXPECT_FALSE(layer->IsShadowShown());

    EXPECT_TRUE(Tap({600, 300}));
    EXPECT_FALSE(layer->IsShadowShown()) << "the first refusal only blinks";
    EXPECT_THAT(hook->GetInputAreas(), IsSupersetOf({menuButton, band}));
    EXPECT_TRUE(Tap({600, 300}));
    ASSERT_TRUE(layer->IsShadowShown());
    EXPECT_THAT(hook->GetInputAreas(), ElementsAre(Rect(100, 100, 200, 100))) << "the second leaves only the lesson's";
    EXPECT_TRUE(layer->IsAnimating()) << "it fades in";
    EXPECT_THAT(layer->GetShadowRects(), ElementsAre(Rect(0, 0, 1024, 100), Rect(0, 100, 100, 100),
                                                     Rect(300, 100, 724, 100), Rect(0, 200, 1024, 568)));

    const int rebuilds = layer->GetShadowRebuildCount();
    layer->ShowShadow();
    layer->SetClipRect({0, 0, 900, 768});
    EXPECT_EQ(layer->GetShadowRebuildCount(), rebuilds) << "nothing changed";
    layer->ClearLayer();
    EXPECT_THAT(layer->GetShadowRects(), IsEmpty());
    EXPECT_EQ(layer->GetShadowAlpha(), 0);
}

TEST_F(UIHangarTutorialLayerTest, ALockAwayFromTheGarageDropsTheBandThatALockOnTheGarageLeft)
{
    // A lesson locked the garage, whose band turns the vehicle, and went on to another screen.
    hook->SetTankRotationArea({0, 150, 1024, 618});
    layer->UnlockInterface();

    UIControl* allowed = Button({100, 300, 200, 100});
    layer->AddLockControl(allowed);
    EXPECT_THAT(hook->GetInputAreas(), ElementsAre(Rect(100, 300, 200, 100)));
    allowed->SetPosition({120, 300});
    layer->Update(0);
    EXPECT_THAT(hook->GetInputAreas(), ElementsAre(Rect(120, 300, 200, 100))) << "when the control moves too";
}

TEST_F(UIHangarTutorialLayerTest, ADialogTakesTheSideWithTheMostRoomMeasuredFromTheHighlightsEdges)
{
    // A highlight turns about its centre; the room beside it is measured from its edges all the same. Here there is
    // 68 below it and none above.
    UIControl* frame = layer->HighlightRect({100, 100, 600, 500}, true, nullptr);
    const auto dialog = MakeRef<UIControl>(Rect(0, 0, 300, 100));
    layer->ShowCustomDialog(dialog.Get(), frame, {});
    const Rect placed = dialog->GetRect(true);
    EXPECT_EQ(placed.y, 600) << "below the highlight";
    EXPECT_EQ(placed.x + placed.dx / 2, 400) << "and centred under it";
}

TEST_F(UIHangarTutorialLayerTest, ACardOnTheShadowKeepsAMarginFromTheEdgeWhileABubbleMayLendItsOwnToIt)
{
    UIControl* corner = layer->HighlightRect({0, 300, 40, 40}, true, nullptr);
    const UIHangarTutorialLayer::DialogSettings below{.withShadow = false, .sides = UIHangarTutorialLayer::SIDE_BELOW};
    for (const bool withShadow : {true, false})
    {
        SCOPED_TRACE(withShadow ? "on the shadow" : "in a bubble");
        auto settings = below;
        settings.withShadow = withShadow;
        const auto dialog = MakeRef<UIControl>(Rect(0, 0, 300, 100));
        layer->ShowCustomDialog(dialog.Get(), corner, settings);
        EXPECT_EQ(dialog->GetRect(true).x, withShadow ? 16 : -20);
        EXPECT_EQ(dialog->GetRect(true).y, 340);
    }
}

TEST_F(UIHangarTutorialLayerTest, TextOnTheShadowStandsClearOfItsAnchorWhenTheLayerLiesBelowAHeader)
{
    // As on the vehicle tree: the layer is a full screen's size, but it lies in the content below a 64 high header,
    // so its lower part runs off the screen. Rectangles here are the screen's.
    const auto content = MakeRef<UIControl>(Rect(0, 64, 1024, 704));
    root->AddControl(content.Get());
    content->AddControl(layer);
    struct Case
    {
        const char* what;
        Rect anchor;
        int sides;
        Rect placed;
    };
    const Case cases[] = {
        {"above the nation bar at the bottom",
         {196, 700, 632, 56},
         UIHangarTutorialLayer::SIDE_ANY,
         {362, 600, 300, 100}},
        {"beside a corner, a margin above the screen's bottom",
         {0, 700, 100, 60},
         UIHangarTutorialLayer::SIDE_RIGHT,
         {100, 652, 300, 100}},
        {"below the header, a margin clear of it",
         {800, 70, 100, 30},
         UIHangarTutorialLayer::SIDE_LEFT,
         {500, 80, 300, 100}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        UIControl* anchor = Button(each.anchor);
        const auto dialog = MakeRef<UIControl>(Rect(0, 0, 300, 100));
        UIHangarTutorialLayer::DialogSettings settings;
        settings.withShadow = true;
        settings.sides = each.sides;
        layer->ShowCustomDialog(dialog.Get(), anchor, settings);
        EXPECT_EQ(dialog->GetRect(true), each.placed);
        layer->ClearLayer();
    }
}

TEST_F(UIHangarTutorialLayerTest, TheClipIsTheScreensRectangleWhenTheLayerLiesBelowAHeader)
{
    const auto content = MakeRef<UIControl>(Rect(0, 64, 1024, 704));
    root->AddControl(content.Get());
    content->AddControl(layer);
    // The vehicle tree's scroll view, and a node at its top that is lit through the shadow.
    const Rect view(0, 148, 1024, 400), node(48, 172, 168, 92);
    layer->SetClipRect(view);
    layer->HighlightRect(node, true, nullptr);
    layer->ShowShadow();
    for (const Rect& shaded : layer->GetShadowRects())
    {
        const Rect overlap = shaded.Intersection(node);
        EXPECT_TRUE(overlap.dx <= 0 || overlap.dy <= 0) << "the node is shaded at y " << shaded.y;
    }
}

TEST_F(UIHangarTutorialLayerTest, ABubbleNarrowedToFitBesideItsAnchorKeepsTheMarginFromTheScreensEdge)
{
    // As the third battle's hint beside the garage's Battle button, where the room on either side is short of a
    // bubble's width.
    const float margin = 16;
    for (const int sides : {UIHangarTutorialLayer::SIDE_LEFT, UIHangarTutorialLayer::SIDE_RIGHT})
    {
        SCOPED_TRACE(sides);
        const float screen = root->GetSize().x;
        UIControl* anchor = Button({screen / 2 - 120, 80, 240, 64});
        UIHangarTutorialLayer::DialogSettings settings;
        settings.sides = sides;
        layer->ShowDialog(L"One more battle brings the experience for the new vehicle.", anchor, settings);
        Advance(2);
        const Rect bubble = layer->GetDialog()->GetRect(true);
        if (sides == UIHangarTutorialLayer::SIDE_LEFT)
        {
            EXPECT_FLOAT_EQ(bubble.x, margin);
            EXPECT_FLOAT_EQ(bubble.GetRight(), anchor->GetRect(true).x);
        }
        else
        {
            EXPECT_FLOAT_EQ(bubble.x, anchor->GetRect(true).GetRight());
            EXPECT_FLOAT_EQ(bubble.GetRight(), screen - margin);
        }
        layer->ClearLayer();
    }
}

TEST_F(UIHangarTutorialLayerTest, LockingOnAnIconInAShortListScrollsItsWholeItemIntoViewWithItsPrice)
{
    // As the consumables' grid on a phone: the lesson locks on an item's icon, and the price stands below it.
    const auto view = MakeRef<UIScrollView>(Rect(400, 140, 500, 390));
    root->AddControl(view.Get());
    const auto item = MakeRef<UIControl>(Rect(0, 450, 96, 120));
    const auto icon = MakeRef<UIControl>(Rect(8, 8, 80, 80));
    item->AddControl(icon.Get());
    view->GetContainer()->SetSize({500, 570});
    view->GetContainer()->AddControl(item.Get());
    view->RecalculateContentSize();

    layer->AddLockControl(icon.Get());
    const Rect shown = view->GetRect(true);
    const Rect whole = item->GetRect(true);
    EXPECT_GE(whole.y, shown.y);
    EXPECT_FLOAT_EQ(whole.GetBottom(), shown.GetBottom()) << "no further than the item needs";
    layer->UnlockInterface();

    // In a group taller than the view, the icon alone comes into view.
    item->SetSize({96, 500});
    icon->SetPosition({8, 400});
    view->SetScrollPosition({0, 0});
    layer->AddLockControl(icon.Get());
    EXPECT_FLOAT_EQ(icon->GetRect(true).GetBottom(), shown.GetBottom());
    layer->UnlockInterface();
}

TEST_F(UIHangarTutorialLayerTest, ABubbleThatOverhangsTheScreensEdgeDrawsItsPlateWithinTheMarginAndItsTailUpToItsAnchor)
{
    // The dialog stands as far beyond the edge as it may, 20, while the plate drawn in it keeps the interface's margin,
    // and the tail stands on the plate's edge, on the anchor's centre line where the plate reaches it, its point on the
    // anchor's edge: a tail that lay on the anchor would be lost in a button of the bubble's colour. As the first
    // vehicle of a tree at the left edge, a buy button at the right one, and a button beside the screen's top and
    // bottom edges.
    const float margin = 16;
    const Vector2 screen = root->GetSize();
    struct Case
    {
        const char* what;
        Rect anchor;
        int side;
        const char* tail;
    };
    for (const Case& c :
         {Case{"below, at the left edge", {48, 160, 168, 100}, UIHangarTutorialLayer::SIDE_BELOW, "topTail"},
          Case{"above, at the right edge",
               {screen.x - 340, screen.y - 72, 328, 56},
               UIHangarTutorialLayer::SIDE_ABOVE,
               "bottomTail"},
          Case{"beside, at the top edge", {40, 0, 64, 44}, UIHangarTutorialLayer::SIDE_RIGHT, "leftTail"},
          Case{"beside, at the bottom edge",
               {screen.x - 104, screen.y - 44, 64, 44},
               UIHangarTutorialLayer::SIDE_LEFT,
               "rightTail"}})
    {
        SCOPED_TRACE(c.what);
        UIControl* anchor = Button(c.anchor);
        UIHangarTutorialLayer::DialogSettings settings;
        settings.sides = c.side;
        layer->ShowDialog(L"Every tree begins with a vehicle you can buy at once. Choose it.", anchor, settings);
        Advance(2);
        UIControl* dialog = layer->GetDialog();
        const Rect placed = dialog->GetRect(true);
        const bool beside = c.side == UIHangarTutorialLayer::SIDE_RIGHT || c.side == UIHangarTutorialLayer::SIDE_LEFT;
        EXPECT_FLOAT_EQ(beside ? std::min(placed.y, screen.y - placed.GetBottom())
                               : std::min(placed.x, screen.x - placed.GetRight()),
                        -20)
            << "the dialog overhangs the edge by the bubble's own margin";

        const Rect plate = dialog->FindByPath("content/bg")->GetRect(true);
        EXPECT_GE(plate.x, margin);
        EXPECT_GE(plate.y, margin);
        EXPECT_LE(plate.GetRight(), screen.x - margin);
        EXPECT_LE(plate.GetBottom(), screen.y - margin);
        EXPECT_GT(plate.dx, 300) << "the text keeps its width";

        const UIControl* tail = dialog->FindByName(c.tail, false);
        ASSERT_TRUE(tail && tail->GetVisible());
        const Rect point = tail->GetRect(true);
        if (beside)
        {
            EXPECT_GE(point.y, plate.y);
            EXPECT_LE(point.GetBottom(), plate.GetBottom());
            EXPECT_FLOAT_EQ(c.side == UIHangarTutorialLayer::SIDE_RIGHT ? point.GetRight() : point.x,
                            c.side == UIHangarTutorialLayer::SIDE_RIGHT ? plate.x : plate.GetRight())
                << "the tail stands on the plate's edge";
        }
        else
        {
            EXPECT_FLOAT_EQ(point.x + point.dx / 2, c.anchor.x + c.anchor.dx / 2) << "on the anchor's centre line";
            EXPECT_FLOAT_EQ(c.side == UIHangarTutorialLayer::SIDE_BELOW ? point.GetBottom() : point.y,
                            c.side == UIHangarTutorialLayer::SIDE_BELOW ? plate.y : plate.GetBottom())
                << "the tail stands on the plate's edge";
        }
        const Rect target = anchor->GetRect(true);
        const Rect overlap = point.Intersection(target);
        EXPECT_TRUE(overlap.dx <= 0 || overlap.dy <= 0) << "the tail lies beside the anchor, not on it";
        const float tip = c.side == UIHangarTutorialLayer::SIDE_RIGHT   ? point.x
                          : c.side == UIHangarTutorialLayer::SIDE_LEFT  ? point.GetRight()
                          : c.side == UIHangarTutorialLayer::SIDE_BELOW ? point.y
                                                                        : point.GetBottom();
        const float edge = c.side == UIHangarTutorialLayer::SIDE_RIGHT   ? target.GetRight()
                           : c.side == UIHangarTutorialLayer::SIDE_LEFT  ? target.x
                           : c.side == UIHangarTutorialLayer::SIDE_BELOW ? target.GetBottom()
                                                                         : target.y;
        EXPECT_FLOAT_EQ(tip, edge) << "its point meets the anchor's edge";
        layer->ClearLayer();
    }
}
