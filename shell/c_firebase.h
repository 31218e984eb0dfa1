#pragma once

#include <string>

// The analytics hook. This build sends no analytics, so every event is dropped.
class CFirebase {
  public:
    static void LogEvent(const std::string& contentType, const std::string& itemID, double value);
    static void LogEvent(const std::string& contentType, const std::string& itemID);
    static void LogEvent(const std::string& contentType);
};
