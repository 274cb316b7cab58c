/*
 * Hands the process to the engine's core, whose result becomes the exit code.
 */
#include "Engine/Application/Core.h"

int main(int argc, char* argv[])
{
    return Pelma::Core::Run(argc, argv, 0);
}
