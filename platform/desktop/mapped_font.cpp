#include "platform/desktop/mapped_font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::desktop {
namespace {

// The whole file, read-only; null when it cannot be mapped.
void* Map(const std::string& file, std::size_t& size) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = nullptr;
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        size = static_cast<std::size_t>(info.st_size);
        data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) data = nullptr;
    }
    close(fd);
    return data;
}

}  // namespace

MappedFont::~MappedFont() {
    if (data_) munmap(data_, size_);
}

TTF_Font* MappedFont::Open(const std::string& file, int index, int pixelSize) {
    if (file_.empty()) {
        file_ = file;
        data_ = Map(file, size_);
    }
    // A file that cannot be mapped (or another file) is still opened the ordinary way.
    if (!data_ || file != file_) return TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    SDL_RWops* stream = SDL_RWFromConstMem(data_, static_cast<int>(size_));
    return stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, index) : nullptr;
}

}  // namespace engine::desktop
