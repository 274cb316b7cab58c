#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"

#include <array>

class GameOptions;
namespace Pelma
{
class Font;
class UIStaticText;
} // namespace Pelma

/// The battle notifications about the player's own vehicle as a short column of centred lines above the bottom HUD:
/// each raised id shows its text in the colour of its level, waits, fades and hides; withdrawing the id cuts the wait
/// short. The newest message takes the bottom line. Lines exist only once the developer options have been read.
class TextNotificationControl final : public UIVerticalBox, public GameLogicAware, public NotificationListener
{
public:
    explicit TextNotificationControl(const Pelma::Vector2& position);

    /// Rereads the times, the colours and the number of lines.
    void OnDevOptionsChanged(const GameOptions* options);

    void NotificationAdded(const NotificationQueue::eNotificationId& id) override { ShowMessage(id, true); }
    void NotificationRemoved(const NotificationQueue::eNotificationId& id) override { ShowMessage(id, false); }

    void ShowMessage(NotificationQueue::eNotificationId id, bool add);
    void AddNewMessage(const std::wstring& text, NotificationQueue::eNotificationId id);
    /// Appends one free line.
    void AddTextControl(Pelma::Font* font);

    /// The key of an id's text, or null for an id without one.
    static const char* GetNotificationKey(NotificationQueue::eNotificationId id);

protected:
    ~TextNotificationControl() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void OnHideMessage(Pelma::UIStaticText* line);
    Pelma::UIStaticText* LineAt(std::size_t index) const;

    /// Indexed by `NotificationQueue::eNotificationLevel`.
    std::array<Pelma::Color, 3> colors{Pelma::Color::White, Pelma::Color::White, Pelma::Color::White};

    // Shared by every column, like the options they come from.
    static inline float waitTime = 0.0f;
    static inline float hideTime = 0.0f;
};
