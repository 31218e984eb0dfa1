package games.pipeball.desktop;

/**
 * Timings of the desktop channel SDK. The game passes the "desktopSdk" section of its
 * configuration as system properties "pipeball.desktopSdk.NAME"; a missing or malformed one stops
 * the SDK from starting, so the game falls back to running without the Java side.
 */
final class DesktopSdkConfig {
    private static final String PREFIX = "pipeball.desktopSdk.";

    final long initDelayMillis = millis("initDelaySeconds");
    final long loginDelayMillis = millis("loginDelaySeconds");
    final long advertLoadMillis = millis("advertLoadSeconds");
    final long rewardedVideoMillis = millis("rewardedVideoSeconds");
    final long rewardResultDelayMillis = millis("rewardResultDelaySeconds");

    private static long millis(String name) {
        String text = System.getProperty(PREFIX + name);
        if (text == null) {
            throw new IllegalStateException("the desktop SDK setting " + name + " is missing");
        }
        try {
            double seconds = Double.parseDouble(text);
            if (!(seconds >= 0 && seconds < 3600)) throw new NumberFormatException(text);
            return Math.round(seconds * 1000);
        } catch (NumberFormatException e) {
            throw new IllegalStateException(
                    "the desktop SDK setting " + name + " is not a number of seconds: " + text);
        }
    }
}
