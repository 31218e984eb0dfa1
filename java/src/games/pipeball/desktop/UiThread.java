package games.pipeball.desktop;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ThreadFactory;

/**
 * The desktop stand-in for Android's UI thread: one thread that runs tasks in order.
 *
 * <p>The Java side is written without lambdas: each one would have the JVM spin classes through
 * its method-handle machinery at start-up, a few hundred kilobytes that the game never needs.
 */
final class UiThread {
    private static final class DaemonFactory implements ThreadFactory {
        @Override
        public Thread newThread(Runnable task) {
            Thread thread = new Thread(task, "ui-thread");
            thread.setDaemon(true);
            return thread;
        }
    }

    /** Runs a task and logs what it throws, so one failing task leaves the thread to the next. */
    private static final class Guarded implements Runnable {
        private final Runnable task;

        Guarded(Runnable task) {
            this.task = task;
        }

        @Override
        public void run() {
            try {
                task.run();
            } catch (RuntimeException e) {
                games.pipeball.engine.NativeBridge.logError("UI thread task failed: " + e);
            }
        }
    }

    private final ExecutorService executor = Executors.newSingleThreadExecutor(new DaemonFactory());

    void post(Runnable task) {
        executor.execute(new Guarded(task));
    }
}
