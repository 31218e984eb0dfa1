package games.pipeball.testing;

import games.pipeball.engine.GamePlayer;
import games.pipeball.engine.NativeBridge;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * A host activity for tests: it records every request, answers the flag queries as the test set
 * them, and keeps UI-thread tasks queued until the test runs them, so nothing depends on timing.
 */
public class RecordingHost {
    private static final List<String> records = new ArrayList<>();
    private static final Map<String, Boolean> flags = new HashMap<>();
    private static final List<Runnable> uiTasks = new ArrayList<>();
    private static String brokenFlag = "";

    public void ReciveMessageFromPlovar(int code, String payload) {
        record("ReciveMessageFromPlovar(" + code + ", " + quoted(payload) + ")");
    }

    public boolean getIntersFlag() {
        return flag("getIntersFlag");
    }

    public boolean getVideoFlag() {
        return flag("getVideoFlag");
    }

    public boolean getBigNativeFlag() {
        return flag("getBigNativeFlag");
    }

    public boolean isSupportExit() {
        return flag("isSupportExit");
    }

    public void runOnUiThread(Runnable task) {
        synchronized (RecordingHost.class) {
            uiTasks.add(task);
        }
        record("runOnUiThread");
    }

    /** Every call since the last take, one a line, and forgets them. */
    public static synchronized String takeRecords() {
        String joined = String.join("\n", records);
        records.clear();
        return joined;
    }

    public static synchronized void setFlag(String name, boolean value) {
        flags.put(name, value);
    }

    /** From now on the query {@code name} throws, as a broken SDK would. */
    public static synchronized void breakFlag(String name) {
        brokenFlag = name;
    }

    public static synchronized void reset() {
        records.clear();
        flags.clear();
        uiTasks.clear();
        brokenFlag = "";
    }

    /** Runs the queued UI-thread tasks on the calling thread. */
    public static void runUiTasks() {
        List<Runnable> batch;
        synchronized (RecordingHost.class) {
            batch = new ArrayList<>(uiTasks);
            uiTasks.clear();
        }
        batch.forEach(Runnable::run);
    }

    /** Leaves the engine's player without a host activity, as before the app has created one. */
    public static void unpublishActivity() {
        GamePlayer.currentActivity = null;
    }

    /** Sends a message to the engine from a thread of Java's own, as an SDK callback would. */
    public static void sendFromJavaThread(String objectName, String methodName, String text)
            throws InterruptedException {
        Thread sender = new Thread(() -> NativeBridge.sendMessage(objectName, methodName, text));
        sender.start();
        sender.join();
    }

    private static synchronized void record(String call) {
        records.add(call);
    }

    private static synchronized boolean flag(String name) {
        record(name);
        if (name.equals(brokenFlag)) throw new IllegalStateException(name + " is broken");
        return flags.getOrDefault(name, false);
    }

    private static String quoted(String text) {
        return text == null ? "null" : "\"" + text + "\"";
    }
}
