/*
 * Loads a file whole into memory, giving up as soon as it proves to be the wrong kind or over the
 * limit. ReadBoundedFile sorts out the ways opening can fail, hands the descriptor to ReadOpened
 * and closes it whatever came back. Kind and size are asked of the open descriptor, not of the
 * path, so they describe the very file that is then read.
 */
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

BoundedRead Refused(std::string problem) {
    return BoundedRead{false, std::move(problem), {}};
}

// Whole units, rounded down: 65536 bytes give "64 KiB" and 1 << 20 gives "1 MiB".
std::string SizeText(std::size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB"
                               : std::to_string(bytes >> 10) + " KiB";
}

BoundedRead ReadOpened(int fd, std::size_t limit) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Refused(std::string("cannot be read: ") + strerror(errno));
    if (S_ISDIR(info.st_mode)) return Refused("is a directory");
    if (!S_ISREG(info.st_mode)) return Refused("is not a regular file");
    const std::string tooLarge = "is larger than " + SizeText(limit);
    if (static_cast<std::size_t>(info.st_size) > limit) return Refused(tooLarge);
    BoundedRead read;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any byte was taken, so trying again loses nothing.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refused(std::string("cannot be read: ") + strerror(errno));
        if (n == 0) return read;
        read.bytes.append(buffer, static_cast<std::size_t>(n));
        // It may grow while it is read.
        if (read.bytes.size() > limit) return Refused(tooLarge);
    }
}

}  // namespace

BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t limit, Links links) {
    // Non-blocking: opening a fifo for reading would otherwise wait for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0 && errno == ENOENT) return BoundedRead{true, {}, {}};
    // With Links::Follow this error means too many links in a row and gets the general message
    // below.
    if (fd < 0 && errno == ELOOP && links == Links::Refuse) return Refused("is a symbolic link");
    if (fd < 0) return Refused(std::string("cannot be opened: ") + strerror(errno));
    BoundedRead read = ReadOpened(fd, limit);
    ::close(fd);
    return read;
}

}  // namespace engine
