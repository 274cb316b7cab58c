#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/File.h"

#include <cstdlib>

using namespace Pelma;

namespace
{
void Require(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

String Saved(const KeyedArchive& archive)
{
    const RefPtr<File> file = File::CreateInMemory();
    Require(archive.Save(file.Get()));
    return file->GetContents();
}
} // namespace

/// Any bytes either fail and leave the archive empty, or load as something that survives a save and a load.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Logger::SetConsoleEnabled(false);

    const auto archive = MakeRef<KeyedArchive>();
    if (!archive->Load(File::CreateInMemory(String(data, data + size)).Get()))
    {
        Require(archive->IsEmpty());
        return 0;
    }

    // Compared as bytes, since a NaN does not equal itself.
    const String saved = Saved(*archive);
    Require(saved.size() <= size);
    Require(archive->Load(File::CreateInMemory(saved).Get()));
    Require(Saved(*archive->Clone()) == saved);
    return 0;
}
