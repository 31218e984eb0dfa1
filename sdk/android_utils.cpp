/*
 * Shows an Android toast by posting a task to the host activity's UI thread.
 */
#include "sdk/android_utils.h"

#include <exception>

#include "platform/java/java_class.h"
#include "platform/java/ui_thread.h"
#include "platform/log.h"
#include "sdk/java_player.h"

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
