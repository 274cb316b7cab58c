#include "Classes/Battle/Equipment/UIEquipmentIcon.h"

#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/DrawingContext.h"
#include "Tests/Support/UI/UITest.h"

#include <array>

using namespace Pelma;

namespace
{
/// A plain white icon drawn on black in a real OpenGL ES context: what reaches the screen is the icon's opacity.
class EquipmentIconDrawing : public Testing::UITest
{
protected:
    /// The red of the icon's middle, 0 to 1, drawn with this colour, grey or not.
    float Drawn(const Color& colour, bool grey)
    {
        constexpr std::array<uint8_t, 4> kWhite{255, 255, 255, 255};
        const RefPtr<Texture> texture = Texture::CreateFromData(FORMAT_RGBA8888, kWhite, 1, 1);
        const RefPtr<Sprite> sprite = Sprite::CreateFromTexture(texture.Get(), {0, 0, 1, 1}, {1, 1});
        const auto icon = MakeRef<UIEquipmentIcon>(Rect(10, 10, 40, 40));
        icon->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
        icon->SetSprite(sprite.Get(), 0);
        icon->GetBackground()->SetColor(colour);
        icon->grey = grey;

        RenderManager::Instance()->BeginFrame();
        RenderManager::Instance()->Clear(Color::Black);
        icon->SystemDraw(UIGeometricData());
        RenderManager::Instance()->EndFrame();
        const RefPtr<Image> picture = Gpu::Instance()->ReadScreen();
        return float(picture->GetPixel(30, 30)[0]) / 255.0f;
    }

    Testing::DrawingContext context;
};

TEST_F(EquipmentIconDrawing, AGreyIconShowsAtHalfTheAlphaOfItsColour)
{
    REQUIRE_DRAWING_CONTEXT(context);
    // Opaque, and as a disabled button's icon, whose colour holds half the alpha already.
    for (const float alpha : {1.0f, 0.5f})
    {
        SCOPED_TRACE(alpha);
        EXPECT_NEAR(Drawn({1, 1, 1, alpha}, false), alpha, 0.02f) << "in colour";
        EXPECT_NEAR(Drawn({1, 1, 1, alpha}, true), alpha * 0.5f, 0.02f) << "grey";
    }
}
} // namespace
