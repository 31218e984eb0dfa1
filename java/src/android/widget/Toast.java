package android.widget;

import games.pipeball.engine.NativeBridge;

/** Desktop stand-in for Android's toast: it writes what it would show to the game's log. */
public class Toast {
    public static final int LENGTH_SHORT = 0;
    public static final int LENGTH_LONG = 1;

    private final CharSequence text;
    private final int duration;

    private Toast(CharSequence text, int duration) {
        this.text = text;
        this.duration = duration;
    }

    public static Toast makeText(Object context, CharSequence text, int duration) {
        return new Toast(text, duration);
    }

    public void show() {
        String length = duration == LENGTH_LONG ? "long" : "short";
        NativeBridge.logInfo("Toast (" + length + "): " + text);
    }
}
