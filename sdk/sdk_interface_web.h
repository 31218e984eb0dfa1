#pragma once

#include <functional>
#include <string>

#include "sdk/sdk_interface_channel.h"

// The SDK interface in a browser, over the page's channel object: the same methods, spelled as
// the Java side's, take the same requests and questions. A call that fails (no such method, the
// object throws, no object at all) is written to the error log as a failed Java call is, and
// never reaches the game; a failed question answers false.
class SDKInterfaceWeb : public SDKInterfaceChannel {
  public:
    // How the channel object is reached; each throws with the failure's text.
    struct Channel {
        std::function<void(const std::string& method, int code, const std::string& text)> call;
        std::function<bool(const std::string& method)> ask;
    };

    explicit SDKInterfaceWeb(Channel channel) : channel(std::move(channel)) {}

  protected:
    bool SendRequest(int Type, const std::string& msg) override;
    bool Ask(const std::string& method) override;

  private:
    Channel channel;
};
