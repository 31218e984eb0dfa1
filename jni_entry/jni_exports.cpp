// The entry points the activity calls: the native methods of games.pipeball.engine.GameLibrary,
// bound when the library is loaded. docs/android.md lists them; tests/launcher/check_jni_names.sh
// holds the list there, the Java declarations and this table to one another.
#include <jni.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "jni_entry/library_game.h"
#include "platform/java/exceptions.h"
#include "platform/java/local_frame.h"
#include "platform/java/shielded.h"
#include "platform/java/text.h"
#include "platform/java/vm.h"

namespace {

// JNI's form of the class name, with slashes for dots, as FindClass takes it.
constexpr const char* kLibraryClass = "games/pipeball/engine/GameLibrary";

// Copies a Java string array in order; a null array gives an empty list.
std::vector<std::string> Texts(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    if (array == nullptr) return texts;
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        // An exception left pending by the element lookup must surface here, since most JNI calls
        // may not be made while one is pending.
        engine::java::ThrowIfPending(env);
        texts.push_back(engine::java::ToUtf8(env, element));
        // Local references otherwise live until the native method returns, so a long array would
        // pile up one for each element.
        env->DeleteLocalRef(element);
    }
    return texts;
}

// The texts are converted inside the lambda, so a failure there is handled like one in
// library_game::Create, which also throws if a game exists already.
void JNICALL Create(JNIEnv* env, jclass, jobjectArray options, jstring assetsDir) {
    engine::java::Shielded(env, [&] {
        library_game::Create(Texts(env, options), engine::java::ToUtf8(env, assetsDir));
    });
}

void JNICALL PrepareDesktopChannelSdk(JNIEnv* env, jclass) {
    engine::java::Shielded(env, [] { library_game::PrepareDesktopChannelSdk(); });
}

// Both sides must be positive: 1280 by 0 throws. RunFrameLoop copies the size when it starts, so a
// later call does not resize the running window.
void JNICALL SurfaceReady(JNIEnv* env, jclass, jint width, jint height) {
    engine::java::Shielded(env, [&] { library_game::SurfaceReady(width, height); });
}

// Holds the calling thread until the game ends. The status stays 1 unless the loop returns one, as
// when it throws because no game was created.
jint JNICALL RunFrameLoop(JNIEnv* env, jclass) {
    jint status = 1;
    engine::java::Shielded(env, [&] { status = library_game::RunFrameLoop(); });
    return status;
}

void JNICALL Pause(JNIEnv* env, jclass) {
    engine::java::Shielded(env, [] { library_game::Pause(); });
}

void JNICALL Resume(JNIEnv* env, jclass) {
    engine::java::Shielded(env, [] { library_game::Resume(); });
}

// Only posts the key; the frame loop applies it before its next frame.
void JNICALL BackKey(JNIEnv*, jclass) {
    library_game::PressKey(engine::Key::Back);
}

void JNICALL HomeKey(JNIEnv*, jclass) {
    library_game::PressKey(engine::Key::Home);
}

// Returns before the line has run: the frame loop parses it later as "at 0 " plus the line, and
// logs a malformed one rather than throwing to this caller.
void JNICALL PostScriptLine(JNIEnv* env, jclass, jstring line) {
    engine::java::Shielded(env,
                           [&] { library_game::PostScriptLine(engine::java::ToUtf8(env, line)); });
}

// A game created but not running is stopped here; a running one is asked to quit and waited for,
// up to kQuitWait.
void JNICALL Destroy(JNIEnv* env, jclass) {
    engine::java::Shielded(env, [] { library_game::Destroy(); });
}

// Each row's name and signature must match a native method the Java class declares: "(II)V" is two
// ints and no result. A mismatch raises NoSuchMethodError, which the check after registration
// picks up.
void RegisterLibraryNatives(JNIEnv* env, jclass library) {
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("create"), const_cast<char*>("([Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Create)},
        {const_cast<char*>("prepareDesktopChannelSdk"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&PrepareDesktopChannelSdk)},
        {const_cast<char*>("surfaceReady"), const_cast<char*>("(II)V"),
         reinterpret_cast<void*>(&SurfaceReady)},
        {const_cast<char*>("runFrameLoop"), const_cast<char*>("()I"),
         reinterpret_cast<void*>(&RunFrameLoop)},
        {const_cast<char*>("pause"), const_cast<char*>("()V"), reinterpret_cast<void*>(&Pause)},
        {const_cast<char*>("resume"), const_cast<char*>("()V"), reinterpret_cast<void*>(&Resume)},
        {const_cast<char*>("backKey"), const_cast<char*>("()V"), reinterpret_cast<void*>(&BackKey)},
        {const_cast<char*>("homeKey"), const_cast<char*>("()V"), reinterpret_cast<void*>(&HomeKey)},
        {const_cast<char*>("postScriptLine"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&PostScriptLine)},
        {const_cast<char*>("destroy"), const_cast<char*>("()V"), reinterpret_cast<void*>(&Destroy)},
    };
    env->RegisterNatives(library, methods, sizeof(methods) / sizeof(methods[0]));
    engine::java::ThrowIfPending(env);
}

// The loader that loaded the game's classes: threads the game starts later find them through
// it, where JNI's own lookup would see only the system classes.
jobject ClassLoaderOf(JNIEnv* env, jclass type) {
    // The class of a class object is java.lang.Class, where getClassLoader is declared.
    jclass classClass = env->GetObjectClass(type);
    jmethodID getClassLoader =
        env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    engine::java::ThrowIfPending(env);
    jobject loader = env->CallObjectMethod(type, getClassLoader);
    engine::java::ThrowIfPending(env);
    return loader;
}

}  // namespace

// Called by System.loadLibrary on the thread that loads the library. The process's VM is the
// one the game talks to; the game never creates one in this shape.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    try {
        engine::java::LocalFrame frame(env, 8);
        // Inside JNI_OnLoad, FindClass uses the loader of the class that called
        // System.loadLibrary, so the game's own classes can be found here.
        jclass library = env->FindClass(kLibraryClass);
        engine::java::ThrowIfPending(env);
        // Comes before the natives are bound, so none can be called through this table until the
        // VM and loader have been handed over.
        engine::java::AttachVm(vm, ClassLoaderOf(env, library));
        RegisterLibraryNatives(env, library);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pipeball: the game's library cannot be loaded: %s\n", failure.what());
        // Makes System.loadLibrary fail with UnsatisfiedLinkError; a C++ exception must not pass
        // into the VM.
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}
