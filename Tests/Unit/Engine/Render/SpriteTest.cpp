/*
 * Checks how sprites are loaded and shared, how their art follows the screen's density, and how
 * far the 2D renderer can join draws without spoiling their order. The loading tests read the list
 * of reported problems or the sprite itself. Each batching test runs a whole frame between
 * BeginFrame and EndFrame and then reads the draw call counter, so the expected numbers follow
 * from the rectangles' spacing and the order of the draws in the loop.
 */
#include "Engine/Render/2D/Sprite.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
using SpriteTest = Testing::UITest;

TEST_F(SpriteTest, OneSpriteIsSharedAndAMissingOneIsReportedOnce)
{
    const RefPtr<Sprite> gold = Sprite::Create("~res:/Gfx/UI/Icons/Gold");
    ASSERT_TRUE(gold);
    // The extension makes no difference to which sprite is meant. Pointers are compared, so both
    // paths must lead to one object, not to two equal ones.
    EXPECT_EQ(Sprite::Create("~res:/Gfx/UI/Icons/Gold.psd"), gold);

    // Asking whether a sprite exists and creating one from an empty path report nothing, and the
    // second path to Nowhere adds nothing to the first: the list below must hold exactly one
    // entry.
    EXPECT_FALSE(Sprite::Exists("~res:/Gfx/UI/Probed"));
    EXPECT_FALSE(Sprite::Create(""));
    EXPECT_FALSE(Sprite::Create("~res:/Gfx/UI/Nowhere"));
    EXPECT_FALSE(Sprite::Create("~res:/Gfx/UI/Nowhere.txt"));
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("UI/Nowhere")));
}

TEST_F(SpriteTest, ADenseWideDeviceGetsFinerArtAndAWiderVirtualScreen)
{
    VirtualCoordinatesSystem& coordinates = *VirtualCoordinatesSystem::Instance();
    // Twice 1280 x 768, so the virtual screen is 1280 wide. The sprite keeps its 24 units, while
    // its frame covers 48 pixels of the finer art: two for each unit.
    coordinates.SetPhysicalScreenSize(2560, 1536);
    EXPECT_EQ(coordinates.GetVirtualScreenSize(), (Size2i{1280, 768}));

    const RefPtr<Sprite> gold = Sprite::Create("~res:/Gfx/UI/Icons/Gold");
    EXPECT_EQ(gold->GetSize(), Vector2(24, 24));
    EXPECT_EQ(gold->GetFrameArea(0).dx, 48);

    // With fixed proportions the origin moves 128 units in from the left edge, so the full screen
    // begins at -128 and is still 1280 wide.
    coordinates.SetProportionsIsFixed(true);
    EXPECT_EQ(coordinates.GetFullScreenVirtualRect(), Rect(-128, 0, 1280, 768));
}

TEST_F(SpriteTest, UntrustedBytesGiveNullUnlessTheyAreAWholePictureOfASaneSize)
{
    const auto decode = [](std::string_view bytes) {
        return Sprite::CreateFromSourceData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    };
    // The picture goes through a file to get real encoded bytes. They must decode whole first, or
    // the refusals below would prove nothing.
    ASSERT_TRUE(Image::Create(30, 20)->Save("~doc:/picture.png"));
    const std::string png = *FileSystem::ReadFile("~doc:/picture.png");
    ASSERT_TRUE(decode(png));
    EXPECT_EQ(decode(png)->GetSize(), Vector2(30, 20));

    // A PNG has 8 bytes of signature, then 4 of length and 4 of chunk type, so the width begins at
    // byte 16, highest byte first. Putting 0x7F there turns 30 into 0x7F00001E, over two billion.
    constexpr size_t kWidthField = 16;
    // In turn: no bytes, text in place of a picture, the first half of the PNG, the PNG with the
    // huge width, and the opening markers of a JPEG with nothing after them.
    for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), png.substr(0, png.size() / 2),
                                     std::string(png).replace(kWidthField, 1, "\x7F"), std::string("\xFF\xD8\xFF\xC0")})
    {
        EXPECT_FALSE(decode(bytes));
    }
}

TEST_F(SpriteTest, DrawsShareACallUnlessThatWouldChangeWhatLiesOnTop)
{
    const RefPtr<Sprite> icon = Sprite::Create("~res:/Gfx/UI/Icons/Gold");
    const auto countCalls = [&](float pitch) {
        RenderManager::Instance()->BeginFrame();
        SpriteDrawState state;
        for (int index = 0; index < 10; ++index)
        {
            // Each rectangle is 24 wide, so a pitch of 30 leaves gaps of 6 and a pitch of 12 lets
            // each one cover half of the one before.
            state.rect = {index * pitch, 0, 24, 24};
            RenderSystem2D::Instance()->Fill(state);
            RenderSystem2D::Instance()->Draw(icon.Get(), state);
        }
        RenderManager::Instance()->EndFrame();
        return Gpu::Instance()->GetCounters().drawCalls;
    };
    // Nothing overlaps between the pairs, so all ten fills go into one call and the ten icons into
    // a second.
    EXPECT_EQ(countCalls(30), 2);
    // Here each fill covers part of the previous icon and has to come after it. No two draws can
    // be joined, which leaves 10 * 2 calls.
    EXPECT_EQ(countCalls(12), 20);
}

TEST_F(SpriteTest, RowsOfIconsFromSeveralSheetsUnderOneBadgeCostACallPerSheetAndOneForTheBadges)
{
    const RefPtr<Sprite> icons[] = {Sprite::Create("~res:/Gfx/UI/Icons/Gold"),
                                    Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/MinimapTank"),
                                    Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/OTM_IconFire")};
    const RefPtr<Sprite> badge = Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/Levels");
    // Each row: an icon, a badge over its corner, and in the second case a third sheet's icon over that badge.
    const auto countCalls = [&](bool coverBadge) {
        RenderManager::Instance()->BeginFrame();
        SpriteDrawState state;
        for (int row = 0; row < 9; ++row)
        {
            state.rect = {0, row * 30.0f, 24, 24};
            RenderSystem2D::Instance()->Draw(icons[coverBadge ? 0 : row % 3].Get(), state);
            state.rect = {16, row * 30.0f, 12, 12};
            RenderSystem2D::Instance()->Draw(badge.Get(), state);
            if (coverBadge)
            {
                state.rect = {20, row * 30.0f, 12, 12};
                RenderSystem2D::Instance()->Draw(icons[2].Get(), state);
            }
        }
        RenderManager::Instance()->EndFrame();
        return Gpu::Instance()->GetCounters().drawCalls;
    };
    // Rows are 30 apart and 24 high, so they never touch. The icons group by sheet into three
    // calls, and the badges, which overlap only the icon of their own row, follow in a fourth.
    EXPECT_EQ(countCalls(false), 4);
    // The last icon spans 20 to 32 and the badge 16 to 28, so three layers must stay in order:
    // first icons, badges, covering icons.
    EXPECT_EQ(countCalls(true), 3) << "what lies on the badge still comes after it";
}

TEST_F(SpriteTest, ARunOfOneSheetBelowACrowdOfOtherBatchesStaysOneCall)
{
    // Each plate, cut by a clip of its own, is a batch of its own; the icons that follow lie beside all of them.
    const RefPtr<Sprite> icon = Sprite::Create("~res:/Gfx/UI/Icons/Gold");
    const auto countCalls = [&](int plates) {
        RenderManager::Instance()->BeginFrame();
        RenderSystem2D& renderer = *RenderSystem2D::Instance();
        SpriteDrawState state;
        for (int index = 0; index < plates; ++index)
        {
            state.rect = {index * 20.0f, 0, 16, 16};
            // The push and pop keep each clip to its own plate. Without them the second rectangle,
            // from 20 to 32, would be intersected with the first, from 0 to 12, and nothing would
            // be left.
            renderer.PushClip();
            renderer.IntersectClipRect({state.rect.x, 0, 12, 12});
            renderer.Fill(state);
            renderer.PopClip();
        }
        for (int index = 0; index < 10; ++index)
        {
            state.rect = {index * 30.0f, 100, 24, 24};
            renderer.Draw(icon.Get(), state);
        }
        RenderManager::Instance()->EndFrame();
        return Gpu::Instance()->GetCounters().drawCalls;
    };
    // However many plates come before, the ten icons must still find each other: 33 plates give 33
    // calls and the icons one more, 34 in all.
    for (const int plates : {5, 31, 32, 33, 45})
    {
        EXPECT_EQ(countCalls(plates), plates + 1) << plates << " plates";
    }
}
} // namespace
