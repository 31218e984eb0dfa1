/*
 * Empty bodies let callers log events without checking whether analytics exist.
 */
#include "shell/c_firebase.h"

void CFirebase::LogEvent(const std::string&, const std::string&, double) {}
void CFirebase::LogEvent(const std::string&, const std::string&) {}
void CFirebase::LogEvent(const std::string&) {}
