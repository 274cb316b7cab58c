/*
 * Shows battle notifications as lines of text that wait, fade and then become free for the next
 * one. The options have to be read first, because they build the lines and a message raised
 * without any is dropped. An id raised in the queue is looked up in the key table, translated and
 * put on a line, which carries that id as its tag while it shows it. The tag ties a later repeat
 * or withdrawal to the right line, and the end of the text's fade clears it.
 */
#include "Classes/Battle/Notifications/TextNotificationControl.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <map>

namespace
{
constexpr char kDamagedModulesGroup[] = "Damaged modules";
constexpr char kBattleNotificationsGroup[] = "Battle notifications";

constexpr float kLineGap = 10.0f;
/// A line's tag while it shows nothing.
constexpr int kFreeLine = NotificationQueue::NO_NOTIFICATION;
/// The tag of the waits before a fade, so that a withdrawal stops only those.
constexpr int kWaitTag = 100;
// The text fades only down to this alpha; OnHideMessage then takes the line off in one step.
constexpr float kFadedTextAlpha = 0.2f;
constexpr int kFontSizeSearch = 1;
constexpr int kShadowTrack = 0;
constexpr int kTextTrack = 1;

using Id = NotificationQueue::eNotificationId;

// 13 and 32 have no text; 41 to 46 are full keys of their own.
const std::map<int, const char*> kNotificationKeys = {
    {NotificationQueue::ENGINE_DESTROYED, "engine_destroyed"},
    {NotificationQueue::TRACK_DESTROYED, "track_destroyed"},
    {NotificationQueue::GUN_DESTROYED, "gun_destroyed"},
    {NotificationQueue::TURRET_DESTROYED, "turret_destroyed"},
    {NotificationQueue::SURVEYING_DESTROYED, "surveying_destroyed"},
    {NotificationQueue::CANT_SHOOT_CREW_INACTIVE, "cant_shoot_crew_inactive"},
    {NotificationQueue::CANT_SHOOT_VEHICLE_DESTROYED, "cant_shoot_vehicle_destroyed"},
    {NotificationQueue::VEHICLE_ON_FIRE, "vehicle_on_fire"},
    {NotificationQueue::VEHICLE_BURNED, "vehicle_burned"},
    {NotificationQueue::VEHICLE_EXPLODED, "vehicle_exploded"},
    {NotificationQueue::VEHICLE_DROWN, "vehicle_drown"},
    {NotificationQueue::VEHICLE_CREW_DESTROYED, "vehicle_crew_destroyed"},
    {NotificationQueue::ENGINE_DAMAGED, "engine_damaged"},
    {NotificationQueue::TRACK_DAMAGED, "track_damaged"},
    {NotificationQueue::GUN_DAMAGED, "gun_damaged"},
    {NotificationQueue::TURRET_DAMAGED, "turret_damaged"},
    {NotificationQueue::SURVEYING_DAMAGED, "surveying_damaged"},
    {NotificationQueue::FUEL_TANK_DAMAGED, "fuel_tank_damaged"},
    {NotificationQueue::AMMO_BAY_DAMAGED, "ammo_bay_damaged"},
    {NotificationQueue::COMMANDER_CONTUSED, "commander_contused"},
    {NotificationQueue::GUNNER_CONTUSED, "gunner_contused"},
    {NotificationQueue::LOADER_CONTUSED, "loader_contused"},
    {NotificationQueue::DRIVER_CONTUSED, "driver_contused"},
    {NotificationQueue::CANT_SHOOT_NO_AMMO, "cant_shoot_no_ammo"},
    {NotificationQueue::NO_AMMO_TYPE, "no_ammo_type"},
    {NotificationQueue::CANT_SHOOT_GUN_RELOAD, "cant_shoot_gun_reload"},
    {NotificationQueue::CANT_SHOOT_GUN_UNDER_WATER, "cant_shoot_gun_under_water"},
    {NotificationQueue::RECOVERKIT_IN_COOLDOWN, "recoverkit_in_cooldown"},
    {NotificationQueue::FOLLOW_AIM_IN_SNIPER_DISABLED, "follow_aim_in_sniper_disabled"},
    {NotificationQueue::FOLLOW_AIM_IN_ARCADE_DISABLED, "follow_aim_in_arcade_disabled"},
    {NotificationQueue::CREW_HEALED, "crew_healed"},
    {NotificationQueue::MODULES_REPAIRED, "modules_repaired"},
    {NotificationQueue::FIRE_EXTINGUISHED, "fire_extinguished"},
    {NotificationQueue::ALL_RECOVERED, "all_recovered"},
    {NotificationQueue::CANT_REPAIR_ALL, "cant_repair_all"},
    {NotificationQueue::CANT_HEAL_ALL, "cant_heal_all"},
    {NotificationQueue::CANT_RECOVER_ALL, "cant_recover_all"},
    {NotificationQueue::CANT_EXTINGUISH_ALL, "cant_extinguish_all"},
    {NotificationQueue::CHOCOLATE_IN_USE, "#battle:Message/Equipment/chocolate_in_use"},
    {NotificationQueue::COCACOLA_IN_USE, "#battle:Message/Equipment/cocacola_in_use"},
    {NotificationQueue::RATION_IN_USE, "#battle:Message/Equipment/ration_in_use"},
    {NotificationQueue::RATION_UK_IN_USE, "#battle:Message/Equipment/ration_uk_in_use"},
    {NotificationQueue::BERSERK_IN_USE, "#battle:Message/Equipment/berserk_in_use"},
    {NotificationQueue::AFTERBURN_IN_USE, "#battle:Message/Equipment/afterburn_in_use"},
    {NotificationQueue::CHAT_COMMANDS_COOLDOWN, "chat_commands_cooldown"},
    {NotificationQueue::FOLLOW_AIM_IN_SNIPER_ENABLED, "follow_aim_in_sniper_enabled"},
    {NotificationQueue::FOLLOW_AIM_IN_ARCADE_ENABLED, "follow_aim_in_arcade_enabled"},
};

Pelma::Color WithAlpha(Pelma::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

/// Stops the track's running animation when it is a wait, which lets the fade queued behind it begin.
void StopWait(Pelma::UIControl* line, int track)
{
    // Null when nothing plays on the track. During the fade the playing animation does not carry
    // the wait tag, so a second withdrawal leaves it running.
    if (Pelma::Animation* playing = line->FindPlayingAnimation(track); playing && playing->GetTagId() == kWaitTag)
    {
        playing->Stop();
    }
}
} // namespace

TextNotificationControl::TextNotificationControl(const Pelma::Vector2& position)
    : UIVerticalBox(Pelma::Rect(position, Pelma::Vector2()), kLineGap, GROW_HCENTER, GROW_UP, FILL_REVERSED,
                    ALIGNMENT_CENTER, true, true)
{
    SetName("TextNotificationControl");
    SetInputEnabled(false);
}

TextNotificationControl::~TextNotificationControl()
{
    // Leaves the game logic while this class's overrides can still be reached: once a base
    // destructor runs, a virtual call no longer arrives at OnGameLogicLeaves.
    SetGameLogic(nullptr);
}

const char* TextNotificationControl::GetNotificationKey(NotificationQueue::eNotificationId id)
{
    const auto found = kNotificationKeys.find(id);
    return found == kNotificationKeys.end() ? nullptr : found->second;
}

void TextNotificationControl::OnGameLogicComes()
{
    if (NotificationQueue* queue = gameLogic->GetNotificationQueue())
    {
        queue->AddListener(this);
    }
}

void TextNotificationControl::OnGameLogicLeaves()
{
    // Mirrors OnGameLogicComes. gameLogic is still read here, so it has to stay valid until this
    // returns.
    if (NotificationQueue* queue = gameLogic->GetNotificationQueue())
    {
        queue->RemoveListener(this);
    }
}

void TextNotificationControl::OnDevOptionsChanged(const GameOptions* options)
{
    // A message already on show keeps the times its animations were made with; new times count
    // from the next message on.
    hideTime = options->Get<float>({"Text message hide time", kDamagedModulesGroup});
    waitTime = options->Get<float>({"Text message wait time", kDamagedModulesGroup});
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // unsigned number of lines to add.
    const std::size_t count = static_cast<std::size_t>(
        std::max(0, options->Get<std::int32_t>({"Count of texts notifications", kDamagedModulesGroup})));
    // Lines go from the back, which is the top of the column, so the bottom line with the newest
    // message is the last to be lost.
    while (GetChildren().size() > count)
    {
        RemoveControl(GetChildren().back().Get());
    }
    if (GetChildren().size() < count)
    {
        // One clone is shared by the lines added in this call, and none is made when there are
        // enough already. Lines that were there before keep their font.
        const Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(
            options->Get<float>({"Font size", kBattleNotificationsGroup}), true, kFontSizeSearch);
        while (GetChildren().size() < count)
        {
            AddTextControl(font.Get());
        }
    }
    colors[NotificationQueue::LEVEL_INFO] =
        options->Get<Pelma::Color>({"Color of info notification", kDamagedModulesGroup});
    colors[NotificationQueue::LEVEL_WARNING] =
        options->Get<Pelma::Color>({"Color of warning notification", kDamagedModulesGroup});
    colors[NotificationQueue::LEVEL_CRITICAL] =
        options->Get<Pelma::Color>({"Color of critical notification", kDamagedModulesGroup});
}

void TextNotificationControl::AddTextControl(Pelma::Font* font)
{
    const Pelma::RefPtr<Pelma::UIStaticText> line = Pelma::MakeRef<Pelma::UIStaticText>();
    line->SetFont(font);
    // The font fixes the height, 0 without one, while the width starts at 0 and is left to the
    // enlarging fit below.
    line->SetSize(Pelma::Vector2(0.0f, font ? font->GetFontHeight() : 0.0f));
    line->SetFittingOption(Pelma::TextBlock::FITTING_ENLARGE);
    line->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    line->SetVisible(false);
    line->SetTag(kFreeLine);
    line->SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));
    line->SetInputEnabled(false);
    AddControl(line.Get());
}

Pelma::UIStaticText* TextNotificationControl::LineAt(std::size_t index) const
{
    // Index 0 is the bottom line, the last index the top one. The cast relies on the children
    // being those AddTextControl makes. The index is not checked, so callers keep it below the
    // child count.
    return static_cast<Pelma::UIStaticText*>(GetChildren()[index].Get());
}

void TextNotificationControl::ShowMessage(NotificationQueue::eNotificationId id, bool add)
{
    // This id is also the tag of a free line, so without the return the search below would take a
    // free line for one that shows the message.
    if (id == NotificationQueue::NO_NOTIFICATION)
    {
        return;
    }
    Pelma::UIStaticText* shown = nullptr;
    for (std::size_t index = 0; index < GetChildren().size() && !shown; ++index)
    {
        if (LineAt(index)->GetTag() == id)
        {
            shown = LineAt(index);
        }
    }
    if (!add)
    {
        // A withdrawn message fades at once; one already fading goes on as it is.
        if (shown)
        {
            // Shadow and text wait on tracks of their own, so both waits have to be cut; stopping
            // one alone would make the two fade at different times.
            StopWait(shown, kShadowTrack);
            StopWait(shown, kTextTrack);
        }
        return;
    }
    // The id is still waiting or fading, so the repeat is dropped and does not restart its time.
    // With a wait of 3 seconds and a fade of 1, a repeat after 2 seconds changes nothing, while
    // one after 5 seconds shows the text again.
    if (shown && shown->IsAnimating(kShadowTrack))
    {
        return;
    }
    if (const char* key = GetNotificationKey(id))
    {
        AddNewMessage(Pelma::LocalizationSystem::GetLocalizedString(std::string_view(key)), id);
    }
}

void TextNotificationControl::AddNewMessage(const std::wstring& text, NotificationQueue::eNotificationId id)
{
    if (GetChildren().empty())
    {
        return;
    }
    // A hidden bottom line is used where it stands, even if older lines above it still show, as
    // can happen when the newest message was withdrawn early.
    Pelma::UIStaticText* line = LineAt(0);
    if (line->GetVisible())
    {
        // Every line is busy or the bottom one is: the top line is taken over and moves to the bottom.
        line = LineAt(GetChildren().size() - 1);
        BringChildBack(line);
        Invalidate();
        // Without this the new wait and fade would queue behind the old ones. With a single line,
        // that line is both top and bottom and is reused in place.
        line->StopAnimations();
    }
    // The level is used as an index without a check, so it has to stay within 0 to 2.
    const Pelma::Color color = colors[NotificationQueue::GetNotificationLevel(id)];
    line->SetTextColor(color);
    // An earlier fade left the shadow at alpha 0 and the text at 0.2, so both colours are set in
    // full for each message.
    line->SetShadowColor(Pelma::Color(0.0f, 0.0f, 0.0f, 1.0f));
    line->SetText(text);
    line->SetTag(id);
    line->SetVisible(true);
    Invalidate();

    // Shadow and text run side by side on two tracks, each a wait followed by a fade. With a wait
    // of 3 seconds and a fade of 1, the line hides after 4 seconds; if the id is withdrawn after 1
    // second, it hides after 2.
    line->WaitAnimation(waitTime, kShadowTrack)->SetTagId(kWaitTag);
    line->ShadowColorAnimation(Pelma::Color(0.0f, 0.0f, 0.0f, 0.0f), hideTime, Pelma::Interpolation::Linear,
                               kShadowTrack);
    line->WaitAnimation(waitTime, kTextTrack)->SetTagId(kWaitTag);
    Pelma::Animation* fade =
        line->TextColorAnimation(WithAlpha(color, kFadedTextAlpha), hideTime, Pelma::Interpolation::Linear, kTextTrack);
    // Of the two fades only the text's reports its end, so a message that runs out frees its line
    // once.
    fade->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, Pelma::Message(this, [this, line] { OnHideMessage(line); }));
}

void TextNotificationControl::OnHideMessage(Pelma::UIStaticText* line)
{
    // With the tag cleared the same id can be shown anew. The line keeps its place among the
    // children.
    line->SetTag(kFreeLine);
    line->SetVisible(false);
}
