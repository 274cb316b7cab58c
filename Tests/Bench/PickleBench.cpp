#include "Libs/pickle/PickleLoader.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>

/// Loads and frees the pickle on standard input again and again; prints the best time in seconds.
int main()
{
    constexpr int kRounds = 40;
    const std::string bytes(std::istreambuf_iterator<char>(std::cin), {});

    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int round = 0; round < kRounds; ++round)
    {
        const auto start = std::chrono::steady_clock::now();
        {
            OC::Val value;
            OC::PickleLoader(bytes).decode_(value);
        }
        best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
    }
    std::cout << best.count() << '\n';
}
