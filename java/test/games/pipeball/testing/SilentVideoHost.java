package games.pipeball.testing;

import games.pipeball.engine.NativeBridge;

/**
 * A host activity whose adverts are always ready and which never answers anything: every request
 * is logged, and the test's script plays the SDK's answers (or their absence).
 */
public class SilentVideoHost {
    public void ReciveMessageFromPlovar(int code, String payload) {
        NativeBridge.logInfo("[silent host] request " + code);
    }

    public boolean getIntersFlag() {
        return true;
    }

    public boolean getVideoFlag() {
        return true;
    }

    public boolean getBigNativeFlag() {
        return true;
    }

    public boolean isSupportExit() {
        return true;
    }

    public void runOnUiThread(Runnable task) {
        task.run();
    }
}
