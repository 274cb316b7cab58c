/*
 * Reads the destructible descriptors from XML into one list per kind, and looks trees and falling
 * atoms up by node name. The parser's callbacks build one entry at a time: the start of an "entry"
 * creates an object of the kind its parent element names, the ends of the inner elements fill it,
 * and the end of the entry moves it into its list. Lookups compose full file names from the map
 * name, so Init and SetMapName must both come before them. The static decoders at the end unpack
 * bit fields and use none of this state.
 */
#include "Classes/Battle/Ground/DestructiblesCache.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/FastName.h"

#include <cmath>

namespace
{
constexpr float kPi = 3.1415927f;
constexpr char kPrefix[] = "content/convert/";

/// Numbers between single spaces; what the text lacks stays 0.
void ReadParams(const std::string& text, DestructiblesCache::PhysicParams& params)
{
    // A short or empty text thus leaves zeros at the tail. "1.5 2" gives 1.5, 2 and five zeros:
    // after the second number start is 6, past the size of 5, and the loop ends.
    params.fill(0.0f);
    std::size_t start = 0;
    for (float& value : params)
    {
        // substr accepts a start equal to the size but throws beyond it, so this test must come
        // first.
        if (start > text.size())
        {
            break;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        value = std::strtof(text.substr(start, end - start).c_str(), nullptr);
        start = end + 1;
    }
}

std::string BeforeFirstScene(const std::string& name)
{
    // Without ".sc2" find gives npos, and substr then returns the whole name.
    return name.substr(0, name.find(".sc2"));
}
} // namespace

void DestructiblesCache::Init()
{
    if (loaded)
    {
        return;
    }
    // A missing file leaves the lists empty; every lookup then finds nothing.
    ParseFile(Pelma::FilePath(kPath));
    // Set whatever the parse gave, so a failed read is not tried again.
    loaded = true;
}

void DestructiblesCache::OnStart(const std::string& element)
{
    if (element != "entry")
    {
        return;
    }
    // Entries of all kinds share one element name; only the enclosing list tells them apart. Under
    // any other parent nothing is created, and the inner elements are ignored.
    const std::string& kind = GetParentName();
    if (kind == "trees")
    {
        tree = std::make_unique<Tree>();
    }
    else if (kind == "fallingAtoms")
    {
        fallingAtom = std::make_unique<FallingAtom>();
    }
    else if (kind == "fragiles")
    {
        fragile = std::make_unique<Fragile>();
    }
    else if (kind == "structures")
    {
        structure = std::make_unique<Structure>();
    }
}

void DestructiblesCache::OnEnd(const std::string& element)
{
    if (GetDepth() == 0)
    {
        Pelma::Logger::Debug("DestructiblesCache::OnParsedDestructibles");
        return;
    }
    if (element == "entry")
    {
        const std::string& kind = GetParentName();
        if (kind == "trees" && tree)
        {
            // The exchange empties the pointer as the entry is stored, so later elements cannot
            // write into a finished entry.
            trees.push_back(std::move(*std::exchange(tree, nullptr)));
        }
        else if (kind == "fallingAtoms" && fallingAtom)
        {
            fallingAtoms.push_back(std::move(*std::exchange(fallingAtom, nullptr)));
        }
        else if (kind == "fragiles" && fragile)
        {
            fragiles.push_back(std::move(*std::exchange(fragile, nullptr)));
        }
        else if (kind == "structures" && structure)
        {
            structures.push_back(std::move(*std::exchange(structure, nullptr)));
        }
        return;
    }
    const std::string text = GetString();
    if (tree)
    {
        if (element == "physicParams")
        {
            ReadParams(text, tree->physicParams);
            return;
        }
        // The || chain stops at the first Take that returns true; an element none of them takes is
        // skipped.
        Take(element, "filename", tree->filename) || Take(element, "health", tree->health) ||
            Take(element, "density", tree->density) || Take(element, "lifetimeEffect", tree->lifetimeEffect) ||
            Take(element, "lifetimeEffectChance", tree->lifetimeEffectChance) ||
            Take(element, "fractureEffect", tree->fractureEffect) ||
            Take(element, "touchdownEffect", tree->touchdownEffect);
    }
    else if (fallingAtom)
    {
        if (element == "physicParams")
        {
            ReadParams(text, fallingAtom->physicParams);
            return;
        }
        Take(element, "filename", fallingAtom->filename) || Take(element, "health", fallingAtom->health) ||
            Take(element, "lifetimeEffect", fallingAtom->lifetimeEffect) ||
            Take(element, "fractureEffect", fallingAtom->fractureEffect) ||
            Take(element, "touchdownEffect", fallingAtom->touchdownEffect) ||
            Take(element, "effectScale", fallingAtom->effectScale);
    }
    else if (fragile)
    {
        Take(element, "filename", fragile->filename) || Take(element, "health", fragile->health) ||
            Take(element, "decayEffect", fragile->decayEffect) || Take(element, "effect", fragile->effect) ||
            Take(element, "effectHP", fragile->effectHP) || Take(element, "effectScale", fragile->effectScale) ||
            Take(element, "matName", fragile->matName);
    }
}

// With map "m", "oak.sc2" matches "content/convert/m/oak.model" or
// "content/convert/m/speedTree/oak.spt". The first entry that fits wins.
const DestructiblesCache::Tree* DestructiblesCache::GetTree(const Pelma::FastName& nodeName) const
{
    const std::string base = BeforeFirstScene(nodeName.c_str() ? nodeName.c_str() : "");
    const std::string model = kPrefix + mapName + "/" + base + ".model";
    const std::string speedTree = kPrefix + mapName + "/speedTree/" + base + ".spt";
    for (const Tree& candidate : trees)
    {
        if (candidate.filename == model || candidate.filename == speedTree)
        {
            return &candidate;
        }
    }
    return nullptr;
}

const DestructiblesCache::FallingAtom* DestructiblesCache::GetFallingAtom(const Pelma::FastName& nodeName) const
{
    std::string name = nodeName.c_str() ? nodeName.c_str() : "";
    if (const std::size_t scene = name.find(".sc2"); scene != std::string::npos)
    {
        // Only the four characters are replaced, so text after them stays: "pole.sc2_1" becomes
        // "pole.model_1", where GetTree would cut the tail.
        name.replace(scene, 4, ".model");
    }
    const std::string wanted = kPrefix + mapName + "/" + name;
    for (const FallingAtom& candidate : fallingAtoms)
    {
        if (candidate.filename == wanted)
        {
            return &candidate;
        }
    }
    return nullptr;
}

uint32_t DestructiblesCache::ChunkIDFromPosition(const NQ::Vector3& position)
{
    // floor, unlike a plain cast, rounds negatives down: x = 250 and z = -30 give 129 and 126,
    // hence 33150.
    const auto x = static_cast<int>(std::floor(position.x / 100.0f)) + 127;
    const auto z = static_cast<int>(std::floor(position.z / 100.0f)) + 127;
    return (static_cast<uint32_t>(x) << 8) | static_cast<uint32_t>(z);
}

void DestructiblesCache::DecodeFallenDestructible(uint16_t value, int& index, float& yaw, int& strength)
{
    index = value >> 8;
    // Six bits cover the circle in steps of pi/32 from -pi, pi itself excluded. For 0x0582 the
    // index is 5, the step 32, so yaw is 0, and the strength 2.
    yaw = static_cast<float>((value >> 2) & 0x3F) / 32.0f * kPi - kPi;
    strength = value & 3;
}

void DestructiblesCache::DecodeFallenTreeDestructible(uint32_t value, int& index, float& yaw, float& pitch,
                                                      int& strength)
{
    index = static_cast<int>(value >> 24);
    yaw = static_cast<float>((value >> 18) & 0x3F) / 32.0f * kPi - kPi;
    strength = static_cast<int>((value >> 16) & 3);
    // Sixteen bits cover the circle here: 0x03814000 gives index 3, yaw 0, strength 1 and a pitch
    // of -pi/2.
    pitch = static_cast<float>(value & 0xFFFF) / 65536.0f * 2.0f * kPi - kPi;
}

void DestructiblesCache::DecodeDestructibleModule(uint16_t value, int& index, int& module, bool& flag)
{
    index = value >> 8;
    // 0x0207 gives index 2, module 3 and a set flag.
    module = (value >> 1) & 0x7F;
    flag = (value & 1) != 0;
}
