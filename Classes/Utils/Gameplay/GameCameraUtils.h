#pragma once

namespace GameCameraUtils
{
/// Whether `angle` lies in the sector of this whole width around `centre`, edges included. In degrees.
bool CheckAngleInRange(float centre, float width, float angle);
} // namespace GameCameraUtils
