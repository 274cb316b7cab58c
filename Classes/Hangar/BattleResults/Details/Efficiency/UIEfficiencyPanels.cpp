/*
 * Decides which efficiency panels the player's dealings with one vehicle call for, and fills them.
 * The panels share a pattern: a static IsDataPresent judges the details without needing a panel,
 * NeedShowPanel passes its answer on, and InitContent writes the figures into child controls found
 * by name. The critical panel goes further: it picks sprite frames for devices and crew, and
 * InitSize fits it to its texts and icons instead of to a given height.
 */
#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyPanels.h"

#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

using namespace Pelma;
using BattleResultsStructs::VehInteractionDetails;

PELMA_REGISTER_CLASS(UIEfficiencyAssistPanel);
PELMA_REGISTER_CLASS(UIEfficiencySpotPanel);
PELMA_REGISTER_CLASS(UIEfficiencyDamagePanel);
PELMA_REGISTER_CLASS(UIEfficiencyKillPanel);
PELMA_REGISTER_CLASS(UIEfficiencyCriticalPanel);

namespace
{
/// Frames of the device sprite, by device index (engine, ammunition bay, fuel tank, radio, tracks, gun, turret
/// traverse, vision device). Seven icons, then the same damaged and then destroyed.
constexpr int kDeviceIcon[UIEfficiencyCriticalPanel::kDeviceCount] = {5, 0, 1, UIEfficiencyCriticalPanel::kNoIcon,
                                                                      3, 2, 6, 4};
// A state is an offset of seven frames. The gun, device 5 with icon 2, has frame 2 when whole, 9
// when damaged and 16 when destroyed.
constexpr int kDeviceDamaged = 7;
constexpr int kDeviceDestroyed = 14;
/// Frames of the crew sprite, by crew index (commander, driver, radio operator, gunner, loader); injured from 5.
constexpr int kCrewIcon[UIEfficiencyCriticalPanel::kCrewCount] = {4, 2, 1, 3, 0};
constexpr int kCrewInjured = 5;
/// Room round the content of the critical panel, on each side.
constexpr float kCriticalPadding = 2.0f;
/// Between the header and the icons.
constexpr float kCriticalGap = 8.0f;

bool Holds(const std::vector<int32_t>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes null, so callers can pass on the result of a lookup that found nothing.
void SetFrame(UIControl* control, int frame)
{
    if (control && control->GetBackground())
    {
        control->GetBackground()->SetFrame(frame);
    }
}

/// Sizes a text to its own text.
void FitText(UIStaticText* text)
{
    if (text)
    {
        // Set again before measuring, because the size read next has to belong to the text as this
        // call lays it out.
        text->SetText(text->GetText(), Vector2(-1.0f, -1.0f));
        text->SetSize(text->GetTextSize());
    }
}

// Goes down one level for each name. Once a name is not found the remaining steps stay null, so
// callers test only the end result.
UIControl* Path(UIControl* root, std::initializer_list<const char*> names)
{
    UIControl* control = root;
    for (const char* name : names)
    {
        control = control ? control->FindByName(name, false) : nullptr;
    }
    return control;
}
} // namespace

bool UIEfficiencyAssistPanel::IsDataPresent(const VehInteractionDetails& details)
{
    // Either kind of assistance is enough: 0 by tracks and 120 by radio give 120.
    return details.damageAssistedTrack + details.damageAssistedRadio > 0;
}

bool UIEfficiencyAssistPanel::NeedShowPanel(const VehInteractionDetails& details) const
{
    return IsDataPresent(details);
}

void UIEfficiencyAssistPanel::InitContent(const VehInteractionDetails& details)
{
    SetFigure("AssistedRadio", details.damageAssistedRadio);
    SetFigure("AssistedTrack", details.damageAssistedTrack);
    // The same sum that IsDataPresent tests, so a panel that is called for has a total above 0.
    SetFigure("AssistedTotal", details.damageAssistedRadio + details.damageAssistedTrack);
}

bool UIEfficiencySpotPanel::IsDataPresent(const VehInteractionDetails& details)
{
    return details.spotted != 0;
}

bool UIEfficiencySpotPanel::NeedShowPanel(const VehInteractionDetails& details) const
{
    return IsDataPresent(details);
}

// Nothing to fill in: that the panel is there at all says the vehicle was spotted.
void UIEfficiencySpotPanel::InitContent(const VehInteractionDetails&) {}

bool UIEfficiencyDamagePanel::IsDataPresent(const VehInteractionDetails& details)
{
    // Piercings do not count here: a hit that pierced but did no damage does not bring up the
    // panel, though InitContent shows both figures.
    return details.damageDealt != 0;
}

bool UIEfficiencyDamagePanel::NeedShowPanel(const VehInteractionDetails& details) const
{
    return IsDataPresent(details);
}

void UIEfficiencyDamagePanel::InitContent(const VehInteractionDetails& details)
{
    SetFigure("DamageDealt", details.damageDealt);
    SetFigure("Pierced", details.piercings);
}

// As a byte, -1 becomes 255, so a single comparison turns away negative reasons together with
// those above RAM.
bool UIEfficiencyKillPanel::IsDataPresent(const VehInteractionDetails& details)
{
    // "Not by the player" is -1, which as a byte lies above every way of destroying.
    return static_cast<uint8_t>(details.deathReason) <= VehInteractionDetails::RAM;
}

// An empty key means there is no text for this reason; InitContent tests for it and blanks the
// description instead of looking the key up.
std::string UIEfficiencyKillPanel::KillTextKey(int8_t deathReason)
{
    switch (deathReason)
    {
    case VehInteractionDetails::SHOT:
        return "#battle_results:DetailsPage/EfficiencyPage/Type_Destroy/Discription_Shot";
    case VehInteractionDetails::FIRE:
        return "#battle_results:DetailsPage/EfficiencyPage/Type_Destroy/Discription_Fire";
    case VehInteractionDetails::RAM:
        return "#battle_results:DetailsPage/EfficiencyPage/Type_Destroy/Discription_Ram";
    default:
        return {};
    }
}

bool UIEfficiencyKillPanel::NeedShowPanel(const VehInteractionDetails& details) const
{
    return IsDataPresent(details);
}

void UIEfficiencyKillPanel::InitContent(const VehInteractionDetails& details)
{
    if (auto* text = FindByName<UIStaticText>("Description"))
    {
        const std::string key = KillTextKey(details.deathReason);
        text->SetText(key.empty() ? WideString() : LocalizedString(key));
    }
}

// One entry in any of the three lists is enough. A damaged radio alone therefore brings up the
// panel, although it has no icon and appears only in the total.
bool UIEfficiencyCriticalPanel::IsDataPresent(const VehInteractionDetails& details)
{
    return !details.criticalDevices.empty() || !details.destroyedDevices.empty() || !details.criticalTankmen.empty();
}

int UIEfficiencyCriticalPanel::DeviceFrame(int device, const VehInteractionDetails& details)
{
    // The range is tested first, since the icon table is read with the same index.
    if (device < 0 || device >= kDeviceCount || kDeviceIcon[device] == kNoIcon)
    {
        return kNoIcon;
    }
    // Destroyed is asked before damaged, so a device found in both lists gets the destroyed frame.
    const int state = Holds(details.destroyedDevices, device)  ? kDeviceDestroyed
                      : Holds(details.criticalDevices, device) ? kDeviceDamaged
                                                               : 0;
    return kDeviceIcon[device] + state;
}

int UIEfficiencyCriticalPanel::CrewFrame(int member, const VehInteractionDetails& details)
{
    if (member < 0 || member >= kCrewCount)
    {
        return kNoIcon;
    }
    // The driver, member 1 with icon 2, has frame 2 when unhurt and 7 when injured.
    return kCrewIcon[member] + (Holds(details.criticalTankmen, member) ? kCrewInjured : 0);
}

bool UIEfficiencyCriticalPanel::NeedShowPanel(const VehInteractionDetails& details) const
{
    return IsDataPresent(details);
}

void UIEfficiencyCriticalPanel::InitContent(const VehInteractionDetails& details)
{
    UIControl* critical = Path(this, {"ContentBox", "Body", "Critical"});
    UIControl* modules = critical ? critical->FindByName("Modules", false) : nullptr;
    UIControl* tankmen = critical ? critical->FindByName("Tankmen", false) : nullptr;
    // Counts the icons placed, not the devices. The radio, device 3, is skipped, so the tracks,
    // device 4, go into Module3 and the vision device, device 7, into Module6.
    int shown = 0;
    for (int device = 0; device < kDeviceCount; ++device)
    {
        const int frame = DeviceFrame(device, details);
        if (frame == kNoIcon)
        {
            continue;
        }
        SetFrame(modules ? modules->FindByName(Format("Module%d", shown), false) : nullptr, frame);
        ++shown;
    }
    // Each crew member has an icon, so here the index itself names the control. Unhurt members get
    // their plain frame too.
    for (int member = 0; member < kCrewCount; ++member)
    {
        SetFrame(tankmen ? tankmen->FindByName(Format("Tankman%d", member), false) : nullptr,
                 CrewFrame(member, details));
    }
    // Counts list entries, not icons: a device that is both damaged and destroyed adds 2.
    const size_t total =
        details.criticalDevices.size() + details.destroyedDevices.size() + details.criticalTankmen.size();
    if (auto* value = dynamic_cast<UIStaticText*>(Path(this, {"ContentBox", "Body", "Total", "Value"})))
    {
        value->SetText(Format(L"%d", static_cast<int>(total)));
    }
}

// Works from the inside out: texts, text box, header, content, then the panel itself. Each size is
// built from the one before, so the order matters.
void UIEfficiencyCriticalPanel::InitSize(const Vector2& size)
{
    UIEfficiencyVehicleInteractionPanel::InitSize(size);
    UIControl* content = FindByName("ContentBox", false);
    UIControl* header = content ? content->FindByName("Header", false) : nullptr;
    UIControl* body = content ? content->FindByName("Body", false) : nullptr;
    UIControl* textBox = header ? header->FindByName("TextBox", false) : nullptr;
    // With a part missing, the size given by the base class stands.
    if (!content || !header || !body || !textBox)
    {
        return;
    }
    // The title and its hint, each as big as its text in this language, one under the other.
    auto* title = textBox->FindByName<UIStaticText>("Header");
    auto* hint = textBox->FindByName<UIStaticText>("Description");
    FitText(title);
    FitText(hint);
    const float titleHeight = title ? title->GetSize().y : 0.0f;
    // The hint starts where the title ends, or at the top if there is no title.
    if (hint)
    {
        hint->SetPosition(Vector2(0.0f, titleHeight) + hint->GetPivotPoint());
    }
    // As wide as the wider text and as high as both together: a title of 120 by 20 over a hint of
    // 90 by 15 gives 120 by 35.
    textBox->SetSize(Vector2(std::max(title ? title->GetSize().x : 0.0f, hint ? hint->GetSize().x : 0.0f),
                             titleHeight + (hint ? hint->GetSize().y : 0.0f)));
    const UIControl* icon = header->FindByName("Icon", false);
    // Only the height changes, to the taller of the text box and the icon, and the children are
    // then laid out for it.
    header->SetSize(Vector2(header->GetSize().x, std::max(textBox->GetSize().y, icon ? icon->GetSize().y : 0.0f)));
    header->UpdateChildrenLayout();

    // The header above the icons, the whole a padding inside the panel.
    header->SetPosition(header->GetPivotPoint());
    body->SetPosition(Vector2(0.0f, header->GetSize().y + kCriticalGap) + body->GetPivotPoint());
    // As wide as the other panels, unless its parts need more.
    const float width = std::max({size.x - 2.0f * kCriticalPadding, header->GetSize().x, body->GetSize().x});
    // A given width of 200 leaves 196 inside the padding. A body 230 wide would stretch the
    // content to 230 and the panel to 234.
    content->SetSize(Vector2(width, header->GetSize().y + kCriticalGap + body->GetSize().y));
    content->SetPosition(Vector2(kCriticalPadding, kCriticalPadding) + content->GetPivotPoint());
    // Replaces the size set by the base class: the height follows from the content, and size.y
    // plays no part in it.
    SetSize(content->GetSize() + Vector2(2.0f * kCriticalPadding, 2.0f * kCriticalPadding));
    // Anchored after the final sizes are set, so the padding above and below holds if the panel's
    // height is changed later.
    content->SetAnchor(UIControl::Anchor::Top, kCriticalPadding);
    content->SetAnchor(UIControl::Anchor::Bottom, kCriticalPadding);
}
