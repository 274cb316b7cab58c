/*
 * Keeps the two latest sets of gun figures and crew skills and writes them into two text panels.
 * Each update method copies the current state, changes its own fields and passes the copy to
 * SetDebugInfoState, which compares it with the current one, colours the lines, moves the current
 * state to `previous` and refills both panels. The LINES table builds the lines, names them for
 * lookup and formats the six figures, so the arrays of values and changes follow its order.
 */
#include "Classes/Battle/HUD/UIDebugInfoOverlay.h"

#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace
{
/// One line of a panel: its control, where it stands and the format of its value.
struct Line
{
    const char* name;
    float top;
    float height;
    const char* format;
};

// The order is shared with eLine and with the `changed` and `values` arrays; moving a line here
// without moving it there would put a figure under the wrong label.
constexpr std::array<Line, 7> LINES{{
    {"gunReloadTimeText", 0.0f, 24.0f, "Time to reload gun: %.3f"},
    {"shotDispMultiplierFactorText", 25.0f, 24.0f, "Dispersion Multiplier: %.3f"},
    {"gunShotDispersionFactorsTurretRotationText", 50.0f, 24.0f, "Dispersion by Turret Rotation: %.3f"},
    {"chassisShotDispersionFactorsMovementText", 75.0f, 24.0f, "Dispersion by Vehicle Movement: %.3f"},
    {"chassisShotDispersionFactorsRotationText", 100.0f, 24.0f, "Dispersion by Vehicle Rotation: %.3f"},
    {"aimingTimeText", 125.0f, 24.0f, "Aiming time: %.3f"},
    {"activeSkillsText", 150.0f, 49.0f, "Skills: %ls"},
}};

enum eLine
{
    LINE_RELOAD,
    LINE_MULTIPLIER,
    LINE_TURRET,
    LINE_MOVEMENT,
    LINE_ROTATION,
    LINE_AIMING,
    LINE_SKILLS,
};

/// Only these skills change the figures shown.
constexpr std::array<std::string_view, 7> TRACKED_SKILLS{"surrounded_by_enemy", "battle_rage", "close_combat_master",
                                                         "fire_fighting",       "desperado",   "repair",
                                                         "deadly_accuracy"};

constexpr float kFontSize = 20.0f;
constexpr float kPanelWidthShare = 0.3f;
constexpr float kPanelTop = 200.0f;
const Pelma::Vector2 kPanelSize(320.0f, 300.0f);
// Tall enough for the last line, which ends at 150 + 49 = 199.
constexpr float kPanelBuildHeight = 200.0f;
/// The panels keep clear of the screen's sides, and their lines carry a shadow to read over any ground.
constexpr float kPanelEdgeMargin = 16.0f;
const Pelma::Color kTextShadow(0.0f, 0.0f, 0.0f, 0.8f);
const Pelma::Vector2 kTextShadowOffset(1.0f, 1.0f);

// Gives an empty string while the items or the crew data are absent, and an empty name matches
// none of the tracked skills.
std::string SkillName(SkillID skill)
{
    const Items* items = Items::Instance();
    const Crew* crew = items != nullptr ? items->GetCrew() : nullptr;
    return crew != nullptr ? crew->GetSkillNameByID(skill) : std::string();
}

// Turns each char into one wchar_t without decoding, which holds for ASCII text such as the labels
// and the tracked skill names.
std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

std::wstring Format(const char* format, float value)
{
    // The longest label takes 32 characters and the largest float needs 44 with %.3f, so the text
    // fits; snprintf would cut anything longer.
    char text[96];
    std::snprintf(text, sizeof(text), format, static_cast<double>(value));
    return Widen(text);
}
} // namespace

const Pelma::Color UIDebugInfoOverlay::CHANGED(0.0f, 1.0f, 0.0f, 1.0f);

UIDebugInfoOverlay::UIDebugInfoOverlay(const Pelma::Rect& rect)
    : UIControl(rect)
{
    SetName("UIDebugInfoOverlay");
    leftPanel = CreateGunInfoControls();
    leftPanel->SetName("previousGunInfo");
    rightPanel = CreateGunInfoControls();
    rightPanel->SetName("currentGunInfo");
    AddControl(leftPanel.Get());
    AddControl(rightPanel.Get());
    leftPanel->SetAnchor(Anchor::Left, kPanelEdgeMargin, false);
    rightPanel->SetAnchor(Anchor::Right, kPanelEdgeMargin, false);
    for (UIControl* panel : {leftPanel.Get(), rightPanel.Get()})
    {
        panel->SetAnchor(Anchor::Top, kPanelTop, false);
        panel->SetSize(kPanelSize);
        panel->UpdateLayout();
        panel->SetVisible(false);
    }
    UpdateChildrenLayout();
    SetInputEnabled(false, true);
}

UIDebugInfoOverlay::~UIDebugInfoOverlay() = default;

Pelma::RefPtr<Pelma::UIControl> UIDebugInfoOverlay::CreateGunInfoControls()
{
    const float width = GetSize().x * kPanelWidthShare;
    auto panel = Pelma::MakeRef<UIControl>(Pelma::Rect(0.0f, 0.0f, width, kPanelBuildHeight));
    const Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(kFontSize, true, 1);
    for (const Line& line : LINES)
    {
        auto text = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, line.top, width, line.height));
        text->SetName(line.name);
        text->SetFont(font.Get());
        text->SetTextAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_VCENTER);
        text->SetShadowColor(kTextShadow);
        text->SetShadowOffset(kTextShadowOffset);
        // The address test works because the loop binds to the table's own entries by reference; a
        // copied `line` would never match, and no line would be multiline.
        text->SetMultiline(&line == &LINES[LINE_SKILLS]);
        text->SetInputEnabled(false);
        panel->AddControl(text.Get());
    }
    return panel;
}

void UIDebugInfoOverlay::OnGunReloadTimeUpdated(float seconds)
{
    DebugInfoState next = current;
    next.gunReloadTime = seconds;
    SetDebugInfoState(next);
}

void UIDebugInfoOverlay::OnAimingInfoUpdated(const float* values)
{
    // The five figures go in together, so one report moves the panels on by one step, not five.
    DebugInfoState next = current;
    next.dispersionMultiplier = values[2];
    next.dispersionByTurretRotation = values[3];
    next.dispersionByVehicleMovement = values[4];
    next.dispersionByVehicleRotation = values[5];
    next.aimingTime = values[6];
    SetDebugInfoState(next);
}

void UIDebugInfoOverlay::OnSkillStateUpdated(SkillID skill, bool active)
{
    DebugInfoState next = current;
    const std::string name = SkillName(skill);
    if (std::ranges::find(TRACKED_SKILLS, name) != TRACKED_SKILLS.end())
    {
        if (active)
        {
            next.activeSkills.insert(skill);
        }
        else
        {
            next.activeSkills.erase(skill);
        }
    }
    // Runs for an untracked skill too: the unchanged state then also becomes the previous one, and
    // every line turns white on both panels.
    SetDebugInfoState(next);
}

void UIDebugInfoOverlay::SetDebugInfoState(const DebugInfoState& state)
{
    // Exact comparison, made before `current` is replaced. A change too small to display still
    // counts: 2.5001 to 2.5004 shows 2.500 twice, yet in green.
    const std::array<bool, LINES.size()> changed{
        state.gunReloadTime != current.gunReloadTime,
        state.dispersionMultiplier != current.dispersionMultiplier,
        state.dispersionByTurretRotation != current.dispersionByTurretRotation,
        state.dispersionByVehicleMovement != current.dispersionByVehicleMovement,
        state.dispersionByVehicleRotation != current.dispersionByVehicleRotation,
        state.aimingTime != current.aimingTime,
        state.activeSkills != current.activeSkills,
    };
    for (UIControl* panel : {leftPanel.Get(), rightPanel.Get()})
    {
        for (std::size_t i = 0; i < LINES.size(); ++i)
        {
            auto* text = static_cast<Pelma::UIStaticText*>(panel->FindByName(LINES[i].name, false));
            text->SetTextColor(changed[i] ? CHANGED : Pelma::Color::White);
        }
    }
    previous = current;
    current = state;
    // The count came in with the copy of `current`. After the first report it is 1 here and 0 in
    // `previous`, so only the right panel shows; after the second, 2 and 1 show both.
    ++current.updateCount;
    UpdateDebugInfoView(rightPanel.Get(), current);
    UpdateDebugInfoView(leftPanel.Get(), previous);
}

void UIDebugInfoOverlay::UpdateDebugInfoView(UIControl* panel, const DebugInfoState& state)
{
    panel->SetVisible(state.updateCount > 0);
    const float values[] = {state.gunReloadTime,
                            state.dispersionMultiplier,
                            state.dispersionByTurretRotation,
                            state.dispersionByVehicleMovement,
                            state.dispersionByVehicleRotation,
                            state.aimingTime};
    for (std::size_t i = 0; i < std::size(values); ++i)
    {
        static_cast<Pelma::UIStaticText*>(panel->FindByName(LINES[i].name, false))
            ->SetText(Format(LINES[i].format, values[i]));
    }
    std::wstring skills;
    // The set is sorted, so the names keep their order between reports. Each name is followed by a
    // comma, the last one included.
    for (const SkillID& skill : state.activeSkills)
    {
        skills += Widen(SkillName(skill)) + L", ";
    }
    static_cast<Pelma::UIStaticText*>(panel->FindByName(LINES[LINE_SKILLS].name, false))->SetText(L"Skills: " + skills);
}
