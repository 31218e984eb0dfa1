#pragma once

#include <memory>

#include "sdk/u8sdk_interface.h"

// The SDK interface over this build's channel side: the Java side's host activity, or in a
// browser the page's channel object. Throws when that side cannot be reached; the next call
// tries again.
std::unique_ptr<U8SDKInterface> OpenChannelSide();
