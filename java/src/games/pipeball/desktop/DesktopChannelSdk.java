package games.pipeball.desktop;

import games.pipeball.engine.ChannelSdk;
import games.pipeball.engine.NativeBridge;

/**
 * A channel SDK for desktop runs that answers the game as a store's SDK would: it reports its
 * initialisation, logs the player in a moment after each login request, loads adverts, plays
 * rewarded videos with the app in the background and asks the game to quit on exit. Its delays
 * run on the engine's clock; results reach the game through the engine's message queue.
 */
final class DesktopChannelSdk implements ChannelSdk {
    private static final String RECEIVER = "OrvaneReceive";
    private static final String RECEIVER_METHOD = "recieveMessageFromAndroid";

    // Request codes the game sends.
    private static final int LOGIN = 1;
    private static final int SHOW_INTERSTITIAL = 3;
    private static final int BANNER = 4;
    private static final int SHOW_REWARDED_VIDEO = 5;
    private static final int EXIT = 8;
    private static final int SHOW_SPLASH = 11;
    private static final int QUERY_GAME_DATA = 12;
    private static final int OPEN_FORUM = 13;
    private static final int HIDE_BANNER = 14;
    private static final int HIDE_BIG_NATIVE = 16;
    private static final int CHECK_BIG_NATIVE = 17;
    private static final int OPEN_MORE_GAMES = 18;
    private static final int SHOW_BIG_NATIVE = 19;

    // Result codes the game understands.
    private static final int INIT_SUCCESSFUL = 0;
    private static final int LOGIN_SUCCESS = 2;
    private static final int REWARDED_VIDEO_RESULT = 7;

    private final DesktopSdkConfig config;
    private final Advert interstitial;
    private final Advert rewardedVideo;
    private final Advert bigNative;

    DesktopChannelSdk(DesktopSdkConfig config) {
        this.config = config;
        interstitial = new Advert("interstitial", config.advertLoadMillis);
        rewardedVideo = new Advert("rewarded video", config.advertLoadMillis);
        bigNative = new Advert("big native advert", config.advertLoadMillis);
    }

    static void log(String text) {
        NativeBridge.logInfo("[desktop SDK] " + text);
    }

    void start() {
        later(config.initDelayMillis, new Report(INIT_SUCCESSFUL, ""));
        interstitial.load();
        rewardedVideo.load();
        bigNative.load();
    }

    @Override
    public boolean interstitialReady() {
        return interstitial.ready();
    }

    @Override
    public boolean videoReady() {
        return rewardedVideo.ready();
    }

    @Override
    public boolean bigNativeReady() {
        return bigNative.ready();
    }

    /** It handles the exit itself, as a store's SDK does with its dialog (this one confirms). */
    @Override
    public boolean supportsExit() {
        return true;
    }

    @Override
    public void handle(int code, String payload) {
        switch (code) {
            case LOGIN:
                log("login requested");
                later(config.loginDelayMillis, new Report(LOGIN_SUCCESS, ""));
                break;
            case SHOW_INTERSTITIAL:
                log(interstitial.take() ? "interstitial shown" : "no interstitial ready");
                break;
            case BANNER:
                log("banner shown (" + payload + ")");
                break;
            case SHOW_REWARDED_VIDEO:
                playRewardedVideo();
                break;
            case EXIT:
                log("exit confirmed, quitting");
                NativeBridge.postQuit();
                break;
            case SHOW_SPLASH:
                log("splash shown");
                break;
            case QUERY_GAME_DATA:
                log("game data queried: " + payload);
                break;
            case OPEN_FORUM:
                log("forum opened");
                break;
            case HIDE_BANNER:
                log("banner hidden");
                break;
            case SHOW_BIG_NATIVE:
                log(bigNative.take() ? "big native advert shown" : "no big native advert ready");
                break;
            case HIDE_BIG_NATIVE:
                log("big native advert hidden");
                break;
            case CHECK_BIG_NATIVE:
                log("big native advert " + (bigNative.ready() ? "ready" : "loading"));
                break;
            case OPEN_MORE_GAMES:
                log("more games opened");
                break;
            default:
                NativeBridge.logError("[desktop SDK] unknown request code " + code);
        }
    }

    /** A video takes the app to the background while it plays, then rewards the player. */
    private void playRewardedVideo() {
        if (!rewardedVideo.take()) {
            log("no rewarded video ready");
            report(REWARDED_VIDEO_RESULT, "0");
            return;
        }
        log("rewarded video playing");
        NativeBridge.postPause(true);
        later(config.rewardedVideoMillis, new VideoFinished(config.rewardResultDelayMillis));
    }

    /** The video has played: the app comes back, and the reward follows a moment later. */
    private static final class VideoFinished implements Runnable {
        private final long resultDelayMillis;

        VideoFinished(long resultDelayMillis) {
            this.resultDelayMillis = resultDelayMillis;
        }

        @Override
        public void run() {
            log("rewarded video finished");
            NativeBridge.postPause(false);
            later(resultDelayMillis, new Report(REWARDED_VIDEO_RESULT, "1"));
        }
    }

    /** A result sent to the game when its timer falls due. */
    private static final class Report implements Runnable {
        private final int type;
        private final String msg;

        Report(int type, String msg) {
            this.type = type;
            this.msg = msg;
        }

        @Override
        public void run() {
            report(type, msg);
        }
    }

    private static void later(long millis, Runnable task) {
        EngineClock.schedule(millis, task);
    }

    /** Payloads are fixed texts without characters that JSON would need escaped. */
    private static void report(int type, String msg) {
        NativeBridge.sendMessage(
                RECEIVER, RECEIVER_METHOD, "{\"type\":" + type + ",\"msg\":\"" + msg + "\"}");
    }
}
