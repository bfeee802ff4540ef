/*
 * Reads, writes, copies, moves and lists files, reporting failures as results with the path and
 * the system's reason. Writes go to a hidden temporary file in the target's folder, are flushed,
 * and only then take the target's name, so a failed write leaves the old file as it was. Copying
 * uses the same temporary step, but refuses an existing target. Temporaries left by an interrupted
 * run are recognised by their name pattern, so the code that makes the names and the code that
 * matches them must change together.
 */
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must be called before another system call can change it.
std::string Reason() {
    return std::strerror(errno);
}

// A bare name such as "save.json" has no parent part, and "." stands for the working folder.
std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Owns one descriptor and closes it on scope exit. A negative value, from a failed open, is held
// but never closed. Copying is off because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Close reports what a delayed write error would only show here.
    bool Close() {
        int result = ::close(fd);
        // Keeps the destructor from closing the number again; by then it could belong to another
        // open file.
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

// write() may take only part of the data, so the loop moves on by what was taken and repeats until
// nothing is left. A call interrupted by a signal is simply tried again.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is only durable once the folder that holds it is flushed too. A
// folder that cannot be flushed (some file systems refuse) still holds the
// new file; the write has happened either way.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the bytes to a new temporary file beside `path`, flushed to the
// device, and returns its path.
Result<std::string> WriteTemporary(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::string name = fs::path(path).filename().string();
    // A path such as "saves/" has no file name, and "." and ".." are folders.
    if (name.empty() || name == "." || name == "..")
        return Result<std::string>::Failure(fmt::format("cannot write '{}': not a file path", path));
    std::string folder = FolderOf(path);
    // The same folder means the same file system, which rename() and link() need. For "/s/a.json"
    // the result looks like "/s/.a.json.tmp-k3Xb9Q".
    std::string temporary = folder + "/." + name + ".tmp-XXXXXX";
    // Fills in the six X characters inside the string itself, so `temporary` holds the real name
    // from here on.
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return Result<std::string>::Failure(
            fmt::format("cannot write '{}': no temporary file in '{}': {}", path, folder, Reason()));

    struct stat old {};
    // mkostemp() creates the file readable by its owner only. The replaced file's permissions are
    // carried over, and a new file gets 0644.
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // The flush must succeed before a caller renames the file; otherwise the target's name could
    // survive a power loss without its contents.
    bool ok = ::fchmod(file.Get(), mode) == 0 && WriteAll(file.Get(), data, size) && ::fsync(file.Get()) == 0;
    // Taken before the close, which may overwrite errno. A close error counts only when nothing
    // failed earlier, so the first cause is the one reported.
    std::string reason = ok ? std::string() : Reason();
    if (!file.Close() && ok) {
        ok = false;
        reason = Reason();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Result<std::string>::Failure(fmt::format("cannot write '{}': {}", path, reason));
    }
    // From here the caller has to rename or unlink the file.
    return temporary;
}

Status WriteSafe(const std::string& path, const std::uint8_t* data, std::size_t size) {
    auto temporary = WriteTemporary(path, data, size);
    if (!temporary) return Status::Failure(temporary.Error());
    // rename() replaces the target in one step: a reader finds the old file or the new one, never
    // a partial one.
    if (::rename(temporary.Value().c_str(), path.c_str()) != 0) {
        std::string reason = Reason();
        ::unlink(temporary.Value().c_str());
        return Status::Failure(fmt::format("cannot write '{}': {}", path, reason));
    }
    SyncFolder(FolderOf(path));
    return Status::Success();
}

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

bool StartsWithBom(std::string_view text) {
    return text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF";
}

} // namespace

Status Files::WriteAllTextSafe(const std::string& path, std::string_view text) {
    return WriteSafe(path, Bytes(text), text.size());
}

Status Files::WriteAllBytesSafe(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteSafe(path, bytes.data(), bytes.size());
}

// Reads to the end of the file in 64 KiB pieces. A file of exactly `maxBytes` is accepted and one
// byte more is an error; nothing is returned cut short.
Result<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::string& path, std::size_t maxBytes) {
    using Out = Result<std::vector<std::uint8_t>>;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return Out::Failure(fmt::format("cannot read '{}': {}", path, Reason()));
    auto tooLong = [&] {
        return Out::Failure(
            fmt::format("cannot read '{}': it is longer than the {} bytes allowed", path, maxBytes));
    };
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    try {
        if (::fstat(file.Get(), &info) == 0 && info.st_size > 0) {
            // Refuses a file known to be too long before memory is reserved for it.
            if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLong();
            bytes.reserve(static_cast<std::size_t>(info.st_size));
        }
        // The size told above is only a hint: the file may grow meanwhile, and
        // a device or a pipe tells none.
        std::uint8_t buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return Out::Failure(fmt::format("cannot read '{}': {}", path, Reason()));
            }
            if (n == 0) break;
            // `bytes` never exceeds the limit, so the subtraction cannot wrap. With a limit of 10
            // and 8 bytes held, a read of 3 is refused because only 2 more fit.
            if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) return tooLong();
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
    } catch (const std::bad_alloc&) {
        return Out::Failure(fmt::format("cannot read '{}': not enough memory to hold it", path));
    }
    return bytes;
}

Result<std::string> Files::ReadAllText(const std::string& path, std::size_t maxBytes) {
    auto bytes = ReadAllBytes(path, maxBytes);
    if (!bytes) return Result<std::string>::Failure(bytes.Error());
    try {
        std::string text(bytes.Value().begin(), bytes.Value().end());
        // The mark is removed after reading, so its 3 bytes count towards the size limit. The text
        // is not checked for valid UTF-8.
        if (StartsWithBom(text)) text.erase(0, 3);
        return text;
    } catch (const std::bad_alloc&) {
        return Result<std::string>::Failure(
            fmt::format("cannot read '{}': not enough memory to hold it", path));
    }
}

Result<std::vector<std::string>> Files::ReadLines(const std::string& path, std::size_t maxBytes) {
    auto text = ReadAllText(path, maxBytes);
    if (!text) return Result<std::vector<std::string>>::Failure(text.Error());
    try {
        return SplitLines(text.Value());
    } catch (const std::bad_alloc&) {
        return Result<std::vector<std::string>>::Failure(
            fmt::format("cannot read '{}': not enough memory to hold it", path));
    }
}

// Accepts "\n", "\r\n" and a lone "\r" as line ends. "a\r\nb\n\nc" gives "a", "b", "" and "c". A
// line end at the very end adds no empty line, and an empty text gives no lines.
std::vector<std::string> Files::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the second half of "\r\n", which would otherwise count as an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// True for regular files only, so a folder gives false. An error while looking also gives false,
// because the error code is not passed on.
bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

Status Files::CreateDirectories(const std::string& path) {
    std::error_code error;
    // Creates missing parents too; a folder that already exists is not an error.
    fs::create_directories(path, error);
    if (error)
        return Status::Failure(fmt::format("cannot create the folder '{}': {}", path, error.message()));
    if (!DirectoryExists(path)) return Status::Failure(fmt::format("cannot create the folder '{}'", path));
    return Status::Success();
}

Status Files::Delete(const std::string& path) {
    // A file that is already gone counts as deleted, so calling this twice is fine.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return Status::Success();
    return Status::Failure(fmt::format("cannot delete '{}': {}", path, Reason()));
}

Status Files::CopyNoOverwrite(const std::string& from, const std::string& to) {
    // The source is read whole before anything is created, so an unreadable source leaves no trace
    // at the target.
    auto bytes = ReadAllBytes(from);
    if (!bytes) return Status::Failure(bytes.Error());
    // Catches the usual case early, before a temporary file is written.
    if (Exists(to) || DirectoryExists(to))
        return Status::Failure(fmt::format("cannot copy to '{}': it already exists", to));
    auto temporary = WriteTemporary(to, bytes.Value().data(), bytes.Value().size());
    if (!temporary) return Status::Failure(temporary.Error());
    // link() refuses an existing target in one step, so a file that appears
    // meanwhile is not overwritten either.
    int result = ::link(temporary.Value().c_str(), to.c_str());
    std::string reason = Reason();
    if (result != 0 && errno != EEXIST) {
        // A file system without hard links: the check above has to do.
        result = ::rename(temporary.Value().c_str(), to.c_str());
        reason = Reason();
    }
    ::unlink(temporary.Value().c_str());
    // The temporary name has been unlinked by now. After a successful link the data lives on under
    // the target's name; after a rename there was nothing left to unlink.
    if (result != 0) return Status::Failure(fmt::format("cannot copy to '{}': {}", to, reason));
    SyncFolder(FolderOf(to));
    return Status::Success();
}

Status Files::MoveNoOverwrite(const std::string& from, const std::string& to) {
    // The kernel checks the target and renames in one step, so no other process can create the
    // target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(FolderOf(to));
        return Status::Success();
    }
    // Only these two codes, which mean the flag or the call is not supported, lead to the
    // fallback. An existing target gives EEXIST and is reported here.
    if (errno != EINVAL && errno != ENOSYS)
        return Status::Failure(fmt::format("cannot move '{}' to '{}': {}", from, to, Reason()));
    // A file system that cannot rename without replacing: a hard link refuses an
    // existing target just as well.
    if (::link(from.c_str(), to.c_str()) != 0)
        return Status::Failure(fmt::format("cannot move '{}' to '{}': {}", from, to, Reason()));
    ::unlink(from.c_str());
    SyncFolder(FolderOf(to));
    return Status::Success();
}

bool Files::IsLeftoverTemporary(std::string_view name) {
    // "." + target name + ".tmp-" + the six characters mkostemp() fills in.
    constexpr std::string_view marker = ".tmp-";
    constexpr std::size_t unique = 6;
    // The shortest match is 13 characters, such as ".a.tmp-Ab12Cd": a dot, one character of name,
    // the marker and six more. The check also keeps the subtraction below from wrapping.
    if (name.size() < 1 + 1 + marker.size() + unique || name.front() != '.') return false;
    // Counts from the end, so a target name that itself contains ".tmp-" does no harm. For
    // ".a.json.tmp-k3Xb9Q", 18 characters long, the marker starts at 7.
    std::size_t at = name.size() - unique - marker.size();
    if (name.substr(at, marker.size()) != marker) return false;
    return std::all_of(name.end() - unique, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Goes by name alone, so it would also take the temporary of a write still in progress in that
// folder. One failed deletion does not stop the rest; the failures are joined into one message,
// and the count is then not returned.
Result<int> Files::RemoveLeftoverTemporaries(const std::string& folder) {
    auto names = ListFiles(folder);
    if (!names) return Result<int>::Failure(names.Error());
    int removed = 0;
    std::string failures;
    for (const std::string& name : names.Value()) {
        if (!IsLeftoverTemporary(name)) continue;
        if (Status deleted = Delete(Join(folder, name)); deleted)
            ++removed;
        else
            failures += (failures.empty() ? "" : "; ") + deleted.Error();
    }
    if (!failures.empty()) return Result<int>::Failure(failures);
    return removed;
}

// Gives bare names of the regular files directly in the folder, not in subfolders. They are sorted
// because the system lists entries in no set order.
Result<std::vector<std::string>> Files::ListFiles(const std::string& folder) {
    using Out = Result<std::vector<std::string>>;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return Out::Failure(fmt::format("cannot list the folder '{}': {}", folder, error.message()));
    std::vector<std::string> names;
    for (fs::directory_iterator end; it != end; it.increment(error)) {
        // Kept apart from `error`, so an entry whose type cannot be read is skipped rather than
        // reported as a failed listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    // A failed increment turns the iterator into the end one and so ends the loop; without this
    // check a partial list would look complete.
    if (error) return Out::Failure(fmt::format("cannot list the folder '{}': {}", folder, error.message()));
    std::sort(names.begin(), names.end());
    return names;
}

// Accepts a single bare name and joins it to the folder. It works on the text only and does not
// ask whether the file exists.
Result<std::string> Files::ResolveInside(const std::string& folder, std::string_view name) {
    auto refuse = [&](std::string_view why) {
        return Result<std::string>::Failure(fmt::format("refused the file name '{}': {}", name, why));
    };
    if (name.empty()) return refuse("it is empty");
    // System calls take paths as C strings, which end at the first NUL, so the file opened would
    // not be the one named.
    if (name.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return refuse("a bare file name may not hold '/' or '\\'");
    // ".." is refused anywhere, so "a..b" fails as well, while ".hidden" passes.
    if (name == "." || name.find("..") != std::string_view::npos) return refuse("it is '.' or holds '..'");
    return Join(folder, name);
}

// Adds "/" only where one is needed: "/a" and "/a/" with "b" both give "/a/b". An empty folder
// gives the name alone, relative to the working folder.
std::string Files::Join(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

} // namespace engine
