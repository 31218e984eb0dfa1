package games.pipeball.testing;

import games.pipeball.engine.NativeBridge;

/** A {@link SilentVideoHost} that takes six seconds to start, as a slow phone's SDK can. */
public class SlowSilentHost extends SilentVideoHost {
    public SlowSilentHost() throws InterruptedException {
        Thread.sleep(6000);
        NativeBridge.logInfo("[slow host] up");
    }
}
