/*
 * Builds the debug render state, whose default from the header stands until InitRenderStates has
 * run.
 */
#include "Classes/Utils/Rendering/RenderStateUtils.h"

using namespace Pelma;

void RenderStateUtils::InitRenderStates()
{
    debugRenderState =
        RenderState::WithStateWord(RenderState::RENDERSTATE_3D_BLEND, RenderStateData::STATE_COLORMASK_ALL);
}
