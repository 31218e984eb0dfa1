package games.pipeball.engine;

/**
 * The host methods the game calls by name on the activity it is given ({@link
 * GamePlayer#currentActivity}), answered by a channel SDK. The desktop host and the Android
 * activity both implement this, so they offer the same names and signatures; runOnUiThread, the
 * one host method not here, is Android's Activity's own.
 */
public interface ChannelSdkHost {
    ChannelSdk channelSdk();

    /** Every request of the game: a request code and a text (empty when there is none). */
    default void ReciveMessageFromPlovar(int code, String payload) {
        channelSdk().handle(code, payload == null ? "" : payload);
    }

    default boolean getIntersFlag() {
        return channelSdk().interstitialReady();
    }

    default boolean getVideoFlag() {
        return channelSdk().videoReady();
    }

    default boolean getBigNativeFlag() {
        return channelSdk().bigNativeReady();
    }

    default boolean isSupportExit() {
        return channelSdk().supportsExit();
    }
}
