// What tests use beyond the standard headers.
#define GTEST_HAS_PTHREAD 1 // as the library is built, and as its CMake targets say on the command line
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
