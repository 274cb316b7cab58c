#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/UI/Screens/UIScreen.h"

#include <map>

namespace Pelma
{
class UIScreenTransition;

/// Knows the screens by number.
class UIScreenManager : public Singleton<UIScreenManager>
{
public:
    static constexpr int kNoScreen = -1;

    void RegisterScreen(int screenId, UIScreen* screen);
    void UnregisterAllScreens();

    /// Null when no screen has this id.
    UIScreen* GetScreen(int screenId) const;
    /// The screen last asked for. It is shown from the next update on, or after the transition.
    UIScreen* GetScreen() const { return GetScreen(currentId); }
    int GetScreenId() const { return currentId; }

    void SetFirst(int screenId) { SetScreen(screenId); }
    /// An id that is not registered logs a warning and changes nothing.
    void SetScreen(int screenId, UIScreenTransition* transition = nullptr);
    /// How often each registered screen has been asked for since the start, by id.
    const std::map<int, int>& GetRequestCounts() const { return requestCounts; }

private:
    std::map<int, RefPtr<UIScreen>> screens;
    std::map<int, int> requestCounts;
    int currentId = kNoScreen;
};
} // namespace Pelma
