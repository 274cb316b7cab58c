/*
 * Places sample medals on cards in rows of five and opens a medal's dialog when its item is
 * tapped. Each AddMedal call takes the next free place, clones the layout's card, puts an
 * achievement item into it and attaches the tap handler. Item and dialog are given the same two
 * sets of figures, the present ones and those before the last gain. The items must be initialised
 * before the first medal is added.
 */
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

#include <algorithm>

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
        // Medals without any figures get a disabled icon, which shows how one not yet earned
        // looks.
        AddMedal(MedalVesko, {})->SetAchievementIconDisabled(true);
        AddMedal(Invader, {.value = 12});
        AddMedal(MedalUlmin, {.rank = 4, .current = 6, .target = 10}, 2);
        AddMedal(Scout, {.value = 3});
        AddMedal(MedalKurmela, {.value = 1, .rank = 2});
        AddMedal(FirstBlood, {})->SetAchievementIconDisabled(true);
    }

private:
    UIAchievementItem* AddMedal(const std::string& name, const Testing::SampleAchievements::Figures& figures,
                                std::uint32_t gain = 0)
    {
        const Testing::SampleAchievements now(figures);
        // Only the progress is carried back: with 412 of 1000 and a gain of 4, the earlier figures
        // are 408 of 1000. The gain must not exceed the current value.
        const Testing::SampleAchievements before({.current = figures.current - gain, .target = figures.target});

        // Two rows of cards in the middle of the page.
        const int index = shown++;
        // Five columns have four gaps, so a page 1032 wide gives cards of (1032 - 32) / 5 = 200.
        const Vector2 card((GetSize().x - kGap * (kColumns - 1)) / kColumns, kCardHeight);
        // Two rows and their gap take 416, so a page 600 high starts them at 92. A page lower than
        // 416 starts at 0, not above its own edge.
        const float top = std::max((GetSize().y - kCardHeight * 2 - kGap) / 2, 0.0f);
        // On that page index 7 falls in column 2 of row 1, at x 416 and y 304.
        const Vector2 place((card.x + kGap) * static_cast<float>(index % kColumns),
                            top + (kCardHeight + kGap) * static_cast<float>(index / kColumns));
        UIControl* background = AddControl(FindByName("card")->Clone());
        // Set on the clone, so the card that serves as the pattern can stay hidden.
        background->SetVisible(true);
        background->SetRect(Rect(place, card));

        UIAchievementItem* item =
            background->AddControl(UIAchievementItem::CreateFromYaml(card)->CloneAs<UIAchievementItem>());
        item->SetName(name);
        item->SetPosition({0, kCardPadding});
        // The target test is true just for the two medals that have progress to show.
        UIAchievementItem::InitializeItem(item, name, &now, &before, true, figures.target > 0, true, true);

        // Captures copies, because the dialog is given addresses and the locals of AddMedal are
        // gone by the time of a tap. The copies live in the handler.
        item->AddEvent(EVENT_TOUCH_UP_INSIDE, [name, now, before] {
            UIControl* screen = UIControlSystem::Instance()->GetScreen();
            UIMedalInfoDialog* dialog = screen->AddControl(MakeRef<UIMedalInfoDialog>(screen->GetRect()));
            dialog->SetAchievementDescr(&now, &before);
            dialog->SetMedal(name);
            dialog->SetExitMessage([] { GalleryCore::Note("closed"); });
        });
        return item;
    }

    static constexpr int kColumns = 5;
    static constexpr float kGap = 8;
    static constexpr float kCardHeight = 204;
    static constexpr float kCardPadding = 14;

    Items items;
    Dossiers dossiers;
    int shown = 0;
};

PELMA_REGISTER_CLASS(MedalsPage);
