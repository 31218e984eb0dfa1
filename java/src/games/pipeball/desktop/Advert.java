package games.pipeball.desktop;

import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** One advert slot of the desktop SDK: it loads for a while, is ready, and is used up by showing. */
final class Advert {
    private final String name;
    private final long loadMillis;
    private final ScheduledExecutorService scheduler;
    private boolean ready;

    Advert(String name, long loadMillis, ScheduledExecutorService scheduler) {
        this.name = name;
        this.loadMillis = loadMillis;
        this.scheduler = scheduler;
    }

    synchronized boolean ready() {
        return ready;
    }

    void load() {
        scheduler.schedule(this::loaded, loadMillis, TimeUnit.MILLISECONDS);
    }

    /** Uses the advert up if it is ready and starts loading the next one; false if not ready. */
    boolean take() {
        synchronized (this) {
            if (!ready) return false;
            ready = false;
        }
        load();
        return true;
    }

    private void loaded() {
        synchronized (this) {
            ready = true;
        }
        DesktopChannelSdk.log(name + " loaded and ready");
    }
}
