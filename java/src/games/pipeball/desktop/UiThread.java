package games.pipeball.desktop;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** The desktop stand-in for Android's UI thread: one thread that runs tasks in order. */
final class UiThread {
    private final ExecutorService executor =
            Executors.newSingleThreadExecutor(
                    task -> {
                        Thread thread = new Thread(task, "ui-thread");
                        thread.setDaemon(true);
                        return thread;
                    });

    void post(Runnable task) {
        executor.execute(
                () -> {
                    try {
                        task.run();
                    } catch (RuntimeException e) {
                        games.pipeball.engine.NativeBridge.logError("UI thread task failed: " + e);
                    }
                });
    }
}
