package android.app;

import games.pipeball.engine.NativeBridge;

/** Desktop stand-in for Android's date picker dialog: it writes what it would show to the log. */
public class DatePickerDialog {
    /** Told the date the player set; the desktop never sets one. */
    public interface OnDateSetListener {
        void onDateSet(Object view, int year, int month, int dayOfMonth);
    }

    private final int year;
    private final int month;
    private final int dayOfMonth;

    public DatePickerDialog(
            Object context, OnDateSetListener listener, int year, int month, int dayOfMonth) {
        this.year = year;
        this.month = month;
        this.dayOfMonth = dayOfMonth;
    }

    /** Months count from 0, as on Android; the log shows the calendar date. */
    public void show() {
        NativeBridge.logInfo(
                String.format("DatePickerDialog: %04d-%02d-%02d", year, month + 1, dayOfMonth));
    }
}
