package games.pipeball.desktop;

/** One advert slot of the desktop SDK: it loads for a while, is ready, and is used up by showing. */
final class Advert implements Runnable {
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
        EngineClock.schedule(loadMillis, this);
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

    /** The advert has loaded (its timer on the engine's clock). */
    @Override
    public void run() {
        synchronized (this) {
            ready = true;
        }
        DesktopChannelSdk.log(name + " loaded and ready");
    }
}
