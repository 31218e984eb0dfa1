#pragma once

#include <ostream>
#include <string>
#include <vector>

// `pipeball prefs ...`: reads and mends the data directory's settings for testers and support
// staff. `args` are the words after "prefs"; the settings store must be open and the scrambled
// store configured. Returns the exit status: 0 done, 1 the value cannot be read (or saved),
// 2 a usage error.
//
//   dump               every key with its decrypted value, or why it does not decrypt
//   get-int K          the decrypted integer under K
//   get-string K       the decrypted text under K
//   set-int K V        scramble V under K and save
//   set-string K V     scramble V under K and save
//   raw-get K          the stored text under K, as it is
//   raw-set K TEXT     store TEXT under K as it is and save
//
// An empty key is a usage error.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether the command changes the store (set-int, set-string, raw-set).
bool PrefsCommandWrites(const std::vector<std::string>& args);
