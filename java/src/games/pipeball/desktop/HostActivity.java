package games.pipeball.desktop;

import games.pipeball.engine.ChannelSdk;
import games.pipeball.engine.ChannelSdkHost;

/**
 * The desktop host activity: what the game calls on Android's activity, answered by a desktop
 * channel SDK that behaves like a real one.
 */
public class HostActivity implements ChannelSdkHost {
    private final UiThread uiThread = new UiThread();
    private final DesktopChannelSdk sdk = new DesktopChannelSdk(new DesktopSdkConfig());

    public HostActivity() {
        sdk.start();
    }

    @Override
    public ChannelSdk channelSdk() {
        return sdk;
    }

    public void runOnUiThread(Runnable task) {
        uiThread.post(task);
    }
}
