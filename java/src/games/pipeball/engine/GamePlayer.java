package games.pipeball.engine;

/** The engine's Java player: publishes the activity that hosts the game. */
public final class GamePlayer {
    /** The activity hosting the game; the engine reads it by name to send its requests. */
    public static volatile Object currentActivity;

    private GamePlayer() {}

    /**
     * Desktop runs have no Android activity: this creates the host of the named class through its
     * public no-argument constructor and publishes it.
     */
    public static void launch(String hostClassName) throws ReflectiveOperationException {
        currentActivity = Class.forName(hostClassName).getConstructor().newInstance();
    }
}
