#pragma once

#include "Classes/Framework/Sound/SoundId.h"
#include "Engine/Core/Base/Singleton.h"

namespace Pelma
{
class BaseObject;
class UIControl;
struct UIEvent;
} // namespace Pelma

/// The sounds of the interface, heard from where the touch or the control is. The handlers bind straight to controls:
///
///     button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonOk});
///
/// Their caller is the control and their caller data the `UIEvent`; either may be null. Silent until `SfxSystem` has
/// loaded.
class UISounds final : public Pelma::Singleton<UISounds>
{
public:
    void PlayButtonBattle(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayButtonChoose(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayButtonOk(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayButtonCancel(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayButtonOpen(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayButtonClose(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayCheckbox(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayDrag(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayBuy(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlaySell(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    void PlayModuleInstall(Pelma::BaseObject* caller = nullptr, void* userData = nullptr, void* callerData = nullptr);
    /// Silent without an input event, so that a switch that is set by code makes no sound.
    void TriggerSwitch(Pelma::BaseObject* caller, void* userData, void* callerData);

    static void PlayCarousel();
    static void StartPrebattleTimerPlayback();
    static void StopPrebattleTimerPlayback();

    /// With `stopFirst` the sound starts over instead of overlapping itself.
    static void TriggerSound(std::uint32_t id, bool stopFirst = true);
    /// Silent without an input event.
    static void TriggerUserSound(std::uint32_t id, const Pelma::UIEvent* input, bool stopFirst = true);
    static void TriggerSoundWithMessageData(std::uint32_t id, Pelma::BaseObject* caller, void* callerData,
                                            bool stopFirst = true);
    static void TriggerPanSound(std::uint32_t id, const Pelma::UIControl* control, const Pelma::UIEvent* input,
                                bool stopFirst);
    static void StopSound(std::uint32_t id);
};
