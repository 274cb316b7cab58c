#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Chat/ChatChannels.h"
#include "Classes/Chat/ChatCommand.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/Controls/UIButton.h"

#include <cstdint>
#include <string>
#include <vector>

class GameOptions;
class UICircleProgress;
class UISkipableControl;

/// One command of the wheel. Hovering never changes its look, and a finger sliding across the open wheel presses
/// each button in turn.
class UIChatCommandButton final : public Pelma::UIButton
{
public:
    UIChatCommandButton();

    bool SystemProcessInput(Pelma::UIEvent* event) override;
    void SystemDidSetHovered() override {}
    void SystemDidRemoveHovered() override {}
    /// Its area at its own scale 1 and as it is now, widened by `kTouchMargin` for a finger already on it.
    bool IsPointInside(const Pelma::Vector2& point, bool enlarged) const;

    static constexpr float kTouchMargin = 15.0f;

private:
    void ReleaseTouch(Pelma::UIEvent* event, bool inside);
};

/// The corner button that opens two quarter-circle sectors of battle chat commands for the team: follow me (back to
/// base while the player's base is being captured), help me, attack (this enemy, when one is targeted), reloading,
/// yes and no. A used command stays greyed out for a while; too many commands within the quota's window close the
/// wheel and block it for a cooldown.
class UIChatCommands final : public Pelma::UIButton,
                             public GameLogicAware,
                             public ClientArenaDelegate,
                             public PlayerOptionsDelegate,
                             public ChatChannels::OnChannelComesLeavesListener
{
public:
    static constexpr float INNER_SECTOR_RADIUS = 195.0f;
    static constexpr float OUTER_SECTOR_RADIUS = 280.0f;

    /// The events that the wheel performs on itself.
    enum eEvent
    {
        EVENT_EXPANDED = 11,
        EVENT_COLLAPSED = 12,
    };

    struct CommandWithSpriteFrame
    {
        ChatCommand::type command;
        std::int32_t frame;
    };

    UIChatCommands();

    /// The shared settings of every wheel, its disabled colour and its debug drawing.
    void OnDevOptionsChanged(GameOptions* options, bool showDebugRects);
    /// Mirrors the wheel to the left corner.
    void SetIsLeftHanded(bool left);
    void Collapse();

    bool SystemInput(Pelma::UIEvent* event) override;
    bool SystemProcessInput(Pelma::UIEvent* event) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;
    void OnBasePointsUpdated(const BasePointsInfo* info, bool live) override;
    void OnPlayerOptionsChanged() override;
    void OnChannelComes(ChatChannels::Channel& channel) override;
    void OnChannelLeaves(ChatChannels::Channel& /*channel*/) override {}

    /// A quarter disc of the wheel's width about its bottom corner, in screen units.
    bool IsPointInside(const Pelma::Vector2& point, bool enlarged) const;

    bool IsOpen() const { return GetSelected(); }
    bool IsBlocked() const { return blocked; }
    bool IsLeftHanded() const { return leftHanded; }
    bool IsBaseUnderCapture() const { return baseUnderCapture; }
    Pelma::UIControl* GetInnerSector() const { return innerSector.Get(); }
    Pelma::UIControl* GetOuterSector() const { return outerSector.Get(); }
    UIChatCommandButton* GetAttackButton() const { return attackButton; }
    UIChatCommandButton* GetFollowMeButton() const { return followMeButton; }
    UISkipableControl* GetCatcher() const { return catcher.Get(); }
    UICircleProgress* GetCooldownPie() const { return cooldownPie.Get(); }
    Pelma::UIControlBackground* GetOpenStateLayer() const { return openStateLayer.Get(); }
    const std::vector<std::uint64_t>& GetSendHistory() const { return sendHistory; }

protected:
    ~UIChatCommands() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void FillSectorWithCommands(const std::vector<CommandWithSpriteFrame>& commands, Pelma::UIControl* sector,
                                bool inner);
    Pelma::RefPtr<UIChatCommandButton> CreateButton(float radius, ChatCommand::type command,
                                                    const std::string& backgroundPath);
    void Expand();
    /// The buttons' backgrounds and icons fade in or out with their sector.
    void FadeSector(Pelma::UIControl* sector, bool in);
    void StopSectorAnimations();
    void RemoveCatcher();
    /// True when this send exceeds the quota, which then starts over.
    bool IsQuotaExceeded();
    void ResetHistory();
    void SetFollowMeLook();
    int FindAttackTarget() const;

    void OnPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnCommandPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnCommandChosen(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnCommandReleased(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSkipableBackgroundClick(Pelma::BaseObject* caller, void* userData, void* callerData);
    // The ends of the sectors' animations, of the quota's cooldown and of a command's.
    void OnInnerSectorShown(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnOuterSectorHidden(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnInnerSectorHidden(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnCooldownEnds(Pelma::BaseObject* caller, void* userData, void* callerData);
    void EnableCommand(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::RefPtr<Pelma::UIControl> innerSector;
    Pelma::RefPtr<Pelma::UIControl> outerSector;
    UIChatCommandButton* attackButton = nullptr;
    UIChatCommandButton* followMeButton = nullptr;
    UIChatCommandButton* heldButton = nullptr;
    bool baseUnderCapture = false;
    bool blocked = false;
    bool leftHanded = false;
    bool playerOptionsDelegate = false;
    Pelma::RefPtr<Pelma::UIControlBackground> fixedLayer;
    Pelma::RefPtr<Pelma::UIControlBackground> openStateLayer;
    Pelma::RefPtr<UISkipableControl> catcher;
    Pelma::RefPtr<UICircleProgress> cooldownPie;
    /// Send times in milliseconds, a ring of one more than the quota; 0 is an empty slot.
    std::vector<std::uint64_t> sendHistory;
    std::size_t historyPosition = 0;
};
