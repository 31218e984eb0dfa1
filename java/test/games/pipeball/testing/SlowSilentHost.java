package games.pipeball.testing;

import games.pipeball.engine.NativeBridge;

/** A {@link SilentVideoHost} that takes three seconds to start, as a slow phone's SDK does. */
public class SlowSilentHost extends SilentVideoHost {
    public SlowSilentHost() throws InterruptedException {
        Thread.sleep(3000);
        NativeBridge.logInfo("[slow host] up");
    }
}
