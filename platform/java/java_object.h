#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::java {

class JavaObject;

// An argument of a call by name, boxed as Java would see it. A method is chosen by name and by
// whether each argument fits its parameter: an int fits int and Integer (or any supertype), a
// bool boolean and Boolean, a string any supertype of String, an object any type it is an
// instance of, and an empty object any reference type.
using JavaArg = std::variant<int, bool, std::string, JavaObject>;
using JavaArgs = std::vector<JavaArg>;

// A handle to a Java object, held by a global reference so it may live across frames and
// threads. Copies share the object; an empty handle stands for Java's null. Every operation
// throws JavaException with the Java side's text when it fails, and leaves no exception pending
// in Java.
class JavaObject {
  public:
    JavaObject() = default;
    // Keeps a global reference to `local` (may be null) and frees the local one.
    static JavaObject FromLocal(JNIEnv* env, jobject local);

    JavaObject(const JavaObject& other);
    JavaObject& operator=(const JavaObject& other);
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    ~JavaObject();

    jobject Get() const { return ref_; }
    bool Empty() const { return ref_ == nullptr; }

    // Calls the public method `method` whose parameters fit `args`: for its side effect only,
    // for a boolean result, or for an object result (which may be empty).
    void Call(std::string_view method, const JavaArgs& args = {}) const;
    bool CallBool(std::string_view method, const JavaArgs& args = {}) const;
    JavaObject CallObject(std::string_view method, const JavaArgs& args = {}) const;

    // The object's toString(); "null" for an empty handle.
    std::string ToString() const;

  private:
    void Reset();
    jobject ref_ = nullptr;
};

}  // namespace engine::java
