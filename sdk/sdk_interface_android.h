#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/sdk_interface_channel.h"

// The SDK interface over the Java side: every request is one call of the host activity's
// "ReciveMessageFromPlovar" with a request code and a text; the four yes/no questions are Java
// methods of their own. A failed call is written to the error log and never reaches the game; a
// failed question answers false.
class SDKInterfaceAndroid : public SDKInterfaceChannel {
  public:
    // Reads the host activity from the engine's Java player class; throws when it cannot.
    SDKInterfaceAndroid();

    // False when the call failed (it is in the error log).
    bool SendMessageToAndroid(int Type, const std::string& msg);

  protected:
    bool SendRequest(int Type, const std::string& msg) override;
    bool Ask(const std::string& method) override;

  private:
    bool SDKCall(const std::string& method, const std::vector<std::any>& param);
    template <typename T>
    T SDKCall(const std::string& method, const std::vector<std::any>& param);

    engine::java::JavaObject jo;
};
