package games.pipeball.engine;

/** The Java side's way into the engine. Every method may be called from any thread. */
public final class NativeBridge {
    private NativeBridge() {}

    /** Hands {@code text} to the method {@code methodName} of the scene object {@code objectName}; delivered on the game's main thread at its next frame. */
    public static native void sendMessage(String objectName, String methodName, String text);

    public static native void logInfo(String text);

    public static native void logError(String text);

    /** The app goes to the background (true) or comes back (false), as of the next frame. */
    public static native void postPause(boolean paused);

    /** The app quits after its next frame. */
    public static native void postQuit();

    static native void invokeCallback(int id, String method);

    static native void releaseCallback(int id);
}
