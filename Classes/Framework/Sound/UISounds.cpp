#include "Classes/Framework/Sound/UISounds.h"

#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/ScreenId.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/UIEvent.h"

using namespace Pelma;

namespace
{
SoundEvent* FindSound(std::uint32_t id)
{
    const SfxSystem* sfx = SfxSystem::Instance();
    return sfx ? sfx->FindSound(id) : nullptr;
}

bool IsHangarLoaded()
{
    const UIScreen* garage = UIScreenManager::Instance()->GetScreen(SCREEN_GARAGE);
    return garage && garage->IsLoaded();
}

/// -1 at the left edge of the screen, +1 at the right.
float GetPan(const UIControl* control, const UIEvent* input)
{
    // A key press has no place.
    const bool touched = input && input->phase != UIEvent::PHASE_KEY;
    if (!touched && !control)
    {
        return 0.0f;
    }
    const float x = touched ? input->point.x : control->GetRect(true).GetCenter().x;
    return x / float(VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize().dx) * 2.0f - 1.0f;
}
} // namespace

void UISounds::PlayButtonBattle(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_BATTLE, caller, callerData);
}

void UISounds::PlayButtonChoose(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_CHOOSE, caller, callerData);
}

void UISounds::PlayButtonOk(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_OK, caller, callerData);
}

void UISounds::PlayButtonCancel(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_CANCEL, caller, callerData);
}

void UISounds::PlayButtonOpen(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_OPEN, caller, callerData);
}

void UISounds::PlayButtonClose(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_CLOSE, caller, callerData);
}

void UISounds::PlayCheckbox(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_CHECKBOX, caller, callerData);
}

void UISounds::PlayDrag(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_DRAG, caller, callerData);
}

void UISounds::PlayBuy(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_BUY, caller, callerData);
}

void UISounds::PlaySell(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_SELL, caller, callerData);
}

void UISounds::PlayModuleInstall(BaseObject* caller, void*, void* callerData)
{
    TriggerSoundWithMessageData(SOUND_BUTTON_MODULE_INSTALL, caller, callerData);
}

void UISounds::TriggerSwitch(BaseObject*, void*, void* callerData)
{
    TriggerUserSound(SOUND_BUTTON_CHECKBOX, static_cast<const UIEvent*>(callerData));
}

void UISounds::PlayCarousel()
{
    TriggerSound(SOUND_BUTTON_CAROUSEL);
}

void UISounds::StartPrebattleTimerPlayback()
{
    TriggerSound(SOUND_PREBATTLE_TIMER);
}

void UISounds::StopPrebattleTimerPlayback()
{
    StopSound(SOUND_PREBATTLE_TIMER);
}

void UISounds::TriggerSound(std::uint32_t id, bool stopFirst)
{
    TriggerPanSound(id, nullptr, nullptr, stopFirst);
}

void UISounds::TriggerUserSound(std::uint32_t id, const UIEvent* input, bool stopFirst)
{
    if (input)
    {
        TriggerPanSound(id, nullptr, input, stopFirst);
    }
}

void UISounds::TriggerSoundWithMessageData(std::uint32_t id, BaseObject* caller, void* callerData, bool stopFirst)
{
    TriggerPanSound(id, dynamic_cast<const UIControl*>(caller), static_cast<const UIEvent*>(callerData), stopFirst);
}

void UISounds::TriggerPanSound(std::uint32_t id, const UIControl* control, const UIEvent* input, bool stopFirst)
{
    SoundEvent* event = FindSound(id);
    if (!event)
    {
        return;
    }
    event->SetParameterValue(SfxSystem::SOUND_PARAM_HANGAR, IsHangarLoaded() ? 1.0f : 0.0f);
    event->SetParameterValue(SfxSystem::SOUND_PARAM_PAN, GetPan(control, input));
    if (stopFirst)
    {
        event->Stop(false);
    }
    event->Trigger();
}

void UISounds::StopSound(std::uint32_t id)
{
    if (SoundEvent* event = FindSound(id))
    {
        event->Stop(false);
    }
}
