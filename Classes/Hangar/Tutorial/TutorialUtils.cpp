/*
 * Small stateless helpers for the tutorial: screen queries, rectangle and arrow geometry, walks
 * over the control tree, and the premium earnings of the first battle. The geometry works on plain
 * positions and sizes, and both walks go down the tree by recursion.
 */
#include "Classes/Hangar/Tutorial/TutorialUtils.h"

#include "Classes/Common/Items/Unset.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControl.h"

using namespace Pelma;

namespace TutorialUtils
{
Vector2 GetVirtualScreenSize()
{
    const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
    if (!coordinates)
    {
        return {1024, 768};
    }
    const Size2i size = coordinates->GetVirtualScreenSize();
    return {static_cast<float>(size.dx), static_cast<float>(size.dy)};
}

bool IsScreenActive(ScreenId id)
{
    // The manager is tested first, so the current screen is not asked for while there is no
    // manager.
    if (!UIScreenManager::Instance() || Screens::GetCurrentId() != id)
    {
        return false;
    }
    const UIScreen* screen = Screens::Get(id);
    return screen && screen->IsOnScreen();
}

void AdjustRect(Rect& rect, float margin, float left, float top, float right, float bottom)
{
    // Each side moves outwards by its amount less the margin. With x 100, width 50, left and right
    // 10 and margin 5, x becomes 95 and the width 60, so the right edge goes from 150 to 155. The
    // margin counts twice in the size because it is taken off both sides.
    rect.x += margin - left;
    rect.y += margin - top;
    rect.dx += left + right - 2 * margin;
    rect.dy += top + bottom - 2 * margin;
}

void AdjustRect(Rect& rect, float margin, const Vector4& amounts)
{
    AdjustRect(rect, margin, amounts.x, amounts.y, amounts.z, amounts.w);
}

Vector2 CalculateArrowJoint(const UIControl* control, int flags)
{
    // A position refers to the pivot, so subtracting the pivot gives the top left corner. At x 200
    // with pivot 50 and width 100 the corner is 150, the centre 200 and the right edge 250.
    const Vector2 origin = control->GetPosition() - control->GetPivotPoint();
    const Vector2& size = control->GetSize();
    // The near edge has no bit of its own, as JOINT_LEFT and JOINT_TOP are 0. It is what remains
    // when neither other flag is set.
    const float x = (flags & JOINT_HCENTER) ? origin.x + size.x / 2
                    : (flags & JOINT_RIGHT) ? origin.x + size.x
                                            : origin.x;
    const float y = (flags & JOINT_VCENTER)  ? origin.y + size.y / 2
                    : (flags & JOINT_BOTTOM) ? origin.y + size.y
                                             : origin.y;
    return {x, y};
}

void FindControlsByNameRecursive(const UIControl* root, const std::string& name, Vector<UIControl*>& found)
{
    for (const RefPtr<UIControl>& child : root->GetChildren())
    {
        if (child->GetName() == name)
        {
            // The pointers do not own the controls, so they are good only as long as the tree
            // keeps them.
            found.push_back(child.Get());
        }
        // The search goes on below a match too, so nested controls of the same name are all found.
        // Earlier contents of `found` are kept.
        FindControlsByNameRecursive(child.Get(), name, found);
    }
}

void SetColorInheritRecursive(UIControl* control, UIControlBackground::eColorInheritType type, bool skipRoot)
{
    if (!skipRoot)
    {
        control->GetBackground()->SetColorInheritType(type);
    }
    // A copy: nothing here changes the tree, but the walk must not depend on that.
    const UIControl::Children children = control->GetChildren();
    for (const RefPtr<UIControl>& child : children)
    {
        // Only the control of the first call can be skipped; everything below it is set.
        SetColorInheritRecursive(child.Get(), type, false);
    }
}

void GetEarnedWithPremiumForBattle1(HangarTutorial* tutorial, int& credits, int& experience)
{
    const HangarContext* context = tutorial->GetHangarContext();
    const HangarTank* vehicle = context->GetHangarTank();
    // With no vehicle in the garage the nation is Unknown, and both amounts come out as 0.
    const Nations::eNationId nation = vehicle ? vehicle->GetNation() : Nations::Unknown;
    const ShopPrices::TutorialLessonBonus& bonus =
        context->GetAccountRepository()->GetShopData()->tutorialBonuses.at(TutorialIds::LESSON_BATTLE_1);
    const auto ofNation = [nation](const ShopPrices::TutorialLessonBonus::ByNation& amounts) {
        // Validity is tested before the nation is used as an index. Unset::INT marks an amount
        // that was not given and must not reach the caller as a number.
        return Nations::IsValid(nation) && amounts[nation] != Unset::INT ? amounts[nation] : 0;
    };
    credits = ofNation(bonus.credits);
    experience = ofNation(bonus.xp);
}
} // namespace TutorialUtils
