/*
 * Appends each address in order, repeats included, and logs it.
 */
#include "platform/headless/recording_url_opener.h"

#include "platform/log.h"

namespace engine::headless {

void RecordingUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    Log::Info("open url: " + url);
}

}  // namespace engine::headless
