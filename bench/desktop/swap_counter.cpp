// Counts the frames a GLX program presents, for timing a peer game from outside: loaded with
// LD_PRELOAD, it adds one to a 64-bit count in the file SWAP_COUNT_FILE names at every
// glXSwapBuffers, through a shared mapping, so the count can be read while the program runs.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<std::uint64_t>* OpenCount() {
    const char* path = std::getenv("SWAP_COUNT_FILE");
    if (!path) return nullptr;
    const int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    void* mapped = MAP_FAILED;
    if (ftruncate(fd, sizeof(std::uint64_t)) == 0) {
        mapped = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    close(fd);
    return mapped == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(mapped);
}

}  // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    using Swap = void (*)(void*, unsigned long);
    static const auto next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static std::atomic<std::uint64_t>* const count = OpenCount();
    if (count) count->fetch_add(1, std::memory_order_relaxed);
    if (next) next(display, drawable);
}
