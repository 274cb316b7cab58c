// Plays any bytes to the entities of a battle as the server's messages: the player's Avatar, a Vehicle in view and
// one chunk of destructibles. Each of the three is created from the input, and then takes a row of messages until
// the input ends:
//   creation:  a length byte and that many bytes of the entity's properties, for each of the three in turn;
//   a message: whom (0 the Avatar, 1 the Vehicle, 2 the chunk), what (0 a method, 1 a property, 2 a nested property,
//              3 a slice of one), its index, a length byte and the body.

#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Classes/NQ/TarvoServerMessageHandler.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/entity_defs/DefsDigest.h"

#include <array>

namespace
{
constexpr SpaceID kSpace = 1;
constexpr EntityID kAvatar = 1, kVehicle = 2, kChunk = 3;
// The entities' type numbers, as the definitions give them.
constexpr EntityTypeID kAvatarType = 1, kVehicleType = 2, kChunkType = 3;
constexpr std::array<EntityID, 3> kTargets = {kAvatar, kVehicle, kChunk};
constexpr int kMaxMessages = 256;

enum class What : std::uint8_t
{
    Method,
    Property,
    NestedProperty,
    Slice,
};

/// Kept between inputs, as a connection opens a socket and makes a key.
struct Client
{
    Client()
    {
        Pelma::Logger::SetConsoleEnabled(false);
        factory.extensionFactories().add(&gameLogic);
    }

    EntityGameLogicFactory gameLogic;
    EntityFactory factory;
    NQConnection connection{factory, DefsDigest::constants()};
    TarvoServerMessageHandler handler{connection.entities()};
};

std::string Take(MemoryIStream& input, int length)
{
    length = std::min(length, input.remainingLength());
    return std::string(static_cast<const char*>(input.retrieve(length)), length);
}

std::string TakeBody(MemoryIStream& input)
{
    std::uint8_t length = 0;
    input >> length;
    return Take(input, length);
}

void Create(Client& client, MemoryIStream& input)
{
    const NQ::Vector3 place(10, 5, 10);
    const std::string avatarBytes = TakeBody(input);
    MemoryIStream avatar(avatarBytes);
    client.handler.onBasePlayerCreate(kAvatar, kAvatarType, avatar);
    const std::string cellBytes = TakeBody(input);
    MemoryIStream avatarCell(cellBytes);
    client.handler.onCellPlayerCreate(kAvatar, kSpace, NULL_ENTITY_ID, place, 0, 0, 0, avatarCell);
    for (const auto [id, type] : {std::pair{kVehicle, kVehicleType}, std::pair{kChunk, kChunkType}})
    {
        const std::string bytes = TakeBody(input);
        MemoryIStream properties(bytes);
        client.handler.onEntityCreate(id, type, kSpace, NULL_ENTITY_ID, place, 0, 0, 0, properties);
    }
}

void Play(Client& client, MemoryIStream& input)
{
    std::uint8_t whom = 0, what = 0, index = 0;
    input >> whom >> what >> index;
    const EntityID id = kTargets[whom % kTargets.size()];
    const std::string body = TakeBody(input);
    MemoryIStream data(body);
    switch (What(what % 4))
    {
    case What::Method:
        client.handler.onEntityMethod(id, index, data);
        break;
    case What::Property:
        client.handler.onEntityProperty(id, index, data);
        break;
    case What::NestedProperty:
        client.handler.onNestedEntityProperty(id, data, false);
        break;
    case What::Slice:
        client.handler.onNestedEntityProperty(id, data, true);
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Client client;
    MemoryIStream input(data, static_cast<int>(size));
    Create(client, input);
    for (int count = 0; count < kMaxMessages && input.remainingLength() > 0; ++count)
    {
        Play(client, input);
        client.connection.entities().tick(count * 0.1);
    }
    client.connection.entities().clearAllEntities();
    return 0;
}
