/*
 * Checks which buttons the in-battle menu offers: the developer ones are made but hang on no
 * parent, and pressing them still opens their dialogs over the menu. The fixture shows a menu
 * built from its layout on a plain control.
 */
#include "Classes/Battle/Screens/GameMenuUI.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Utils/UIHelpers.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

namespace
{
class GameMenu : public Testing::OwnVehicleBattle
{
public:
    GameMenu()
    {
        screen = Add<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, 1024.0f, 768.0f));
        menu = GameMenuUI::CreateMenuDialog(&Context(), GetPathToUIYaml("GameMenuDialog.yaml"));
        menu->Show(screen);
    }

    // The event goes straight to the button, not through touch input, so even a button without a
    // parent can be pressed.
    void Press(int slot) { menu->GetButton(slot)->PerformEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE); }

    UISounds sounds;               // silent: no sound system is loaded
    const GraphicsDetect graphics; // the graphics dialog tells the detected level
    Pelma::UIControl* screen = nullptr;
    Pelma::RefPtr<GameMenuUI> menu;
};
} // namespace

TEST_F(GameMenu, OffersNoDeveloperButtonsThoughTheirDialogsWouldOpenOverIt)
{
    for (const int slot :
         {GameMenuUI::BUTTON_OPTIONS, GameMenuUI::BUTTON_DEV_FUNCTIONS, GameMenuUI::BUTTON_GRAPHICS_OPTIONS})
    {
        ASSERT_NE(menu->GetButton(slot), nullptr);
        EXPECT_EQ(menu->GetButton(slot)->GetParent(), nullptr) << slot;
    }
    // The contrast to the loop above: this button is attached, so a missing parent is not simply
    // the state of every button.
    EXPECT_NE(menu->GetButton(GameMenuUI::BUTTON_PLAYER_OPTIONS)->GetParent(), nullptr);

    Press(GameMenuUI::BUTTON_OPTIONS);
    Press(GameMenuUI::BUTTON_GRAPHICS_OPTIONS);
    EXPECT_NE(menu->FindByName("optionsDialog"), nullptr);
    EXPECT_NE(menu->FindByName("graphicsOptionsDialog"), nullptr);
    EXPECT_EQ(menu->GetParent(), screen) << "the menu stays open beneath them";
}
