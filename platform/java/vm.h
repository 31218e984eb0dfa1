#pragma once

#include <jni.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::java {

struct EmbeddedVmOptions {
    // Jars and class folders, in lookup order. The engine's own Java classes must be among them.
    std::vector<std::filesystem::path> classPath;
    // Further JVM options as the java launcher takes them ("-Dkey=value", "-Xcheck:jni").
    std::vector<std::string> jvmOptions;
};

// Desktop: creates the JVM the bridge talks to. A process can create only one JVM in its life,
// so a second call fails. Throws JavaException saying why the VM could not be started.
void StartEmbeddedVm(const EmbeddedVmOptions& options);

// Android: the bridge runs on the app's VM (call from JNI_OnLoad). `appClassLoader` may be null;
// when given, classes are looked up through it, since threads that the VM did not start would
// otherwise only see the system classes.
void AttachVm(JavaVM* vm, jobject appClassLoader);

// Lets the calling thread go from the VM, before it ends: for a thread that started the VM (or
// called into it) and will not call into Java again. Nothing happens on a thread the VM does
// not know.
void DetachCurrentThread();

// True once StartEmbeddedVm or AttachVm has succeeded.
bool VmAvailable();

// The calling thread's JNI environment. A thread that is not yet known to the VM is attached as
// a daemon and detached again when it ends. Throws JavaException when there is no VM.
JNIEnv* CurrentEnv();

// The class with this binary name ("android.widget.Toast", "a.B$Inner") as a new local
// reference. Throws JavaException (NoClassDefFoundError, ClassNotFoundException) when missing.
jclass FindClass(JNIEnv* env, std::string_view binaryName);

}  // namespace engine::java
