/*
 * Sets up an entity model and lets tests drive it with hand-written bytes. The fixture is itself
 * the factory that gives a new entity its game logic: a Recorder, which turns handler calls into
 * journal lines that start with the entity's id. Helpers such as Call and SetProperty convert hex
 * text to a stream and pass it to the model, whose handlers then write to the journal before the
 * helper returns. Debug messages that tell of a failure are gathered apart, and a test has to take
 * those it expects.
 */
#pragma once

#include "Classes/NQ/EntitiesGameLogic/EntityGameLogicFactory.h"
#include "Classes/NQ/GeneratedSource/Entities/AccountExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/AvatarExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/VehicleExtension.h"
#include "Classes/NQ/GeneratedSource/EntityFactory.h"
#include "Classes/NQ/StreamReceiver.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/connection_model/Stages/EntityEntryBlocker.h"
#include "Libs/cstdzr/DebugFilter.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/entity_defs/DefsDigest.h"
#include "Libs/entity_defs/EntityType.h"

#include <gmock/gmock.h>

/// An entity model that is not connected to anything. Its game logic writes all that it is told into a journal.
class EntityWorld : public testing::Test, private EntityGameLogicFactory
{
public:
    using Lines = std::vector<std::string>;

    // Not 0, since a move to space 0 leaves an entity in the space where it is.
    static constexpr SpaceID kSpace = 7;

    /// "0A FF" to two bytes.
    static std::string Hex(const std::string& digits)
    {
        std::string bytes;
        std::istringstream in(digits);
        // Bytes must be parted by spaces: "0AFF" would be read as one number and cut down to FF.
        // The variable is an unsigned because reading into a char would take a single character
        // instead of a number.
        for (unsigned byte = 0; in >> std::hex >> byte;)
        {
            bytes += static_cast<char>(byte);
        }
        return bytes;
    }

protected:
    EntityWorld()
    {
        // Has to happen before any entity is created, as entities get their recorders from this
        // factory.
        factory.extensionFactories().add(this);
        DebugFilter::instance().output([this](int, std::string_view text) {
            // Other messages are let go, so a test fails only on these two kinds.
            if (text.find("FAILED") != text.npos || text.find("Unknown") != text.npos)
            {
                complaints.emplace_back(text);
            }
        });
    }

    ~EntityWorld() override
    {
        // A test's callback may refer to locals that no longer exist, and the clean-up below
        // writes lines too.
        onNote = nullptr;
        // Recorders write "gone" when they are destroyed. The journal is declared after the
        // connection and so dies before it; entities left to the connection's destructor would
        // write to a dead vector.
        entities.clearAllEntities();
        // The installed output captures this object, so it has to be replaced before the object
        // goes.
        DebugFilter::instance().output(savedOutput);
        EXPECT_THAT(complaints, testing::IsEmpty());
    }

    Lines TakeJournal() { return std::exchange(journal, {}); }
    Lines TakeComplaints() { return std::exchange(complaints, {}); }

    const Account& CreateAccount(EntityID id)
    {
        CreatePlayer(id, EntityType::Account, "03 41 6E 6E 00 00");
        // Relies on the creation having worked, since the player is dereferenced unchecked.
        return static_cast<const Account&>(*entities.pPlayer());
    }

    const Avatar& CreateAvatar(EntityID id)
    {
        CreatePlayer(id, EntityType::Avatar, "01 42  01 00 00 00 00 00 00 00  09 00 00 00  02  00  03  04 00  00  06");
        return static_cast<const Avatar&>(*entities.pPlayer());
    }

    // Needs a player made by CreateAvatar with the same id. Without one the model complains and
    // creates nothing.
    void CreateCellPlayer(EntityID id)
    {
        const std::string bytes = Hex("02 10 00 00 00 01 00");
        MemoryIStream data(bytes);
        entities.onCellPlayerCreate(id, kSpace, 0, {}, 0, 0, 0, data);
    }

    // Returns null if the model refused the data. For an id already in use it returns the entity
    // that has it, which must be a vehicle because the cast is not checked.
    Vehicle* CreateVehicle(EntityID id, EntityID ridesOn = 0, const std::string& properties = "")
    {
        const std::string bytes = Hex(properties);
        MemoryIStream data(bytes);
        entities.onEntityCreate(id, EntityTypeID(EntityType::Vehicle), kSpace, ridesOn, {}, 0, 0, 0, data);
        return static_cast<Vehicle*>(entities.findAny(id));
    }

    // The position is relative to ridesOn, or to the space if that is 0. Pitch and roll are set to
    // 0, so a move through here overwrites them.
    void Move(EntityID id, EntityID ridesOn, const NQ::Vector3& position = {}, float yaw = 0.f)
    {
        entities.onEntityMoveWithError(id, kSpace, ridesOn, position, {}, yaw, 0, 0);
    }

    /// Returns the number of bytes left unread.
    int Call(EntityID id, int method, const std::string& arguments)
    {
        const std::string bytes = Hex(arguments);
        MemoryIStream data(bytes);
        entities.onEntityMethod(id, method, data);
        return data.remainingLength();
    }

    void SetProperty(EntityID id, int property, const std::string& value)
    {
        const std::string bytes = Hex(value);
        MemoryIStream data(bytes);
        entities.onEntityProperty(id, property, data);
    }

    // The stream holds the path to the changed element as well as its value; isSlice tells the
    // model to read a range of elements instead of one.
    void Change(EntityID id, bool isSlice, const std::string& change)
    {
        const std::string bytes = Hex(change);
        MemoryIStream data(bytes);
        entities.onNestedEntityProperty(id, data, isSlice);
    }

    /// Entities with an id in here hold back their entry until their condition is reset.
    std::map<EntityID, EntityEntryBlockingCondition> entryConditions;

    /// Runs inside the handler that wrote the line.
    std::function<void(const std::string&)> onNote;

    // The order of these three matters: the connection is built from the factory, and entities
    // refers to a part of the connection.
    EntityFactory factory;
    NQConnection connection{factory, DefsDigest::constants()};
    NQEntities& entities = connection.entities();

private:
    // Adds journal writing to a generated extension class. It keeps its own copy of the id because
    // it may outlive its entity and still has to sign its last line.
    template <class Extension>
    class Recorder : public Extension
    {
    public:
        template <class Entity>
        Recorder(const Entity& entity, EntityWorld& world)
            : Extension(entity)
            , world(world)
            , id(entity.entityID())
        {
        }

        ~Recorder() override { Note("gone"); }

    protected:
        template <class... Values>
        void Note(const std::string& event, const Values&... values)
        {
            // Note("control", true, true) for entity 2 gives "2 control true true".
            std::string line = std::to_string(id) + " " + event;
            ((line += " " + Print(values)), ...);
            // The line is stored before the callback runs, so whatever the callback sets off is
            // journalled after it.
            world.journal.push_back(line);
            if (world.onNote)
            {
                // Stays the last step and uses a local string: the callback may clear all
                // entities, and this recorder with them.
                world.onNote(line);
            }
        }

    private:
        template <class T>
        static std::string Print(const T& value)
        {
            return testing::PrintToString(value);
        }
        // The quotes keep an empty string visible, as in "1 showGUI ''".
        static std::string Print(const std::string& text) { return "'" + text + "'"; }
        static std::string Print(const std::vector<uint8_t>& bytes)
        {
            // As integers the bytes print as plain numbers; GoogleTest would show a uint8_t as a
            // character with its code.
            return Print(std::vector<int>(bytes.begin(), bytes.end()));
        }

        void onBecomePlayer() override { Note("player"); }
        void onBecomeNonPlayer() override { Note("non-player"); }
        void onEnterWorld() override { Note("+world"); }
        void onLeaveWorld() override { Note("-world"); }
        void onLeaveAoI() override { Note("-aoi"); }
        void onChangeControl(bool isOn, bool isInitialising) override { Note("control", isOn, isInitialising); }
        void onEnterAoI(const EntityEntryBlocker& blocker) override
        {
            Note("+aoi");
            // Looks the id up first, because the index operator would insert it and so hold back
            // every entity.
            if (world.entryConditions.contains(id))
            {
                // Asking for the condition within this handler is what delays "+world"; the entry
                // goes on when the test drops the map entry.
                world.entryConditions[id] = blocker.blockEntry();
            }
        }

        EntityWorld& world;
        EntityID id;
    };

    struct AccountRecorder final : Recorder<AccountExtension>, StreamReceiver
    {
        using Recorder::Recorder;

        void showGUI(const std::string& context) override { Note("showGUI", context); }
        void onCmdResponse(const int16_t& request, const int16_t& result, const std::string& error) override
        {
            Note("onCmdResponse", request, result, error);
        }
        void receiveActiveArenas(const std::vector<PublicArenaInfo>& arenas) override { Note("arenas", arenas.size()); }
        void receiveQueueInfo(const ValueOrNull<RandomQueueInfo>& random,
                              const ValueOrNull<CompaniesQueueInfo>& companies) override
        {
            // An absent value is printed as a default one, so only the random queue shows whether
            // it was there.
            Note("queue", random.has_value(), companies.value_or(CompaniesQueueInfo()).voduvByType);
        }
        void onChatAction(const ChatActionData& chat) override
        {
            Note("chat", chat.requestID, chat.channel, chat.originatorNickName, chat.data, int{chat.flags});
        }
        void OnStreamComplete(int streamId, const std::string& description, const std::string& payload) override
        {
            Note("stream", streamId, description, payload);
        }
    };

    struct VehicleRecorder final : Recorder<VehicleExtension>
    {
        using Recorder::Recorder;

        void showShooting(const uint8_t& burst) override { Note("showShooting", int{burst}); }
        // Handlers of a property get the old value; the new one is already in the entity.
        void set_health(const int16_t& old) override { Note("health was", old); }
        void set_criticalDevices(const std::vector<uint8_t>& old) override { Note("critical was", old); }
        void setNested_criticalDevices(const PropertyPath& path, const std::vector<uint8_t>& old) override
        {
            // Written before the base class runs, so that lines from any handler it calls come
            // after this one.
            Note("nested", path);
            Recorder::setNested_criticalDevices(path, old);
        }
        void setSlice_criticalDevices(const PropertyPath& path, int start, int end,
                                      const std::vector<uint8_t>& old) override
        {
            Note("slice", path, start, end);
            Recorder::setSlice_criticalDevices(path, start, end, old);
        }
    };

    // The fixture keeps no pointer to the recorder and learns of its end only from "gone".
    EntityExtension* createForEntity(const Account& entity) override { return new AccountRecorder(entity, *this); }
    EntityExtension* createForEntity(const Vehicle& entity) override { return new VehicleRecorder(entity, *this); }
    EntityExtension* createForEntity(const Avatar& entity) override
    {
        return new Recorder<AvatarExtension>(entity, *this);
    }

    void CreatePlayer(EntityID id, EntityType type, const std::string& properties)
    {
        const std::string bytes = Hex(properties);
        MemoryIStream data(bytes);
        entities.onBasePlayerCreate(id, EntityTypeID(type), data);
    }

    Lines journal;
    Lines complaints;
    // Initialised before the constructor's body installs the new output, so it holds the previous
    // one.
    DebugFilter::Output savedOutput = DebugFilter::instance().output();
};
