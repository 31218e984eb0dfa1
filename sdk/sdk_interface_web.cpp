/*
 * Passes requests and questions to the page through the two functions in `channel`, and turns a
 * thrown std::exception into a log line and false for the shared code above.
 */
#include "sdk/sdk_interface_web.h"

#include <exception>

#include "platform/log.h"

bool SDKInterfaceWeb::SendRequest(int Type, const std::string& msg) {
    try {
        channel.call("ReciveMessageFromPlovar", Type, msg);
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

bool SDKInterfaceWeb::Ask(const std::string& method) {
    try {
        return channel.ask(method);
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}
