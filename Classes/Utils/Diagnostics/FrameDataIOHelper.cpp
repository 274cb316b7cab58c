/*
 * Keeps two tables of named sample series, one being recorded and one loaded for comparison, and
 * moves them to and from disk in one binary layout. Init makes the single instance, loads the
 * reference table and fixes the output path; samples then gather in dataMap until Dump writes them
 * out. Dump and LoadReferenceData must agree on the layout byte for byte, so a change to one needs
 * the same change in the other.
 */
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/VariantType.h"
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Files/FileSystem.h"

#include <array>
#include <bit>

namespace
{
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr std::array<char, 4> kSignature = {'F', 'R', 'D', 'F'};
constexpr char kReplaysFolder[] = "~doc:/replays/";
constexpr char kReplayExtension[] = ".frwreplay";
constexpr char kFrameDataExtension[] = ".framedata";

// Copies the bytes of value as they lie in memory, so T has to be a plain number type. A short
// read gives false, and value must not be used then.
template <class T>
bool ReadPlain(Pelma::File& file, T& value)
{
    return file.Read(&value, sizeof(value)) == sizeof(value);
}

template <class T>
void WritePlain(Pelma::File& file, const T& value)
{
    file.Write(&value, sizeof(value));
}

/// One series, or false when the file ends first or the name is not a name value.
bool ReadSeries(Pelma::File& file, Pelma::FastName& name, Pelma::Vector<float>& samples)
{
    Pelma::VariantType value;
    if (!value.Read(&file) || value.GetType() != Pelma::VariantType::TYPE_FASTNAME)
    {
        return false;
    }
    Pelma::uint32 count = 0;
    // A count is believed only as far as the bytes left can hold it.
    if (!ReadPlain(file, count) || count > file.GetRemaining() / sizeof(float))
    {
        // Ten bytes left hold two floats, so a count of 3 stops here before the resize. Dividing
        // the bytes left cannot overflow, as multiplying a huge count could.
        return false;
    }
    samples.resize(count);
    if (file.Read(samples.data(), count * sizeof(float)) != count * sizeof(float))
    {
        return false;
    }
    name = value.AsFastName();
    return true;
}
} // namespace

const Pelma::FastName FrameDataIOHelper::FPS_DATA_TAG("FPS");
const Pelma::FastName FrameDataIOHelper::FRAG_DATA_TAG("FRAG");

void FrameDataIOHelper::Init(const Pelma::FilePath& referencePath, const std::string& replayFileName)
{
    // The old helper is destroyed before the new one is built, so two never exist together.
    instance.reset();
    instance.reset(new FrameDataIOHelper());
    instance->InitInner(referencePath, replayFileName);
}

const FrameDataIOHelper::Series& FrameDataIOHelper::Find(const SeriesMap& table, const Pelma::FastName& name)
{
    return table[name];
}

void FrameDataIOHelper::InitInner(const Pelma::FilePath& referencePath, const std::string& replayFileName)
{
    dataMap.clear();
    // Indexing also creates the FPS series, so a dump contains it even when no sample was added.
    dataMap[FPS_DATA_TAG].reserve(MAX_DATA_CAPACITY);
    LoadReferenceData(referencePath);
    // X.frwreplay records to X.framedata beside the player's own replays, wherever the replay came from.
    const std::string stem = replayFileName.substr(0, replayFileName.find(kReplayExtension));
    // A name without the replay extension is kept whole, because find then gives npos and substr
    // takes everything.
    outputPath = Pelma::FilePath(kReplaysFolder + stem + kFrameDataExtension);
}

void FrameDataIOHelper::Dump() const
{
    Pelma::FileSystem::CreateDirectory(Pelma::FilePath(kReplaysFolder));
    const Pelma::RefPtr<Pelma::File> file = Pelma::File::Create(outputPath, Pelma::File::CREATE | Pelma::File::WRITE);
    if (file == nullptr)
    {
        return;
    }
    file->Write(kSignature.data(), kSignature.size());
    WritePlain(*file, static_cast<Pelma::uint32>(dataMap.size()));
    for (const auto& [name, samples] : dataMap)
    {
        // The order has to match ReadSeries: name, count, samples. A series of three samples takes
        // 4 + 12 bytes after its name.
        Pelma::VariantType(name).Write(file.Get());
        WritePlain(*file, static_cast<Pelma::uint32>(samples.size()));
        file->Write(samples.data(), samples.size() * sizeof(float));
    }
    file->Flush();
}

void FrameDataIOHelper::LoadReferenceData(const Pelma::FilePath& path)
{
    if (path.IsEmpty() || !Pelma::FileSystem::IsFile(path))
    {
        return;
    }
    const Pelma::RefPtr<Pelma::File> file = Pelma::File::Create(path, Pelma::File::OPEN | Pelma::File::READ);
    if (file == nullptr)
    {
        return;
    }
    std::array<char, 4> signature{};
    if (file->Read(signature.data(), signature.size()) != signature.size() || signature != kSignature)
    {
        Pelma::Logger::Error("Invalid .framedata file: %s", path.GetAbsolutePathname());
        return;
    }
    Pelma::uint32 count = 0;
    if (!ReadPlain(*file, count))
    {
        return;
    }
    // The count is not trusted for any reservation: the records end where the file does.
    for (Pelma::uint32 index = 0; index < count; ++index)
    {
        Pelma::FastName name;
        Series samples;
        if (!ReadSeries(*file, name, samples))
        {
            return;
        }
        // Reached only for a record read whole, so a cut one leaves no trace in the table. If a
        // name occurs twice, the later series replaces the earlier.
        referenceDataMap[name] = std::move(samples);
    }
}
