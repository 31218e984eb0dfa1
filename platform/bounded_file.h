#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// What reading a file of bounded size found.
struct BoundedRead {
    bool absent = false;  // no such file: nothing to report
    std::string problem;  // why it was refused ("is not a regular file"); empty when read
    std::string bytes;
};

// Whether a link in the file's place is read through (a file the player names) or refused (a
// file the game keeps for itself).
enum class Links { Follow, Refuse };

// Reads a regular file of at most `limit` bytes, whole. Anything else (a fifo, a device, a
// folder, a larger file) is refused without waiting on it or reading it through.
BoundedRead ReadBoundedFile(const std::filesystem::path& path, std::size_t limit, Links links);

}  // namespace engine
