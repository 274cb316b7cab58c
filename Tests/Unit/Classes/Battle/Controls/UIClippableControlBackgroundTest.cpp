#include "Classes/Battle/Controls/UIClippableControlBackground.h"

#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/UIGeometricData.h"
#include "Tests/Support/UI/UITest.h"

#include <optional>

using namespace Pelma;

namespace
{
/// Draws backgrounds one call each, so that the device's scissor after a draw is the clip that draw was made with.
class ClippableBackground : public Testing::UITest
{
protected:
    ClippableBackground()
    {
        RenderManager::Instance()->GetOptions()->SetOption(RenderOptions::SPRITE_BATCHING, false);
        background->SetSprite(FilePath("~res:/Gfx/UI/Icons/Gold"));
        background->clipRect = &owners;
        geometry.position = {300, 200};
        geometry.pivotPoint = {12, 12};
        geometry.size = {24, 24};
    }

    ~ClippableBackground() override
    {
        RenderManager::Instance()->GetOptions()->SetOption(RenderOptions::SPRITE_BATCHING, true);
    }

    /// The scissor of the one draw of the background, and how many calls reached the device.
    std::optional<PixelRect> DrawnClip(UIControlBackground& drawn)
    {
        RenderManager::Instance()->BeginFrame(false);
        drawn.Draw(geometry);
        const std::optional<PixelRect> scissor = Gpu::Instance()->GetScissor();
        calls = Gpu::Instance()->GetCounters().drawCalls;
        RenderManager::Instance()->EndFrame();
        return scissor;
    }

    static PixelRect Pixels(const Rect& rect) { return RenderSystem2D::Instance()->ToPixels(rect); }

    Rect owners{10, 5, 20, 8};
    RefPtr<UIClippableControlBackground> background = MakeRef<UIClippableControlBackground>();
    UIGeometricData geometry;
    int calls = 0;
};

TEST_F(ClippableBackground, DrawsOnlyWithinTheOwnersRectangleAsItIsAtEachDraw)
{
    // The rectangle is the control's own, from its top left corner: the pivot is taken off its place.
    EXPECT_EQ(DrawnClip(*background), Pixels(Rect(298, 193, 20, 8)));
    EXPECT_EQ(calls, 1);

    owners = {0, 0, 24, 24};
    EXPECT_EQ(DrawnClip(*background), Pixels(Rect(288, 188, 24, 24))) << "the whole control";

    owners.dx = 0;
    const std::optional<PixelRect> none = DrawnClip(*background);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->IsEmpty()) << "a rectangle of no width lets nothing through";

    background->clipRect = nullptr;
    EXPECT_EQ(DrawnClip(*background), std::nullopt) << "without a rectangle the sprite is drawn whole";
    EXPECT_EQ(calls, 1);
}

TEST_F(ClippableBackground, ACloneFollowsTheSameRectangle)
{
    const RefPtr<UIControlBackground> clone = background->Clone();
    ASSERT_NE(dynamic_cast<UIClippableControlBackground*>(clone.Get()), nullptr);
    owners = {4, 4, 6, 6};
    EXPECT_EQ(DrawnClip(*clone), Pixels(Rect(292, 192, 6, 6)));

    UIClippableControlBackground copy;
    copy.CopyDataFrom(background.Get());
    EXPECT_EQ(copy.clipRect, &owners);
    EXPECT_EQ(copy.GetSprite(), background->GetSprite());
}
} // namespace
