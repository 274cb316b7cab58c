#pragma once

#include <set>

namespace Pelma
{
/// Which keys are held. A key's code is its USB usage id, which names its place whatever the layout: A is 4, Z is 29.
class KeyboardDevice
{
public:
    bool IsKeyPressed(int key) const { return pressedKeys.contains(key); }
    void ClearAllKeys() { pressedKeys.clear(); }

    void OnKeyPressed(int key) { pressedKeys.insert(key); }
    void OnKeyReleased(int key) { pressedKeys.erase(key); }

private:
    std::set<int> pressedKeys;
};
} // namespace Pelma
