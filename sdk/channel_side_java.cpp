/*
 * Opens the channel side through the Android implementation of the interface.
 */
#include "sdk/channel_side.h"
#include "sdk/sdk_interface_android.h"

std::unique_ptr<U8SDKInterface> OpenChannelSide() {
    return std::make_unique<SDKInterfaceAndroid>();
}
