#pragma once

namespace Pelma
{
/// From now on a crash writes the addresses on its stack to standard error, which the journeys turn into source lines.
/// Signals that already have a handler, such as a sanitizer's, are left to it.
void TraceCrashes();
} // namespace Pelma
