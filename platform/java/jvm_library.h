#pragma once

#include <jni.h>

namespace engine::java {

// The JVM's two entry points, taken from libjvm when the game first needs Java rather than
// linked at build time: a linked libjvm would need a run path into the JDK (which a packaged
// binary must not carry) and would be loaded by every run, even those that never start Java.
struct JvmEntryPoints {
    jint (*createJavaVm)(JavaVM**, void**, void*) = nullptr;
    jint (*getCreatedJavaVms)(JavaVM**, jsize, jsize*) = nullptr;
};

// Loads libjvm once: from $JAVA_HOME when set, else from the system's default Java, else from
// the JDK the game was built against. Throws JavaException naming every place it looked.
const JvmEntryPoints& LoadJvm();

}  // namespace engine::java
