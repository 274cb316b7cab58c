#include "../../Support/SampleAchievements.h"
#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/Hangar/Profile/UIMedalInfoDialog.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;
using namespace Achievements;

/// A medal of each kind. A tap opens its dialog.
class MedalsPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        items.Init();
        AddMedal(Warrior, {.value = 1250});
        AddMedal(MedalMerlan, {.rank = 3, .current = 412, .target = 1000}, 4);
        AddMedal(MedalPelgar, {.value = 1, .rank = 1});
        AddMedal(TitleSniper, {.series = 23});
        AddMedal(MedalVesko, {})->SetAchievementIconDisabled(true);
    }

private:
    UIAchievementItem* AddMedal(const std::string& name, const Testing::SampleAchievements::Figures& figures,
                                std::uint32_t gain = 0)
    {
        const Testing::SampleAchievements now(figures);
        const Testing::SampleAchievements before({.current = figures.current - gain, .target = figures.target});

        const Vector2 size(GetSize().x / 5, 224);
        const float left = size.x * static_cast<float>(GetChildren().size());
        UIAchievementItem* item = AddControl(UIAchievementItem::CreateFromYaml(size)->CloneAs<UIAchievementItem>());
        item->SetName(name);
        item->SetPosition({left, 0});
        UIAchievementItem::InitializeItem(item, name, &now, &before, true, figures.target > 0, true, true);

        item->AddEvent(EVENT_TOUCH_UP_INSIDE, [name, now, before] {
            UIControl* screen = UIControlSystem::Instance()->GetScreen();
            UIMedalInfoDialog* dialog = screen->AddControl(MakeRef<UIMedalInfoDialog>(screen->GetRect()));
            dialog->SetAchievementDescr(&now, &before);
            dialog->SetMedal(name);
            dialog->SetExitMessage([] { GalleryCore::Note("closed"); });
        });
        return item;
    }

    Items items;
    Dossiers dossiers;
};

PELMA_REGISTER_CLASS(MedalsPage);
