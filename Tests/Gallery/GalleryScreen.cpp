/*
 * Builds a gallery page from the layout that bears the screen's name, preferring one for the
 * current locale. An ordinary page gets a backdrop, a header with a way back to the menu, and a
 * note for each tap on a button of its content; a measured page gets its bare layout.
 */
#include "Tests/Gallery/GalleryScreen.h"

#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

namespace
{
/// The benchmarks time these, so nothing else is drawn with them.
constexpr std::string_view kMeasuredPages[] = {"Fill", "Showroom", "Battlefield"};

void OpenMenu()
{
    GalleryCore::Instance()->OpenPage(GalleryCore::kMenu);
}

void NoteTaps(UIControl& control)
{
    if (dynamic_cast<UIButton*>(&control))
    {
        // The name is copied when the page loads, so renaming the button later does not change its
        // note.
        control.AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                         [name = control.GetName()] { GalleryCore::Note("tap " + name); });
    }
    for (const RefPtr<UIControl>& child : control.GetChildren())
    {
        NoteTaps(*child);
    }
}

FilePath FindLayout(const std::string& page)
{
    // In Arabic, "Menu" is looked for as "ar/Menu.yaml" first and then as "Menu.yaml".
    const FilePath translated = Format("~res:/UI/Gallery/%s/%s.yaml", LocalizationSystem::GetCurrentLocale(), page);
    return translated.Exists() ? translated : FilePath(Format("~res:/UI/Gallery/%s.yaml", page));
}
} // namespace

GalleryScreen::GalleryScreen(std::string page)
{
    SetName(std::move(page));
}

void GalleryScreen::LoadResources()
{
    if (std::ranges::count(kMeasuredPages, GetName()) != 0)
    {
        UIYamlLoader::Load(this, FindLayout(GetName()));
        return;
    }

    AddControl(UIYamlLoader::CreateFromTheme("Backdrop"));
    UIControl* header = AddControl(UIYamlLoader::CreateFromTheme("Header"));
    header->FindByName<UIStaticText>("title")->SetText(UTF8Utils::EncodeToWideString(GetName()));
    header->FindByName("back")->AddEvent(EVENT_TOUCH_UP_INSIDE, OpenMenu);
    header->FindByName("back")->SetVisible(GetName() != GalleryCore::kMenu);

    UIControl* content = AddControl(UIYamlLoader::CreateFromTheme("Group"));
    content->AnchorToParentEdges();
    // Must follow the anchoring to all edges, as it replaces the top one to keep the content below
    // the header.
    content->SetAnchor(Anchor::Top, header->GetSize().y);
    UIYamlLoader::Load(content, FindLayout(GetName()));
    NoteTaps(*content);
}

bool GalleryScreen::SystemProcessInput(UIEvent* event)
{
    // Works on measured pages too, which have no back button from the header.
    if (IsBackKeyEvent(event))
    {
        OpenMenu();
        return true;
    }
    return UIScreen::SystemProcessInput(event);
}
