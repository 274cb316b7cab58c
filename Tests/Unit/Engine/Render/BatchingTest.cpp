#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderManager.h"
#include "Tests/Support/UI/DrawingContext.h"
#include "Tests/Support/UI/UITest.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace Pelma;

namespace
{
/// A rectangle in one of a few plain colours, each its own texture, clipped or not.
struct Shape
{
    int material;
    Rect rect;
    std::optional<Rect> clip{};
};

/// Shapes drawn in a real OpenGL ES context, batched and then each in a call of its own: batching may only save calls,
/// never change a pixel.
class BatchingTest : public Testing::UITest
{
protected:
    BatchingTest()
    {
        if (!context)
        {
            return;
        }
        // Translucent, so that every pixel where shapes overlap shows which of them lies on top.
        constexpr std::array<std::array<uint8_t, 4>, 4> kColours{
            {{255, 0, 0, 160}, {0, 255, 0, 160}, {0, 0, 255, 160}, {255, 255, 0, 160}}};
        for (const auto& colour : kColours)
        {
            const RefPtr<Texture> texture = Texture::CreateFromData(FORMAT_RGBA8888, colour, 1, 1);
            sprites.push_back(Sprite::CreateFromTexture(texture.Get(), {0, 0, 1, 1}, {1, 1}));
        }
    }

    struct Frame
    {
        int calls = 0;
        RefPtr<Image> picture;
    };

    Frame Draw(const std::vector<Shape>& shapes, bool batching)
    {
        RenderManager::Instance()->GetOptions()->SetOption(RenderOptions::SPRITE_BATCHING, batching);
        RenderManager::Instance()->BeginFrame();
        RenderSystem2D& renderer = *RenderSystem2D::Instance();
        for (const Shape& shape : shapes)
        {
            renderer.PushClip();
            if (shape.clip)
            {
                renderer.IntersectClipRect(*shape.clip);
            }
            SpriteDrawState state;
            state.rect = shape.rect;
            renderer.Draw(sprites[size_t(shape.material)].Get(), state);
            renderer.PopClip();
        }
        RenderManager::Instance()->EndFrame();
        Frame frame{Gpu::Instance()->GetCounters().drawCalls, Gpu::Instance()->ReadScreen()};
        RenderManager::Instance()->GetOptions()->SetOption(RenderOptions::SPRITE_BATCHING, true);
        return frame;
    }

    /// The calls that the shapes cost batched, after checking that they draw what they draw one by one.
    int CallsKeepingThePicture(const std::vector<Shape>& shapes)
    {
        const Frame batched = Draw(shapes, true);
        const Frame single = Draw(shapes, false);
        const std::span<const uint8_t> batchedPixels = std::as_const(*batched.picture).GetData();
        EXPECT_TRUE(std::ranges::equal(batchedPixels, std::as_const(*single.picture).GetData()))
            << "the batches changed the picture";
        return batched.calls;
    }

    Testing::DrawingContext context;
    std::vector<RefPtr<Sprite>> sprites;
};

/// A crowd of plates, each cut by a clip of its own and so a batch of its own, and beside them rows of a second
/// material, each under a shape of a third.
std::vector<Shape> RowsBesideACrowd(int plates)
{
    std::vector<Shape> shapes;
    for (int index = 0; index < plates; ++index)
    {
        const Rect plate{float(index % 30) * 20, float(index / 30) * 20, 16, 16};
        shapes.push_back({0, plate, Rect{plate.x, plate.y, 12, 12}});
    }
    for (int row = 0; row < 8; ++row)
    {
        shapes.push_back({1, {700, row * 30.0f, 200, 26}});
        shapes.push_back({2, {710, row * 30.0f + 4, 40, 18}});
    }
    return shapes;
}

TEST_F(BatchingTest, ShapesShareCallsWhereNothingBetweenThemOverlapsAndStayInOrderWhereSomethingDoes)
{
    REQUIRE_DRAWING_CONTEXT(context);
    const Rect a{0, 0, 40, 40};
    const Rect b{20, 20, 40, 40};
    const Rect c{40, 40, 40, 40};
    const Rect apart{200, 0, 40, 40};
    const struct
    {
        const char* layout;
        std::vector<Shape> shapes;
        int calls;
    } kCases[] = {
        {"one material, overlapping", {{0, a}, {0, b}, {0, c}}, 1},
        {"two materials side by side, taking turns", {{0, a}, {1, apart}, {0, c}, {1, {300, 0, 40, 40}}}, 2},
        {"each over the one before", {{0, a}, {1, b}, {0, c}}, 3},
        {"over the first but beside the second", {{0, a}, {1, apart}, {0, b}}, 2},
        {"passing a third material beside both", {{0, a}, {2, apart}, {0, b}}, 2},
        {"rows of two materials under one badge",
         {{0, {0, 0, 20, 20}},
          {2, {10, 10, 8, 8}},
          {1, {0, 30, 20, 20}},
          {2, {10, 40, 8, 8}},
          {0, {0, 60, 20, 20}},
          {2, {10, 70, 8, 8}}},
         3},
        {"a clip that holds the shape whole cuts nothing", {{0, a}, {0, c, Rect{0, 0, 100, 100}}}, 1},
        {"a clip that cuts the shape keeps its own call", {{0, a}, {0, c, Rect{0, 0, 60, 60}}}, 2},
    };
    for (const auto& [layout, shapes, calls] : kCases)
    {
        EXPECT_EQ(CallsKeepingThePicture(shapes), calls) << layout;
    }
}

TEST_F(BatchingTest, AMaterialFindsItsBatchBelowAnyNumberOfOthers)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // The rows' two materials cost a call each, however many batches lie beside them.
    for (const int plates : {5, 31, 32, 33, 120})
    {
        EXPECT_EQ(CallsKeepingThePicture(RowsBesideACrowd(plates)), plates + 2) << plates << " plates";
    }
}

TEST_F(BatchingTest, RandomCrowdsOfShapesDrawTheSamePicture)
{
    REQUIRE_DRAWING_CONTEXT(context);
    std::mt19937 random(7);
    const auto number = [&](int low, int high) { return float(std::uniform_int_distribution(low, high)(random)); };
    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Shape> shapes;
        for (int index = 0; index < 60; ++index)
        {
            Shape shape{int(number(0, 3)), {number(0, 300), number(0, 200), number(4, 80), number(4, 80)}};
            if (number(0, 3) == 0)
            {
                shape.clip = Rect{number(0, 300), number(0, 200), number(10, 120), number(10, 120)};
            }
            shapes.push_back(shape);
        }
        CallsKeepingThePicture(shapes);
        if (HasFailure())
        {
            break;
        }
    }
}
} // namespace
