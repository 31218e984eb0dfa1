// The file calls every save goes through.
//
// Guarantees: a file written here is new (never an existing file, never through a link), owned
// by and readable to its owner only whatever the umask, and whole on the disk before the call
// returns; a failure throws, says which call failed on which path, and leaves no file behind.
// A rename replaces a link at the target rather than following it. The game's private directory
// ends for its owner only (0700), whether made here or found wider; a link in its place, a folder
// of another user, or one shared by all users is refused with the reason.
//
// How: the fresh file is created with O_CREAT | O_EXCL | O_NOFOLLOW under a random name with the
// caller's prefix, retried on a taken name a bounded number of times; its mode is set again with
// fchmod, the text written in full (interrupted writes resumed), fsync'd and closed, and the file
// removed on any failure. The calls that write, rename or sync go through FileCalls, so tests can
// make any one of them fail. The private directory is opened without following a link, and
// checked and narrowed through that descriptor, so nothing can be swapped in between.
//
// Data: none of its own beyond the random name generator; the caller holds the paths and text.
#include "platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "platform/file_calls.h"
#include "platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyDirectory = 0700;

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A name nobody is expected to hold; O_EXCL makes sure of it, so a taken one only costs a retry.
// Each thread draws from a generator of its own: the store saves on the main thread while the
// font subsets are kept on another.
std::string CandidateName(const std::string& prefix) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = prefix + "-";
    for (int i = 0; i < 10; ++i) name += kDigits[generator() % (sizeof kDigits - 1)];
    return name;
}

// Retries only when the name is taken, at most 64 times; another error throws at once. On success
// `path` holds the name that was created, which the caller needs for cleaning up.
int CreateFresh(const fs::path& dir, const std::string& prefix, fs::path& path) {
    constexpr int kAttempts = 64;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = dir / CandidateName(prefix);
        int fd = FileCalls::Current().open(path.c_str(), kFlags, kOwnerOnlyFile);
        if (fd >= 0) return fd;
        if (errno != EEXIST) ThrowErrno(errno, "creating " + Quoted(path));
    }
    ThrowErrno(EEXIST, "creating a new file in " + Quoted(dir));
}

void WriteAll(int fd, const std::string& text, const fs::path& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = FileCalls::Current().write(fd, text.data() + written, text.size() - written);
        // A signal interrupted the call before it wrote a byte, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno(errno, "writing " + Quoted(path));
        // A write may take less than it was given: if 4 of 10 bytes went out, the next round
        // starts at offset 4 with 6 to go.
        written += static_cast<std::size_t>(n);
    }
}

// Takes over `fd` and closes it on every path. The last close stands outside the try block, so a
// failure there cannot close the descriptor twice.
void FillAndClose(int fd, const std::string& text, const fs::path& path) {
    const FileCalls& calls = FileCalls::Current();
    try {
        // The umask may have taken more than the group's and others' bits.
        if (calls.fchmod(fd, kOwnerOnlyFile) != 0) ThrowErrno(errno, "protecting " + Quoted(path));
        WriteAll(fd, text, path);
        if (calls.fsync(fd) != 0) ThrowErrno(errno, "flushing " + Quoted(path));
    } catch (...) {
        // The result is ignored so that the first error is the one reported.
        calls.close(fd);
        throw;
    }
    if (calls.close(fd) != 0) ThrowErrno(errno, "closing " + Quoted(path));
}

// Why the game cannot make this folder its own, or nothing.
std::string WhyNotItsOwn(const fs::path& dir, const struct stat& info) {
    constexpr const char* kOwnFolderOnly =
        "; the game keeps its files only in a folder of your own";
    if (info.st_uid != ::geteuid()) {
        return Quoted(dir) + " belongs to another user (uid " + std::to_string(info.st_uid) + ")" +
               kOwnFolderOnly;
    }
    // Narrowing a folder meant for everyone (/tmp, say) would lock the others out of it.
    if ((info.st_mode & S_ISVTX) != 0)
        return Quoted(dir) + " is shared by all users" + kOwnFolderOnly;
    return "";
}

// The game's own folder, checked through a descriptor that did not follow a link: another user
// who could plant links in it (or in its place) could have the game write anywhere.
std::string MakeOwnerOnly(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    // With O_DIRECTORY a link fails as "not a directory".
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
        if (::lstat(dir.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            return Quoted(dir) + " is a symbolic link; the game does not write through links";
        }
        return Quoted(dir) + " is not a directory";
    }
    if (fd < 0) return "cannot open " + Quoted(dir) + ": " + std::generic_category().message(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0) {
        return "cannot look at " + Quoted(dir) + ": " + std::generic_category().message(errno);
    }
    if (std::string refusal = WhyNotItsOwn(dir, info); !refusal.empty()) return refusal;
    const mode_t mode = info.st_mode & 07777;
    if (mode == kOwnerOnlyDirectory) return "";
    if (::fchmod(fd, kOwnerOnlyDirectory) != 0) {
        return "cannot make " + Quoted(dir) + " private: " + std::generic_category().message(errno);
    }
    // A folder this call just made only lacked the bits the umask took: nothing to tell.
    if ((mode & 077) != 0) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode));
        Log::Info("made " + Quoted(dir) + " private to its owner (0700; it was " + octal + ")");
    }
    return "";
}

}  // namespace

fs::path WriteFreshFile(const fs::path& dir, const std::string& prefix, const std::string& text) {
    fs::path path;
    int fd = CreateFresh(dir, prefix, path);
    try {
        FillAndClose(fd, text, path);
    } catch (...) {
        RemoveQuietly(path);
        throw;
    }
    return path;
}

void RenameFile(const fs::path& from, const fs::path& to) {
    if (FileCalls::Current().rename(from.c_str(), to.c_str()) != 0) {
        ThrowErrno(errno, "renaming " + Quoted(from) + " to " + Quoted(to));
    }
}

void RemoveQuietly(const fs::path& path) {
    FileCalls::Current().unlink(path.c_str());
}

void SyncDirectory(const fs::path& dir) {
    const FileCalls& calls = FileCalls::Current();
    int fd = calls.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) ThrowErrno(errno, "opening " + Quoted(dir));
    int result = calls.fsync(fd);
    // Kept before the close, which may overwrite errno.
    int error = errno;
    calls.close(fd);
    if (result != 0) ThrowErrno(error, "flushing " + Quoted(dir));
}

std::string CreatePrivateDirectory(const fs::path& path) {
    // "a/b/" names the directory "a/b".
    const fs::path dir = path.has_filename() ? path : path.parent_path();
    std::error_code error;
    if (dir.has_parent_path() && !fs::create_directories(dir.parent_path(), error) && error) {
        return "cannot create " + Quoted(dir.parent_path()) + ": " + error.message();
    }
    if (::mkdir(dir.c_str(), kOwnerOnlyDirectory) != 0 && errno != EEXIST) {
        return "cannot create " + Quoted(dir) + ": " + std::generic_category().message(errno);
    }
    return MakeOwnerOnly(dir);
}

}  // namespace engine
