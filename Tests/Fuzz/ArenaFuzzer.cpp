// Hands any bytes to a battle's arena as the server's updates. The input is a row of records: a kind, a length in
// two bytes and that many bytes of pickle; the kind 255 carries the far vehicles' positions instead, its first half
// the indices and the rest the coordinates.

#include "Classes/Battle/Logic/ArenaGuiType.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Items.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"

#include <cstring>

namespace
{
constexpr std::uint8_t kPositions = 255;
constexpr int kMapId = 1;

/// The vehicles' definitions, which the list of vehicles is read against, are loaded once.
struct World
{
    World()
    {
        Pelma::Logger::SetConsoleEnabled(false);
        items.Init();
    }

    Items items;
};

std::string Take(MemoryIStream& input, int length)
{
    length = std::min(length, input.remainingLength());
    return std::string(static_cast<const char*>(input.retrieve(length)), length);
}

void UpdatePositions(ClientArena& arena, const std::string& bytes)
{
    const std::size_t half = bytes.size() / 2;
    const std::vector<std::uint8_t> indices(bytes.begin(), bytes.begin() + half);
    std::vector<std::int16_t> coordinates((bytes.size() - half) / 2);
    if (!coordinates.empty())
    {
        std::memcpy(coordinates.data(), bytes.data() + half, coordinates.size() * sizeof(std::int16_t));
    }
    arena.UpdatePositions(indices, coordinates);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;
    const auto arena = Pelma::MakeRef<ClientArena>(kMapId, ARENA_GUI_TYPE::RANDOM, "Fuzzer");
    MemoryIStream input(data, static_cast<int>(size));
    while (input.remainingLength() >= 3)
    {
        std::uint8_t kind = 0;
        std::uint16_t length = 0;
        input >> kind >> length;
        const std::string bytes = Take(input, length);
        if (kind == kPositions)
        {
            UpdatePositions(*arena, bytes);
        }
        else
        {
            arena->UpdateArena(kind, bytes);
        }
    }
    return 0;
}
