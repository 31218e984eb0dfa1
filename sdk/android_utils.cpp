#include "sdk/android_utils.h"

#include <cmath>
#include <ctime>
#include <exception>

#include "platform/java/java_class.h"
#include "platform/java/native_proxy.h"
#include "platform/java/ui_thread.h"
#include "platform/log.h"
#include "platform/time.h"

namespace {

// The local calendar day the class was first used. The engine's wall clock already counts in
// local time, so it is split into fields as it is.
const std::tm& FirstUse() {
    static const std::tm day = [] {
        const auto seconds =
            static_cast<std::time_t>(std::floor(engine::Time::WallClockMs() / 1000));
        std::tm fields{};
        gmtime_r(&seconds, &fields);
        return fields;
    }();
    return day;
}

}  // namespace

engine::java::JavaObject CurrentActivity() {
    // The class handle is released on leaving, also when the read fails.
    engine::java::JavaClass player(kJavaPlayerClass);
    return player.GetStaticObject("currentActivity");
}

void AndroidUtils::MakeToast(const std::string& msg) {
    try {
        engine::java::JavaObject activity = CurrentActivity();
        engine::java::JavaClass toast("android.widget.Toast");
        // The lambda holds copies of the activity, class handle and text, because it can run after
        // this function has returned.
        engine::java::RunOnUiThread(activity, [activity, toast, msg] {
            const int length = toast.GetStaticInt("LENGTH_LONG");
            toast.CallStaticObject("makeText", {activity, msg, length}).Call("show");
        });
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
}

void Test::OnStart() {
    const std::tm& day = FirstUse();
    engine::java::JavaObject activity = CurrentActivity();
    engine::java::RunOnUiThread(activity, [activity, day] {
        engine::java::JavaObject listener = engine::java::MakeProxy(
            "android.app.DatePickerDialog$OnDateSetListener", [](std::string_view) {});
        // Android counts months from 0, as std::tm does.
        engine::java::JavaClass("android.app.DatePickerDialog")
            .New({activity, listener, day.tm_year + 1900, day.tm_mon, day.tm_mday})
            .Call("show");
    });
}
