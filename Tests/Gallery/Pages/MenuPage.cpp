/*
 * Builds a grid of buttons from GalleryCore's list of pages, filling each row of four before the
 * next.
 */
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

/// A button for every page, named after it.
class MenuPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        constexpr int kColumns = 4;
        constexpr float kGap = 16;

        // The gap is added once because four buttons have three gaps: a width of 1008 gives a
        // pitch of 256 and buttons of 240. Index 5 then lands at (256, 72).
        const Vector2 pitch((GetSize().x + kGap) / kColumns, 56 + kGap);
        for (int index = 0; const std::string& page : GalleryCore::Instance()->GetPages())
        {
            UIButton* button = AddControl(UIYamlLoader::CreateFromTheme<UIButton>("Button"));
            button->SetName(page);
            button->SetText(UTF8Utils::EncodeToWideString(page));
            button->SetRect(
                Rect(index % kColumns * pitch.x, index / kColumns * pitch.y, pitch.x - kGap, pitch.y - kGap));
            // The name is copied into the handler, which outlives the loop.
            button->AddEvent(EVENT_TOUCH_UP_INSIDE, [page] { GalleryCore::Instance()->OpenPage(page); });
            ++index;
        }
    }
};

PELMA_REGISTER_CLASS(MenuPage);
