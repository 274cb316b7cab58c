/*
 * Brings a resource folder up to date from a server, on a worker thread. `Run` starts the thread,
 * `Work` carries it through and `Update` takes the steps in order: read info.yaml, find the pack
 * for the installed version, fetch its description, then, when installing, download, verify,
 * unpack and move into place. Each step returns an error code, and the first that is not zero ends
 * the run. The main thread sees only the atomics: state, error and byte counts.
 */
#include "Engine/Download/DLC.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Download/DownloadManager.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Pelma
{
namespace fs = std::filesystem;
using Result = DownloadManager::Result;

namespace
{
constexpr std::size_t kLargestDescription = 1024 * 1024;
constexpr std::size_t kCopyBufferBytes = 64 * 1024;

// A digest fed piece by piece. `Finish` closes it, so an object serves for one digest.
class Sha256
{
public:
    Sha256() { EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr); }

    void Add(std::string_view bytes) { EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }

    /// In lower-case hexadecimal.
    String Finish()
    {
        std::array<unsigned char, 32> digest{};
        EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
        String text;
        // Each byte is widened to the type that "%02x" expects and gives two digits, 10 becoming
        // "0a", so the text has 64 characters.
        for (const unsigned byte : digest)
        {
            text += Format("%02x", byte);
        }
        return text;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Result DownloadText(const String& url, String& text, const std::atomic<bool>& cancelled)
{
    // Returns false once the text has grown past the limit.
    const auto append = [&text](std::string_view bytes) { return text.append(bytes).size() <= kLargestDescription; };
    return DownloadManager::Download(url, append, cancelled);
}

bool CreateFolderOf(const fs::path& file)
{
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    // The error code decides, because `create_directories` also returns false when the folder is
    // already there.
    return !failure;
}
} // namespace

// The address may end in a slash or not: for game version 1.2, both "x" and "x/" give "x/1.2/".
DLC::DLC(const String& url, const FilePath& source, const FilePath& destination, const FilePath& workingFolder,
         const String& gameVersion, const FilePath& versionFile, bool forceFull)
    : baseUrl(url + (url.ends_with('/') ? "" : "/") + gameVersion + "/")
    , source(source.AsDirectory())
    , destination(destination.AsDirectory())
    , workingFolder(workingFolder.AsDirectory())
    , versionFile(versionFile)
    , forceFull(forceFull)
{
}

DLC::~DLC()
{
    // The flag goes first, so that the downloads and `Unpack` can stop early; then the thread must
    // be waited for, as it uses the members. `MoveIntoPlace` does not look at the flag and runs to
    // its end.
    cancelled = true;
    if (worker)
    {
        worker->Join();
    }
}

void DLC::GetProgress(uint64& current, uint64& total) const
{
    total = totalBytes;
    // The count can pass the total, since a download adds a piece before it checks the size.
    current = std::min<uint64>(currentBytes, total);
}

uint32 DLC::ReadVersion(const FilePath& versionFile)
{
    const String text = FileSystem::ReadFile(versionFile).value_or("");
    uint32 version = 0;
    // For blank text the search finds nothing, and `min` turns that into the end of the text.
    // `from_chars` leaves the 0 alone if there is no number or it is too large; whatever follows
    // the number is ignored, so " 12\n" gives 12.
    std::from_chars(text.data() + std::min(text.find_first_not_of(" \t"), text.size()), text.data() + text.size(),
                    version);
    return version;
}

void DLC::Run(bool install)
{
    if (const DLCState now = state; now != DS_INIT && now != DS_READY && now != DS_DONE)
    {
        return;
    }
    if (worker)
    {
        // The former thread has already published its outcome, so this wait is short.
        worker->Join();
    }
    error = DE_NO_ERROR;
    currentBytes = 0;
    // Set before the thread starts, so that a second call at once finds work under way and
    // returns.
    state = DS_CHECKING_INFO;
    worker = Thread::Create([this, install] { Work(install); });
    worker->Start();
}

void DLC::Work(bool install)
{
    DLCState outcome = DS_DONE;
    const DLCError result = Update(install, outcome);
    if (install)
    {
        // Success, failure and cancelling all pass through here. A mere check skips it, as it
        // makes neither a pack nor a staging folder.
        state = cancelled ? DS_CANCELLING : DS_CLEANING;
        DeleteLeftovers();
    }
    // Left to the very end of the thread, this could run into the library's own clean-up at exit.
    OPENSSL_thread_stop();
    // The error is stored before the state: whoever sees the final state then reads the error that
    // belongs to it.
    error = result;
    state = outcome;
}

DLC::DLCError DLC::Update(bool install, DLCState& outcome)
{
    YamlNode info;
    if (const DLCError failure = FetchInfo(info))
    {
        return failure;
    }
    // Version 0 stands for nothing installed, so forcing it selects the full pack.
    const uint32 installed = forceFull ? 0 : ReadVersion(versionFile);
    if (info["version"].AsUInt32() == installed)
    {
        return DE_NO_ERROR;
    }

    Pack pack;
    if (const DLCError failure = FindPack(info, installed, pack))
    {
        return failure;
    }
    if (const DLCError failure = FetchMeta(pack))
    {
        return failure;
    }
    if (!install)
    {
        // Without this the outcome stays `DS_DONE`, which is also how a check ends that finds
        // nothing new.
        outcome = DS_READY;
        return DE_NO_ERROR;
    }
    const DLCError failure = DownloadPack(pack);
    return failure ? failure : ApplyPack(pack);
}

DLC::DLCError DLC::FetchInfo(YamlNode& info)
{
    String text;
    const Result result = DownloadText(baseUrl + "info.yaml", text, cancelled);
    if (result != Result::Complete)
    {
        return result == Result::NotFound ? DE_APP_UPDATE_NEEDED : DE_CHECK_ERROR;
    }
    info = YamlParser::Parse(text);
    // A missing version reads as -1 and so counts as a failed check, not as version 0.
    return info["version"].AsInt64(-1) >= 0 ? DE_NO_ERROR : DE_CHECK_ERROR;
}

DLC::DLCError DLC::FindPack(const YamlNode& info, uint32 installed, Pack& pack)
{
    state = DS_CHECKING_PATCH;
    // Packs are listed by the version they start from, with the full one under "0". From 3 to 7
    // the name is "3-7", and the files are 3-7.meta and 3-7.pack.
    const YamlNode& offer = info["packs"][std::to_string(installed)];
    if (!offer)
    {
        return installed == 0 ? DE_REINSTALL_NEEDED : DE_FULL_DOWNLOAD_NEEDED;
    }
    const uint32 latest = info["version"].AsUInt32();
    pack = {Format("%u-%u", installed, latest), latest, offer["size"].AsUInt64(), offer["sha256"].AsString()};
    totalBytes = pack.size;
    return DE_NO_ERROR;
}

DLC::DLCError DLC::FetchMeta(const Pack& pack)
{
    state = DS_CHECKING_META;
    String text;
    if (DownloadText(baseUrl + pack.name + ".meta", text, cancelled) != Result::Complete)
    {
        return DE_CHECK_ERROR;
    }
    return FileSystem::WriteFile(GetMetaStorePath(), text) ? DE_NO_ERROR : DE_WRITE_ERROR;
}

DLC::DLCError DLC::DownloadPack(const Pack& pack)
{
    state = DS_DOWNLOADING;
    std::ofstream file(GetPackPath(), std::ios::binary);
    Sha256 digest;
    const auto store = [&](std::string_view bytes) {
        digest.Add(bytes);
        // The count is raised first, so a piece that would go beyond the announced size is refused
        // before it is written.
        return (currentBytes += bytes.size()) <= pack.size && file.write(bytes.data(), std::ssize(bytes)).good();
    };
    const Result result = DownloadManager::Download(baseUrl + pack.name + ".pack", store, cancelled);

    file.close();
    // Asked before the download's result, because a failed write also breaks the download off and
    // would pass for a network error. It covers a file that could not be opened, too.
    if (file.fail())
    {
        return DE_WRITE_ERROR;
    }
    if (result != Result::Complete)
    {
        return DE_DOWNLOAD_ERROR;
    }
    // Too few bytes fail here as well. The digests are compared as text, so the announced one must
    // be in lower case.
    if (currentBytes != pack.size || digest.Finish() != pack.sha256)
    {
        Logger::Error("The content pack %s is not the one that was announced", pack.name);
        return DE_DOWNLOAD_ERROR;
    }
    return DE_NO_ERROR;
}

DLC::DLCError DLC::ApplyPack(const Pack& pack)
{
    // Patching counts from zero again, against the same total.
    currentBytes = 0;
    state = DS_PATCHING;
    std::ifstream file(GetPackPath(), std::ios::binary);
    const std::optional<Vector<PackReader::Entry>> entries = PackReader::ReadEntries(file, pack.size);
    if (!entries)
    {
        return DE_READ_ERROR;
    }
    if (const DLCError failure = Unpack(file, *entries))
    {
        return failure;
    }
    if (const DLCError failure = MoveIntoPlace(*entries))
    {
        return failure;
    }

    // The version comes last: a patch that was cut short is applied again, which does no harm.
    currentBytes = pack.size;
    const bool recorded = CreateFolderOf(versionFile.GetAbsolutePathname()) &&
                          FileSystem::WriteFile(versionFile, Format("%u\n", pack.version));
    return recorded ? DE_NO_ERROR : DE_WRITE_ERROR;
}

DLC::DLCError DLC::Unpack(std::istream& file, const Vector<PackReader::Entry>& entries)
{
    Vector<char> buffer(kCopyBufferBytes);
    for (const PackReader::Entry& entry : entries)
    {
        if (entry.isRemoval)
        {
            continue;
        }
        // Everything is unpacked beside the destination first, so an error or a cancel up to here
        // leaves the destination as it was.
        const String path = GetStagingFolder() + entry.path;
        CreateFolderOf(path);
        std::ofstream copy(path, std::ios::binary);
        file.seekg(std::streamoff(entry.offset));
        // With a buffer of 64 KiB, an entry of 150 KiB is copied in pieces of 64, 64 and 22. An
        // empty entry skips the loop, but its file has been created.
        for (uint64 done = 0; done < entry.size && file && copy && !cancelled; done += buffer.size())
        {
            file.read(buffer.data(), std::streamsize(std::min<uint64>(buffer.size(), entry.size - done)));
            copy.write(buffer.data(), file.gcount());
            currentBytes = entry.offset + done;
        }
        // Closing writes out what is still buffered, so a full disk shows up in the check below.
        copy.close();

        if (cancelled)
        {
            return DE_WAS_CANCELLED;
        }
        if (!file || !copy)
        {
            return file ? DE_WRITE_ERROR : DE_READ_ERROR;
        }
    }
    return DE_NO_ERROR;
}

DLC::DLCError DLC::MoveIntoPlace(const Vector<PackReader::Entry>& entries)
{
    const String folder = destination.GetAbsolutePathname();
    std::error_code failure;
    // When both are one folder, the unchanged files are already in place.
    if (source != destination)
    {
        fs::copy(source.GetAbsolutePathname(), folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, failure);
    }
    // Stops at the first failure, including one from the copy above. Entries already handled stay
    // as they are, and the version file is then not written.
    for (auto entry = entries.begin(); entry != entries.end() && !failure; ++entry)
    {
        const String target = folder + entry->path;
        if (entry->isRemoval)
        {
            // Removing a file that is not there is no error, so a patch can be applied a second
            // time.
            fs::remove(target, failure);
        }
        else
        {
            CreateFolderOf(target);
            // A rename replaces an older file, but it works only within one file system, so the
            // working folder must share the destination's.
            fs::rename(GetStagingFolder() + entry->path, target, failure);
        }
    }
    return failure ? DE_WRITE_ERROR : DE_NO_ERROR;
}

void DLC::DeleteLeftovers() const
{
    // The description stays, since `GetMetaStorePath` still leads to it after the work is done.
    FileSystem::DeleteFile(GetPackPath());
    FileSystem::DeleteDirectory(GetStagingFolder());
}
} // namespace Pelma
