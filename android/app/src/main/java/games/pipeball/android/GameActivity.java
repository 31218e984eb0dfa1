// Not compiled on the machines this repository is developed on (no Android SDK there); see
// docs/android.md.
package games.pipeball.android;

import android.content.pm.ApplicationInfo;
import android.content.pm.PackageManager;
import android.os.Bundle;
import android.system.ErrnoException;
import android.system.Os;
import android.util.DisplayMetrics;
import android.view.KeyEvent;
import games.pipeball.engine.ChannelSdk;
import games.pipeball.engine.ChannelSdkHost;
import games.pipeball.engine.GameLibrary;
import games.pipeball.engine.GamePlayer;
import games.pipeball.engine.NativeBridge;
import org.libsdl.app.SDLActivity;

/**
 * The game's activity. SDL's activity (from SDL2's own sources) owns the surface and the touch
 * input and runs the frame loop on its thread, entering the game's library at SDL_main; this
 * class publishes itself as the host the game calls, creates the game, and hands it the
 * lifecycle: pause, resume, the back key and the end.
 *
 * <p>The host methods are ChannelSdkHost's, as the desktop host's are, over the store's channel
 * SDK; runOnUiThread is Activity's own.
 */
public class GameActivity extends SDLActivity implements ChannelSdkHost {
    private static final String CHANNEL_SDK_META = "games.pipeball.channelSdk";
    private static final String RECEIVER = "OrvaneReceive";
    private static final String RECEIVER_METHOD = "recieveMessageFromAndroid";

    private StoreChannelSdk sdk;

    /** SDL2 first, then the game's library, whose SDL_main SDL's thread calls. */
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "pipeball"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // SDL's onCreate loads the libraries: the game's JNI_OnLoad takes this process's VM.
        super.onCreate(savedInstanceState);
        sdk = loadChannelSdk();
        GamePlayer.currentActivity = this;
        String files = getFilesDir().getAbsolutePath();
        nameCacheFolder();
        GameLibrary.create(
                new String[] {"--data-dir", files + "/data"},
                AssetUnpacker.unpack(this, files + "/assets"));
        DisplayMetrics metrics = new DisplayMetrics();
        getWindowManager().getDefaultDisplay().getRealMetrics(metrics);
        GameLibrary.surfaceReady(metrics.widthPixels, metrics.heightPixels);
        sdk.start(this, new ToGame());
    }

    /**
     * The game keeps what it can make again (shader binaries, font subsets) in the desktop's cache
     * folder, $XDG_CACHE_HOME/pipeball: here the app's own cache folder, which the system may
     * clear. Without it the game plays on, compiling and cutting again at every start.
     */
    private void nameCacheFolder() {
        try {
            Os.setenv("XDG_CACHE_HOME", getCacheDir().getAbsolutePath(), true);
        } catch (ErrnoException e) {
            NativeBridge.logError("the game keeps no caches: " + e.getMessage());
        }
    }

    /** Before SDL's onPause, which stops the game's thread: pause returns once the game saved. */
    @Override
    protected void onPause() {
        GameLibrary.pause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        GameLibrary.resume();
    }

    /**
     * The game decides what the back key does (it asks the channel SDK to exit). The key is taken
     * here, where key events enter the activity, so that it reaches the game once: neither SDL's
     * surface (which would pass it on as a key of its own) nor the system's back handling (which
     * would finish the activity) sees it.
     */
    @Override
    public boolean dispatchKeyEvent(KeyEvent event) {
        if (event.getKeyCode() != KeyEvent.KEYCODE_BACK) return super.dispatchKeyEvent(event);
        if (event.getAction() == KeyEvent.ACTION_DOWN && event.getRepeatCount() == 0) {
            GameLibrary.backKey();
        }
        return true;
    }

    /**
     * SDL's onDestroy sends its thread the quit, which the game takes as its own quit (saving
     * first), and waits for the thread to end; destroy then has only a game to take down that
     * was created but never ran. Called the other way round, destroy would wait for a thread
     * that SDL still holds paused.
     */
    @Override
    protected void onDestroy() {
        super.onDestroy();
        GameLibrary.destroy();
        GamePlayer.currentActivity = null;
    }

    @Override
    public ChannelSdk channelSdk() {
        return sdk;
    }

    /** The SDK's results, handed to the game's receiver on the game's thread. */
    private static final class ToGame implements StoreChannelSdk.Results {
        @Override
        public void send(String json) {
            NativeBridge.sendMessage(RECEIVER, RECEIVER_METHOD, json);
        }
    }

    /** The store flavour names its adapter in the manifest; without one the app cannot run. */
    private StoreChannelSdk loadChannelSdk() {
        try {
            ApplicationInfo info =
                    getPackageManager()
                            .getApplicationInfo(getPackageName(), PackageManager.GET_META_DATA);
            String name = info.metaData.getString(CHANNEL_SDK_META);
            return (StoreChannelSdk) Class.forName(name).getConstructor().newInstance();
        } catch (ReflectiveOperationException | PackageManager.NameNotFoundException
                | RuntimeException e) {
            throw new IllegalStateException("no channel SDK adapter for this build: " + e, e);
        }
    }
}
