#pragma once

#include <string>

// Android helpers reached through the Java bridge.
class AndroidUtils {
  public:
    // Hands a long toast with `msg` to the host activity's UI thread and returns at once. A
    // failure to reach Java is written to the error log.
    static void MakeToast(const std::string& msg);
};
