/*
 * Passes statements to Python through a shell and collects its output.
 */
#include "Tests/Support/RunPython.h"

#include <cstdio>
#include <gtest/gtest.h>

std::string Testing::RunPython(const std::string& statements)
{
    const std::string command = "/usr/bin/python3 -c 'import array, collections, pickle, sys\n" + statements + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An `int` keeps the byte 0xFF apart from `EOF`.
    for (int byte; (byte = std::fgetc(pipe)) != EOF;)
    {
        output += static_cast<char>(byte);
    }
    EXPECT_EQ(pclose(pipe), 0);
    return output;
}
