/*
 * Turns requests and questions into calls on the host activity object, which is fetched once at
 * construction, and ends a std::exception here as a log line and a false.
 */
#include "sdk/sdk_interface_android.h"

#include <exception>

#include "platform/java/java_args.h"
#include "platform/java/java_class.h"
#include "platform/log.h"
#include "sdk/android_utils.h"

SDKInterfaceAndroid::SDKInterfaceAndroid() : jo(CurrentActivity()) {}

bool SDKInterfaceAndroid::SendMessageToAndroid(int Type, const std::string& msg) {
    return SDKCall("ReciveMessageFromPlovar", {std::any(Type), std::any(msg)});
}

bool SDKInterfaceAndroid::SDKCall(const std::string& method, const std::vector<std::any>& param) {
    try {
        jo.Call(method, engine::java::ToJavaArgs(param));
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

// Only bool has a definition: the template itself has no general body, so another result type
// needs its own specialisation.
template <>
bool SDKInterfaceAndroid::SDKCall<bool>(const std::string& method,
                                        const std::vector<std::any>& param) {
    try {
        return jo.CallBool(method, engine::java::ToJavaArgs(param));
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

bool SDKInterfaceAndroid::SendRequest(int Type, const std::string& msg) {
    return SendMessageToAndroid(Type, msg);
}

bool SDKInterfaceAndroid::Ask(const std::string& method) {
    // The explicit <bool> matters: the plain SDKCall would report that the call went through, not
    // what Java answered.
    return SDKCall<bool>(method, {});
}
