package games.pipeball.engine;

/**
 * The game as a native library (libpipeball.so), driven by the activity that hosts it. The
 * activity loads the library with {@code System.loadLibrary("pipeball")}, publishes itself as
 * {@link GamePlayer#currentActivity}, and then calls, in its own lifecycle:
 *
 * <ol>
 *   <li>{@link #create} when it is created, with the game's options and where its files are;
 *   <li>{@link #surfaceReady} when the surface the game draws on has its size;
 *   <li>{@link #runFrameLoop} on a thread of its own, which returns when the game has ended;
 *   <li>{@link #pause} and {@link #resume} as it goes to the background and comes back;
 *   <li>{@link #backKey} (and {@link #homeKey}, where the system lets it see that key);
 *   <li>{@link #destroy} when it is destroyed.
 * </ol>
 *
 * Every method but {@link #runFrameLoop} returns at once or after a bounded wait; a call the
 * game cannot take throws a RuntimeException saying why.
 */
public final class GameLibrary {
    private GameLibrary() {}

    /** Options as the desktop executable's command line takes them ("--data-dir", "--seed"). */
    public static native void create(String[] options, String assetsDir);

    /** Desktop only, after {@link #create}: readies the desktop channel SDK's settings. */
    public static native void prepareDesktopChannelSdk();

    public static native void surfaceReady(int width, int height);

    /** Plays the game on the calling thread until it quits; returns its exit status. */
    public static native int runFrameLoop();

    /**
     * Returns once the game has heard the pause at a frame (and saved), or after at most five
     * seconds of a frame that hangs: after onPause the system may end the process unasked.
     */
    public static native void pause();

    public static native void resume();

    public static native void backKey();

    public static native void homeKey();

    /** Desktop only: a line of the game's script language, run at its next frame. */
    public static native void postScriptLine(String line);

    /** Asks the game to quit and waits until it has saved; nothing happens when it has ended. */
    public static native void destroy();
}
