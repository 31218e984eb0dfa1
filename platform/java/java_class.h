#pragma once

#include <string>
#include <string_view>

#include "platform/java/java_object.h"

namespace engine::java {

// A handle to a Java class, found by its binary name ("android.widget.Toast"). Operations throw
// JavaException with the Java side's text when they fail.
class JavaClass {
  public:
    explicit JavaClass(std::string_view binaryName);

    const std::string& Name() const { return name_; }

    // Public static fields.
    JavaObject GetStaticObject(std::string_view field) const;
    int GetStaticInt(std::string_view field) const;

    // Public static methods, chosen as JavaObject's calls choose them.
    void CallStatic(std::string_view method, const JavaArgs& args = {}) const;
    bool CallStaticBool(std::string_view method, const JavaArgs& args = {}) const;
    JavaObject CallStaticObject(std::string_view method, const JavaArgs& args = {}) const;

    // A new instance through the public constructor whose parameters fit `args`.
    JavaObject New(const JavaArgs& args = {}) const;

  private:
    std::string name_;
    JavaObject class_;
};

}  // namespace engine::java
