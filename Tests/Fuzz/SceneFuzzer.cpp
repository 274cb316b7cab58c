// Scene files also arrive in downloaded content packs. Whatever bytes one holds, reading it gives either null and one
// content problem about it, or a tree whose every triangle names vertices that it has.
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Files/SceneFile.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
#include <cstdlib>

using namespace Pelma;

namespace
{
bool TrianglesAreWhole(const Entity& entity)
{
    if (const RenderObject* object = entity.GetRenderObject())
    {
        for (const RenderBatch& batch : object->GetRenderBatches())
        {
            const Vector<uint16>& indices = batch.polygons->GetIndices();
            const std::size_t vertexCount = batch.polygons->GetVertices().size();
            if (indices.size() % 3 != 0 ||
                std::ranges::any_of(indices, [&](uint16 index) { return index >= vertexCount; }))
            {
                return false;
            }
        }
    }
    return std::ranges::all_of(entity.GetChildren(),
                               [](const RefPtr<Entity>& child) { return TrianglesAreWhole(*child); });
}

/// Effects in a file name sprites, which are looked up as a screen would.
struct Drawing
{
    Drawing()
    {
        Logger::SetConsoleEnabled(false);
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    }

    RenderServices services;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Drawing drawing;
    ContentProblems::Clear();

    const RefPtr<Entity> root = SceneFile::Read(String(data, data + size), "fuzzed.sc2");
    // A sprite that an effect names may be missing too.
    const auto aboutTheFile = [](const String& problem) { return problem.find("fuzzed.sc2") != String::npos; };
    const bool holds = root ? TrianglesAreWhole(*root) && TrianglesAreWhole(*root->Clone())
                            : std::ranges::count_if(ContentProblems::GetAll(), aboutTheFile) == 1;
    if (!holds)
    {
        std::abort();
    }
    return 0;
}
