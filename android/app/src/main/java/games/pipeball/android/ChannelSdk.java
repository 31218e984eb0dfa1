// Not compiled on the machines this repository is developed on (no Android SDK there); see
// docs/android.md.
package games.pipeball.android;

import android.app.Activity;

/**
 * What the game needs of a store's channel SDK: the requests it sends (a request code and a
 * text), the four yes/no questions it asks, and a way to send results back. Each store flavour
 * implements it over that store's SDK, as the desktop channel SDK does for desktop runs.
 */
public interface ChannelSdk {
    /** Where the SDK's results go: JSON texts {"type":N,"msg":"..."} for the game's receiver. */
    interface Results {
        void send(String json);
    }

    /** Called once, on the UI thread, from the activity's onCreate. */
    void start(Activity activity, Results results);

    /**
     * A request of the game (codes as the desktop channel SDK knows them), on the game's thread.
     * Returns at once: work for the UI thread is posted to it, never waited for (the UI thread
     * may itself be waiting for the game's thread, in onPause).
     */
    void handle(int code, String payload);

    boolean interstitialReady();

    boolean videoReady();

    boolean bigNativeReady();

    /** Whether the SDK shows its own exit dialog (the game then leaves the exit to it). */
    boolean supportsExit();
}
