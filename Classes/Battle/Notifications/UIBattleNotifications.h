#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Chat/ChatChannels.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"

#include <array>
#include <map>

class GameOptions;
class UIBattleNotification;
namespace Pelma
{
class Sprite;
}

/// The battle HUD's kill feed: a short column of lines, one for every vehicle destroyed (killer, icon, victim), every
/// battle chat command (sender, icon, text) and every message in the battle's team and common channels. The newest
/// line is opaque and each older one fainter; every line waits, fades and hides on its own, and the feed hides when
/// its newest line has gone.
class UIBattleNotifications final : public UIVerticalBox,
                                    public GameLogicAware,
                                    public ChatChannels::Channel::MessageReceivedListener,
                                    public ChatChannels::OnChannelComesLeavesListener,
                                    public ClientArenaDelegate
{
public:
    /// Frames of the kill sprite.
    enum eKillFrame : int
    {
        FRAME_KILL = 0,
        FRAME_TEAM_MESSAGE = 1,
        FRAME_COMMON_MESSAGE = 2,
        FRAME_SELF_DESTRUCTION = 3,
        FRAME_SQUAD_MESSAGE = 4,
    };

    explicit UIBattleNotifications(const Pelma::Vector2& position);

    void OnDevOptionsChanged(const GameOptions* options);
    /// The arena whose vehicles the lines name: the facade's while one is attached.
    void SetArena(ClientArena* newArena);
    /// Whether a typed text fits a line's action; false while the feed has no lines.
    bool DoesTextFitAsAction(const std::wstring& text) const;

    void OnVehicleAdded(const ArenaVehicleInfo* info, bool live) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void MessageReceived(int channelId, const ChatChannels::ChatMessage& message) override;
    void OnChannelComes(ChatChannels::Channel& channel) override;
    void OnChannelLeaves(ChatChannels::Channel& /*channel*/) override {}
    /// A user chat command; its caller data is the command's response.
    void OnUserChatCommand(Pelma::BaseObject* caller, void* userData, void* callerData);

    void UpdateLayout() override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    UIBattleNotification* GetLine(std::size_t index) const;
    std::size_t GetLineCount() const { return GetChildren().size(); }

    /// An account's player sends commands and messages; the arena knows his vehicle by this number.
    static std::int64_t AccountOf(const ArenaVehicleInfo& info);

protected:
    ~UIBattleNotifications() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    UIBattleNotification* AddNewMessage();
    /// Each line's alpha by its place: the texts' colours are set anew with every message.
    void ApplyAlphas();
    void AddNewControl();
    void OnTimeToHide(UIBattleNotification* line);
    void OnMessageHidden(UIBattleNotification* line);
    /// Colours by who is involved: the player and his squad, allies, enemies.
    Pelma::Color SenderColor(const ArenaVehicleInfo* sender) const;
    Pelma::Color KillColor(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer) const;
    const ArenaVehicleInfo* PlayerInfo() const;
    void ListenTo(int channelId, bool listen);

    std::map<std::int64_t, std::int32_t> vehiclesByAccount;
    Pelma::RefPtr<ClientArena> arena;
    Pelma::RefPtr<Pelma::Sprite> killSprite;
    Pelma::RefPtr<Pelma::Sprite> commandSprite;

    // Shared by every feed, like the options they come from.
    static inline float alphaFall = 0.0f;
    static inline Pelma::Color green = Pelma::Color::White;
    static inline Pelma::Color red = Pelma::Color::White;
    static inline Pelma::Color teamkill = Pelma::Color::White;
    static inline Pelma::Color squad = Pelma::Color::White;
    static inline float waitTime = 0.0f;
    static inline float hideTime = 0.0f;
    static inline float backgroundAlpha = 0.0f;
};
