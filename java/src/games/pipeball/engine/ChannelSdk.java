package games.pipeball.engine;

/**
 * What the game needs of a store's channel SDK: its requests (a request code and a text) and the
 * yes/no questions it asks. The desktop channel SDK implements it for desktop runs, each store
 * flavour's adapter on Android over that store's SDK; results go back to the game through
 * {@link NativeBridge#sendMessage}.
 */
public interface ChannelSdk {
    /**
     * A request of the game, on the game's thread. Returns at once: work for the UI thread is
     * posted to it, never waited for (the UI thread may itself be waiting for the game's thread).
     */
    void handle(int code, String payload);

    boolean interstitialReady();

    boolean videoReady();

    boolean bigNativeReady();

    /** Whether the SDK shows its own exit dialog (the game then leaves the exit to it). */
    boolean supportsExit();
}
