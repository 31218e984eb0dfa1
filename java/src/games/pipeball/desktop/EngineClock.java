package games.pipeball.desktop;

import java.util.PriorityQueue;

/**
 * The desktop SDK's timers, on the engine's real-time clock rather than the machine's. The engine
 * advances it once a frame from its main thread, so a headless run (whose clock moves one frame
 * per step, however fast the steps go) sees every answer at the same frame each time.
 */
public final class EngineClock {
    private static final PriorityQueue<Timer> timers = new PriorityQueue<>();
    private static long nowMillis;
    private static long lastEngineMillis;
    private static long scheduled;

    private EngineClock() {}

    private static final class Timer implements Comparable<Timer> {
        final long dueMillis;
        final long order;
        final Runnable task;

        Timer(long dueMillis, long order, Runnable task) {
            this.dueMillis = dueMillis;
            this.order = order;
            this.task = task;
        }

        @Override
        public int compareTo(Timer other) {
            if (dueMillis != other.dueMillis) return Long.compare(dueMillis, other.dueMillis);
            return Long.compare(order, other.order);
        }
    }

    /** Runs {@code task} on the engine's main thread once {@code delayMillis} have passed. */
    static synchronized void schedule(long delayMillis, Runnable task) {
        timers.add(new Timer(nowMillis + delayMillis, scheduled++, task));
    }

    /**
     * The engine's real time, in milliseconds since it started; runs every timer now due, in the
     * order they fall due. A timer that a task schedules waits for the next advance, even when it
     * is already due. Called every frame, so a frame without a due timer allocates nothing.
     *
     * <p>The clock moves on by the engine time that passed since the last advance. The engine's
     * time starts again from zero when the engine is reset while this VM lives on (a process can
     * create only one VM); the clock then goes on from where it stood, so the timers already set
     * keep their delays instead of waiting for the engine to catch up with the old time.
     */
    public static void advance(int engineMillis) {
        long scheduledBefore;
        synchronized (EngineClock.class) {
            long sinceLast = engineMillis - lastEngineMillis;
            nowMillis += sinceLast >= 0 ? sinceLast : engineMillis;
            lastEngineMillis = engineMillis;
            scheduledBefore = scheduled;
        }
        Runnable task;
        while ((task = takeDue(scheduledBefore)) != null) {
            task.run();
        }
    }

    /** The earliest timer now due that was scheduled before {@code scheduledBefore}, or null. */
    private static synchronized Runnable takeDue(long scheduledBefore) {
        Timer first = timers.peek();
        if (first == null || first.dueMillis > nowMillis) return null;
        if (first.order >= scheduledBefore) return null;
        return timers.poll().task;
    }
}
