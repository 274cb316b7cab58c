/*
 * Keeps screens alive under their numbers and passes requests for them to the control system,
 * which does the switching.
 */
#include "Engine/UI/Screens/UIScreenManager.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
void UIScreenManager::RegisterScreen(int screenId, UIScreen* screen)
{
    // Registering an id again replaces its screen and releases the reference to the former one.
    screens[screenId] = screen;
}

void UIScreenManager::UnregisterAllScreens()
{
    currentId = kNoScreen;
    // A dying screen may ask for another, so the map is emptied before any dies.
    const auto dying = std::exchange(screens, {});
}

UIScreen* UIScreenManager::GetScreen(int screenId) const
{
    const auto found = screens.find(screenId);
    return found == screens.end() ? nullptr : found->second.Get();
}

void UIScreenManager::SetScreen(int screenId, UIScreenTransition* transition)
{
    UIScreen* screen = GetScreen(screenId);
    if (!screen)
    {
        Logger::Warning("Screen %d is not registered", screenId);
        return;
    }
    // Set before the call below, so code that it runs already sees the new id.
    currentId = screenId;
    ++requestCounts[screenId];
    UIControlSystem::Instance()->SetScreen(screen, transition);
}
} // namespace Pelma
