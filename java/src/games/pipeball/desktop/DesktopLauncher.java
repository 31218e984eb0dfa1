package games.pipeball.desktop;

import games.pipeball.engine.GameLibrary;
import games.pipeball.engine.GamePlayer;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;

/**
 * The game started the way Android starts it, on the desktop: this program plays the activity's
 * part. It loads the game's library, creates the game with the command line's options, publishes
 * the desktop host (the desktop channel SDK behind the host methods the game calls), hands over
 * its surface and runs the frame loop on a thread of its own.
 *
 * <p>Lines on standard input are the system's lifecycle events: "pause", "resume", "back",
 * "home" and "destroy"; any other line is a line of the game's script language ("click PATH",
 * "dump"), run at the next frame in place of the player's fingers. The window's own input works
 * as well.
 *
 * <p>System properties: {@code pipeball.assets} (the game's files, default: the library's own
 * lookup), {@code pipeball.surface} (WIDTHxHEIGHT, default 720x1280).
 */
public final class DesktopLauncher {
    static {
        System.loadLibrary("pipeball");
    }

    /** Said once a pause has returned, as a system that may now end the process would see it. */
    static final String PAUSED = "pipeball launcher: paused";

    private DesktopLauncher() {}

    /** The game's thread: the frame loop, until the game quits. */
    private static final class FrameLoop implements Runnable {
        volatile int status = 1;

        @Override
        public void run() {
            status = GameLibrary.runFrameLoop();
        }
    }

    /** Reads the lifecycle events and script lines; the end of the input changes nothing. */
    private static final class SystemEvents implements Runnable {
        @Override
        public void run() {
            BufferedReader in =
                    new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
            try {
                for (String line = in.readLine(); line != null; line = in.readLine()) {
                    deliver(line.trim());
                }
            } catch (IOException e) {
                System.err.println("pipeball launcher: standard input: " + e);
            }
        }
    }

    /** A JVM shut down by a signal lets the game save before it goes. */
    private static final class Shutdown implements Runnable {
        @Override
        public void run() {
            GameLibrary.destroy();
        }
    }

    static void deliver(String line) {
        switch (line) {
            case "":
                break;
            case "pause":
                GameLibrary.pause();
                // Where Android could end the process unasked: the game has saved by now.
                System.err.println(PAUSED);
                break;
            case "resume":
                GameLibrary.resume();
                break;
            case "back":
                GameLibrary.backKey();
                break;
            case "home":
                GameLibrary.homeKey();
                break;
            case "destroy":
                GameLibrary.destroy();
                break;
            default:
                GameLibrary.postScriptLine(line);
        }
    }

    static int[] surfaceSize(String text) {
        String[] parts = text.split("x", 2);
        try {
            int width = Integer.parseInt(parts[0]);
            int height = parts.length == 2 ? Integer.parseInt(parts[1]) : -1;
            if (width > 0 && height > 0) return new int[] {width, height};
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new IllegalArgumentException("pipeball.surface is not WIDTHxHEIGHT: " + text);
    }

    public static void main(String[] args) throws InterruptedException {
        int[] surface = null;
        try {
            surface = surfaceSize(System.getProperty("pipeball.surface", "720x1280"));
            GameLibrary.create(args, System.getProperty("pipeball.assets", ""));
            GameLibrary.prepareDesktopChannelSdk();
            GamePlayer.currentActivity = new HostActivity();
        } catch (RuntimeException e) {
            System.err.println("pipeball launcher: " + e.getMessage());
            GameLibrary.destroy();
            System.exit(1);
        }
        Runtime.getRuntime().addShutdownHook(new Thread(new Shutdown(), "game-destroy"));
        GameLibrary.surfaceReady(surface[0], surface[1]);

        FrameLoop loop = new FrameLoop();
        // A main thread's stack: the game, its drivers and its coroutines use it.
        Thread game = new Thread(null, loop, "game", 8L << 20);
        game.start();
        Thread events = new Thread(new SystemEvents(), "system-events");
        events.setDaemon(true);
        events.start();
        game.join();
        GameLibrary.destroy();
        System.exit(loop.status);
    }
}
