package games.pipeball.desktop;

/** One advert slot of the desktop SDK: it loads for a while, is ready, and is used up by showing. */
final class Advert {
    private final String name;
    private final long loadMillis;
    private boolean ready;

    Advert(String name, long loadMillis) {
        this.name = name;
        this.loadMillis = loadMillis;
    }

    synchronized boolean ready() {
        return ready;
    }

    void load() {
        EngineClock.schedule(loadMillis, this::loaded);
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
