// Not compiled on the machines this repository is developed on (no Android SDK there); see
// docs/android.md.
package games.pipeball.android;

import android.app.Activity;
import games.pipeball.engine.ChannelSdk;

/**
 * A store's channel SDK as the activity drives it: each store flavour implements it over that
 * store's SDK, in the flavour's own source set, as the desktop channel SDK does for desktop runs.
 */
public interface StoreChannelSdk extends ChannelSdk {
    /** Where the SDK's results go: JSON texts {"type":N,"msg":"..."} for the game's receiver. */
    interface Results {
        void send(String json);
    }

    /** Called once, on the UI thread, from the activity's onCreate. */
    void start(Activity activity, Results results);
}
