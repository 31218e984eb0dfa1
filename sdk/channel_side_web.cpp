/*
 * Opens the channel side in a browser, passing in the page's call and ask functions.
 */
#include "platform/web/channel_object.h"
#include "sdk/channel_side.h"
#include "sdk/sdk_interface_web.h"

std::unique_ptr<U8SDKInterface> OpenChannelSide() {
    return std::make_unique<SDKInterfaceWeb>(
        SDKInterfaceWeb::Channel{engine::web::CallChannel, engine::web::AskChannel});
}
