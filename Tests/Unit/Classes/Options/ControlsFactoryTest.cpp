/*
 * Builds real buttons and lists through ControlsFactory and checks the decoration it adds to them.
 * Both tests decorate the same control twice, since a second pass must update what is there and
 * not add more children. The expected rectangles are worked out from the control's size.
 */
#include "Classes/Options/Controls/ControlsFactory.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Tests/Unit/Classes/Options/OptionsFixture.h"

using namespace Pelma;

namespace
{
class ControlsFactoryTest : public OptionsFixture
{
    // Being a member, it is ready before the test body and goes away after it, so the controls are
    // released while it still exists.
    RenderServices render;
};
} // namespace

TEST_F(ControlsFactoryTest, AButtonGetsItsBorderOnce)
{
    // Fonts are loaded before the first button is made, and the two font getters are checked at
    // the end.
    FontManager::Instance()->LoadFontsForLocale("en");
    const auto button = ControlsFactory::CreateButton({10, 10, 120, 40}, L"One");
    ControlsFactory::CustomizeButton(button.Get(), L"Two");

    EXPECT_EQ(button->GetText(), L"Two");
    ASSERT_EQ(button->GetChildren().size(), 4u);
    // Side lines are one unit thick and leave the corners to the horizontal ones: x = 120 - 1 =
    // 119 and height = 40 - 2 = 38.
    EXPECT_EQ(button->FindByName("RightLine")->GetRect(), Rect(119, 1, 1, 38));
    EXPECT_EQ(button->FindByName("BottomLine")->GetRect(), Rect(0, 39, 120, 1));
    ASSERT_NE(ControlsFactory::GetFontLight(), nullptr);
    EXPECT_NE(ControlsFactory::GetFontLight(), ControlsFactory::GetFontDark());
}

TEST_F(ControlsFactoryTest, AScrollBarLiesAlongTheFarEdgeAndIsAddedOnce)
{
    for (const bool vertical : {true, false})
    {
        const auto list = MakeRef<UIList>(Rect(0, 0, 300, 200));
        ControlsFactory::SetScrollbar(list.Get(), vertical);
        // Counting after the first call keeps the check independent of any children the list has
        // by itself.
        const std::size_t children = list->GetChildren().size();
        ControlsFactory::SetScrollbar(list.Get(), vertical);
        EXPECT_EQ(list->GetChildren().size(), children);

        const auto* bar = list->FindByName<UIScrollBar>("ScrollBar");
        ASSERT_NE(bar, nullptr);
        // The bar is as thick as its slider's sprite, so the expected rectangle follows the
        // artwork.
        const Vector2 sprite = bar->GetSlider()->GetSprite()->GetSize();
        EXPECT_EQ(bar->GetRect(),
                  vertical ? Rect(300 - sprite.x, 0, sprite.x, 200) : Rect(0, 200 - sprite.y, 300, sprite.y));
        EXPECT_EQ(bar->GetDelegate(), list.Get());
        EXPECT_FALSE(bar->GetSlider()->GetInputEnabled());
    }
}
