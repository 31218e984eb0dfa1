package games.pipeball.desktop;

/**
 * The desktop host activity: what the game calls on Android's activity, answered by a desktop
 * channel SDK that behaves like a real one.
 */
public class HostActivity {
    private final UiThread uiThread = new UiThread();
    private final DesktopChannelSdk sdk = new DesktopChannelSdk(new DesktopSdkConfig());

    public HostActivity() {
        sdk.start();
    }

    /** Every request of the game: a request code and a text (empty when there is none). */
    public void ReciveMessageFromPlovar(int code, String payload) {
        sdk.handle(code, payload == null ? "" : payload);
    }

    public boolean getIntersFlag() {
        return sdk.interstitialReady();
    }

    public boolean getVideoFlag() {
        return sdk.videoReady();
    }

    public boolean getBigNativeFlag() {
        return sdk.bigNativeReady();
    }

    public boolean isSupportExit() {
        return true;
    }

    public void runOnUiThread(Runnable task) {
        uiThread.post(task);
    }
}
