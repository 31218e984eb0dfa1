// The baseline for the game's window: an SDL2 window with an OpenGL 3.3 core context and nothing
// else (no fonts, no scene, no audio).
//   bare_window [--window WxH]                      clears and presents once, then exits
//   bare_window [--window WxH] --seconds S [--rate HZ]
//                                                   clears and presents HZ times a second (60) for
//                                                   S seconds, as a paced idle screen would
//   ... --jvm LIBJVM [--jvm-option OPTION]...      also starts a JVM with these options once the
//                                                   first frame is shown, as the game does: the
//                                                   baseline for the game's memory with its Java
//                                                   side up
// With PIPEBALL_STARTUP_TRACE set it writes when its first frame was presented, as the game does.
#include <GL/glcorearb.h>
#include <SDL.h>
#include <dlfcn.h>
#include <jni.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Arguments {
    int width = 720;
    int height = 1280;
    double seconds = 0;
    double rate = 60;
    const char* jvm = nullptr;
    std::vector<std::string> jvmOptions;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            std::sscanf(argv[i + 1], "%dx%d", &arguments.width, &arguments.height);
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            arguments.seconds = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--rate") == 0) {
            arguments.rate = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--jvm") == 0) {
            arguments.jvm = argv[i + 1];
        } else if (std::strcmp(argv[i], "--jvm-option") == 0) {
            arguments.jvmOptions.emplace_back(argv[i + 1]);
        }
    }
    return arguments;
}

void TraceFirstFrame() {
    const char* wanted = std::getenv("PIPEBALL_STARTUP_TRACE");
    if (!wanted || !*wanted) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "startup: first frame at %.6f\n",
                 std::chrono::duration<double>(now).count());
}

// A JVM with nothing of the game's in it; false when it does not start.
bool StartJvm(const char* library, std::vector<std::string> options) {
    void* jvm = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    auto create =
        jvm ? reinterpret_cast<jint (*)(JavaVM**, void**, void*)>(dlsym(jvm, "JNI_CreateJavaVM"))
            : nullptr;
    if (!create) {
        std::fprintf(stderr, "bare_window: no JVM in %s\n", library);
        return false;
    }
    options.emplace_back("-Xrs");
    std::vector<JavaVMOption> jvmOptions;
    for (std::string& option : options) jvmOptions.push_back({option.data(), nullptr});
    JavaVMInitArgs args{JNI_VERSION_10, static_cast<jint>(jvmOptions.size()), jvmOptions.data(),
                        JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (create(&vm, &env, &args) != JNI_OK) {
        std::fprintf(stderr, "bare_window: the JVM did not start\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = Parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          arguments.width, arguments.height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    auto clearColor = reinterpret_cast<PFNGLCLEARCOLORPROC>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<PFNGLCLEARPROC>(SDL_GL_GetProcAddress("glClear"));
    auto finish = reinterpret_cast<PFNGLFINISHPROC>(SDL_GL_GetProcAddress("glFinish"));
    clearColor(0.1f, 0.1f, 0.15f, 1.0f);
    clear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    finish();
    TraceFirstFrame();
    if (arguments.jvm && !StartJvm(arguments.jvm, arguments.jvmOptions)) return 1;
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / arguments.rate));
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(arguments.seconds));
    for (auto next = Clock::now() + period; next < end; next += period) {
        std::this_thread::sleep_until(next);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        clear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
