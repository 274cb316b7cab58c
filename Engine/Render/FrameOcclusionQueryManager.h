#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace Pelma
{
/// The fragments that each render layer drew, frame by frame. Whatever draws a layer with a counting query running
/// adds the query's result for the frame it is drawing; a frame's figures can be read during the next one.
/// OpenGL ES 3 has no query that counts fragments (only whether any passed), so on it every layer reads 0.
class FrameOcclusionQueryManager final : public Singleton<FrameOcclusionQueryManager>
{
public:
    /// Makes the figures of the frame just drawn the latest, and starts counting anew.
    void BeginFrame();
    /// Adds to the layer's fragments in the frame being drawn.
    void AddFragments(std::string_view layer, uint32 fragments);
    /// The fragments that the layer drew in the latest frame; 0 for a layer that drew nothing, or was not counted.
    uint32 GetFrameStats(std::string_view layer) const;

private:
    using Counts = std::map<std::string, uint32, std::less<>>;

    Counts drawing;
    Counts latest;
};
} // namespace Pelma
