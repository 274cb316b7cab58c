#pragma once

class GameCamera;
class TutorialController;

/// The battle's camera as the steps ask about it.
namespace TutorialCamera
{
/// Null before the scene exists.
GameCamera* Get(const TutorialController* controller);
bool IsSniperView(const TutorialController* controller);
/// One of `GameCamera::eFollowAimOverride`.
void SetFollowAim(const TutorialController* controller, int value);
} // namespace TutorialCamera
