/*
 * Fills the side menu during the tutorial with a skip row and the support row. A press on the skip
 * row closes the menu and opens a warning dialog, which shows the gold that the uncompleted
 * lessons would still pay. Only the dialog's OK message leads on to `SkipTutorial`, which cancels
 * the tutorial.
 */
#include "Classes/Lobby/Hangar/HangarTutorialMenu.h"

#include "Classes/Common/Items/Unset.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"

using namespace Pelma;

namespace
{
constexpr int kSkipIcon = 12;
constexpr std::uint32_t kSkipTag = 2;
constexpr char kDialogs[] = "~res:/UI/Screens/Hangar/Tutorial/Dialogs.yaml";
} // namespace

HangarTutorialMenu::HangarTutorialMenu(HangarMainController* mainController, UIHangarMenuController* menuList)
    : HangarBaseMenu(mainController, menuList)
{
    PrepareMenu();
}

HangarTutorialMenu::~HangarTutorialMenu() = default;

void HangarTutorialMenu::PrepareMenu()
{
    // The list is handed in from outside and may hold other rows, so it is emptied before this
    // menu's own rows go in.
    menuList->RemoveAllItems();
    // The row does not close the menu by itself, so its handler has to.
    menuList->AddItem(kSkipIcon, "#sidemenu:skip_tutor", {this, &HangarTutorialMenu::OnSkipTutorialPressed},
                      /*disabled*/ false, kSkipTag, /*closesMenu*/ false);
    AddSupportMenuItem();
    menuList->Refresh();
}

int HangarTutorialMenu::GetLostGold(const HangarTutorial& tutorial, const ShopPrices& shop)
{
    const auto& bonuses = shop.tutorialBonuses;
    int gold = 0;
    // Both ends count, and the bonuses need an entry for each id in between: the amount is read
    // before the lesson is known to be completed or not.
    for (int lesson = TutorialIds::LESSON_TURRET_UNLOCK; lesson <= TutorialIds::LESSON_CONGRATULATIONS; ++lesson)
    {
        const int amount = bonuses.at(lesson).gold;
        // An unset amount is a marker, not a number to add. With 100 for a completed lesson, unset
        // for the next and 50 for an open third, the sum is 50.
        if (!tutorial.IsLessonCompleted(static_cast<TutorialIds::Enum>(lesson)) && amount != Unset::INT)
        {
            gold += amount;
        }
    }
    return gold;
}

void HangarTutorialMenu::OnSkipTutorialPressed()
{
    menuList->CloseMenu();
    const UIScreen* screen = UIScreenManager::Instance()->GetScreen();
    const auto dialog =
        MakeRef<WarningDialog>(screen ? screen->GetRect() : Rect(), false, "SkipHangarTutorialDialog", kDialogs);
    const RefPtr<UIControl> lost =
        UITarvoFormat(LocalizedString("#skip_tutor:reward"), "gold:Gold",
                      GetLostGold(*GetHangarContext()->GetHangarTutorial(),
                                  *GetHangarContext()->GetAccountRepository()->GetShopData()));
    dialog->SetOkMessage({this, &HangarTutorialMenu::SkipTutorial});
    // The amount is an extra: if its place or the formatted control is missing, the dialog is
    // still shown, without it.
    if (UIControl* place = dialog->FindByName("LostBonus"); place && lost)
    {
        place->AddControl(lost.Get());
        for (const UIControl::Anchor centre : {UIControl::Anchor::HCenter, UIControl::Anchor::VCenter})
        {
            lost->SetAnchor(centre, 0, false);
        }
        // The anchors were set after the control was added, so the place aligns its children once
        // more.
        place->ApplyAlignSettingsForChildren();
    }
    mainController->ShowDialog(dialog.Get());
}

void HangarTutorialMenu::SkipTutorial()
{
    // Held: the tutorial's listeners replace this menu while it is told.
    const RefPtr<HangarTutorialMenu> self(this);
    GetHangarContext()->GetHangarTutorial()->CancelTutorial();
}
