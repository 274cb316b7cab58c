#pragma once

#include "Engine/Core/Base/ContentProblems.h"
#include "Tests/Support/PumpUntil.h"
#include "Tests/Support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing
{
/// The fixture for tests that touch files, strings, jobs, the clocks or the log.
class EngineTest : public testing::Test, public Sandbox
{
};
} // namespace Testing
