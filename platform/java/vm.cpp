/*
 * Holds the process's link to a Java VM and hands out JNI environments and classes.
 * StartEmbeddedVm or AttachVm must succeed first: each works under g_startMutex, registers the
 * engine's natives and stores g_vm as its last step. From then on CurrentEnv reads g_vm without
 * the lock and attaches threads on demand, leaving a thread-local note that detaches them at their
 * end. FindClass goes through the class loader if AttachVm was given one, and through JNI
 * otherwise.
 */
#include "platform/java/vm.h"

#include <atomic>
#include <mutex>

#include "platform/java/exceptions.h"
#include "platform/java/jvm_library.h"
#include "platform/java/local_frame.h"
#include "platform/java/natives.h"
#include "platform/java/text.h"

namespace engine::java {
namespace {

// Stored last, so a thread that loads a non-null value here also sees the class loader and method
// ID written before it.
std::atomic<JavaVM*> g_vm{nullptr};
std::mutex g_startMutex;
jobject g_classLoader = nullptr;  // global reference, or null: use JNI's FindClass
jmethodID g_loadClass = nullptr;

// Detaches, when the thread ends, a thread that CurrentEnv attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

std::string JoinClassPath(const std::vector<std::filesystem::path>& entries) {
    std::string joined;
    for (const auto& entry : entries) {
        if (!joined.empty()) joined += ':';
        joined += entry.string();
    }
    return joined;
}

void ThrowIfAnyVmExists() {
    JavaVM* existing = nullptr;
    jsize count = 0;
    // Room for one VM is enough, as only the count matters; if the query itself fails, creation
    // goes ahead and reports its own result.
    if (LoadJvm().getCreatedJavaVms(&existing, 1, &count) == JNI_OK && count > 0) {
        throw JavaException("a Java VM already runs in this process; only one can be created");
    }
}

void RememberClassLoader(JNIEnv* env, jobject appClassLoader) {
    if (appClassLoader == nullptr) return;
    LocalFrame frame(env, 4);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    ThrowIfPending(env);
    g_loadClass =
        env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    ThrowIfPending(env);
    // A local reference would die with the native call that passed it in, and could not be used on
    // other threads.
    g_classLoader = env->NewGlobalRef(appClassLoader);
}

}  // namespace

void StartEmbeddedVm(const EmbeddedVmOptions& options) {
    std::lock_guard lock(g_startMutex);
    ThrowIfAnyVmExists();
    std::vector<std::string> texts{"-Djava.class.path=" + JoinClassPath(options.classPath),
                                   // The game keeps its own SIGINT/SIGTERM handling.
                                   "-Xrs"};
    texts.insert(texts.end(), options.jvmOptions.begin(), options.jvmOptions.end());
    std::vector<JavaVMOption> jvmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // These pointers reach into texts, which must therefore be complete by now and outlive the
        // creation call.
        jvmOptions[i].optionString = texts[i].data();
        jvmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    // An option the VM does not recognise makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = LoadJvm().createJavaVm(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) {
        throw JavaException("the Java VM could not be started (JNI_CreateJavaVM returned " +
                            std::to_string(result) + ")");
    }
    RegisterEngineNatives(env);
    g_vm = vm;
}

void DetachCurrentThread() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) return;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return;
    vm->DetachCurrentThread();
    t_attachment.vm = nullptr;  // nothing left to detach when the thread ends
}

void AttachVm(JavaVM* vm, jobject appClassLoader) {
    std::lock_guard lock(g_startMutex);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        throw JavaException("AttachVm must be called on a thread that the Java VM knows");
    }
    RememberClassLoader(env, appClassLoader);
    RegisterEngineNatives(env);
    g_vm = vm;
}

bool VmAvailable() {
    return g_vm.load() != nullptr;
}

JNIEnv* CurrentEnv() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) throw JavaException("no Java VM is running");
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    // Only a detached thread can be attached; another state, such as an unsupported JNI version,
    // fails without trying.
    if (state != JNI_EDETACHED ||
        vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        throw JavaException("this thread could not be attached to the Java VM");
    }
    // Set on this path alone: a thread the VM already knew returned above, and its attachment is
    // not ours to end.
    t_attachment.vm = vm;
    return env;
}

jclass FindClass(JNIEnv* env, std::string_view binaryName) {
    if (g_classLoader != nullptr) {
        jstring name = NewJavaString(env, binaryName);
        auto found = static_cast<jclass>(env->CallObjectMethod(g_classLoader, g_loadClass, name));
        env->DeleteLocalRef(name);
        // Checked after the release, since DeleteLocalRef is allowed while an exception is
        // pending.
        ThrowIfPending(env);
        return found;
    }
    std::string slashed(binaryName);
    for (char& c : slashed) {
        // JNI's FindClass wants slashes: "a.B$Inner" becomes "a/B$Inner".
        if (c == '.') c = '/';
    }
    jclass found = env->FindClass(slashed.c_str());
    ThrowIfPending(env);
    return found;
}

}  // namespace engine::java
