// The channel SDK of the web build: what the game asks of a channel, and the stand-in that answers
// when the page runs outside any channel app.
//
// The game talks to `window.pipeballChannel`, which must exist before game.js loads. A channel
// (an H5 mini-game platform's adapter) implements it by defining that object first; otherwise
// this file installs the stand-in. The object offers the host activity's methods of the Android
// build, spelled the same:
//
//   ReciveMessageFromPlovar(code, text)  a request; `code` an integer, `text` a string (empty
//                                        when the request has no payload). Returns nothing and
//                                        must not wait: results come back later, if at all.
//       1  login                      answered by {"type":2} (success) or {"type":3} (failure)
//       3  show an interstitial advert
//       4  show the banner (text "0")
//       5  show a rewarded video      answered by {"type":7,"msg":"1"} when it was watched to
//                                     its reward, any other msg (such as "0") when not
//       8  exit                       only sent when isSupportExit() is true
//      11  show a splash advert
//      12  query game data (text: the address)
//      13  open the forum
//      14  hide the banner
//      16  hide the big native advert
//      17  check the big native advert
//      18  open more games
//      19  show the big native advert
//   getIntersFlag(), getVideoFlag(), getBigNativeFlag()
//                                        booleans: an advert of that kind is ready to show now
//   isSupportExit()                      boolean: the channel shows its own exit confirmation
//
// A method that is missing or throws is logged by the game, which plays on (a question then
// reads false). Answers are JSON texts {"type":N,"msg":"..."} delivered with
// `window.pipeball.sendMessage("OrvaneReceive", "recieveMessageFromAndroid", text)`:
//   0 initialised, 1 initialisation failed, 2 logged in, 3 login failed, 4 exit, 7 rewarded
//   video result, 8 resource result (msg: its text), 9 logged out, 10 account switched.
// Both members are required in every message; "msg" is "" when there is nothing to say.
//
// The stand-in answers as the desktop's Java one does: it reports its initialisation, logs the
// player in a moment after each login request, loads each advert for a few seconds, shows
// interstitials, the banner, splash and big native adverts as simple page overlays, and plays a
// short stand-in video before rewarding the player.
(function(root) {
'use strict';

const RECEIVER = 'OrvaneReceive';
const RECEIVER_METHOD = 'recieveMessageFromAndroid';

const Request = Object.freeze({
    LOGIN: 1,
    SHOW_INTERSTITIAL: 3,
    BANNER: 4,
    SHOW_REWARDED_VIDEO: 5,
    EXIT: 8,
    SHOW_SPLASH: 11,
    QUERY_GAME_DATA: 12,
    OPEN_FORUM: 13,
    HIDE_BANNER: 14,
    HIDE_BIG_NATIVE: 16,
    CHECK_BIG_NATIVE: 17,
    OPEN_MORE_GAMES: 18,
    SHOW_BIG_NATIVE: 19,
});

const Result = Object.freeze({
    INIT_SUCCESSFUL: 0,
    LOGIN_SUCCESS: 2,
    REWARDED_VIDEO: 7,
});

// The desktop SDK's timings, in milliseconds.
const DEFAULT_TIMINGS = Object.freeze({
    initDelay: 500,
    loginDelay: 1000,
    advertLoad: 3000,
    rewardedVideo: 2000,
    rewardResultDelay: 100,
});

// One advert slot: it loads for a while, is ready, and is used up by showing it. The next one
// loads once the shown one is over, as an advert network's does; so the return from a full-screen
// advert, which the game greets with an interstitial when one is ready, finds none.
class Advert {
    constructor(name, loadMillis, later, log) {
        this.name = name;
        this.loadMillis = loadMillis;
        this.later = later;
        this.log = log;
        this.isReady = false;
    }

    load() {
        this.later(this.loadMillis, () => {
            this.isReady = true;
            this.log(this.name + ' loaded and ready');
        });
    }

    // Uses the advert up if it is ready.
    take() {
        if (!this.isReady) return false;
        this.isReady = false;
        return true;
    }
}

// `host` gives the stand-in its world, so that tests can drive it:
//   later(ms, fn)        run fn after ms milliseconds
//   deliver(object, method, text)  hand a message to the game
//   appPaused(paused)    the app goes to the background (true) or comes back (false), as an
//                        advert's or a video's own activity takes the screen on Android
//   log(text), error(text)
//   screen               the overlays (see stand-in-screen.js): banner(show), bigNative(show),
//                        interstitial(onClose), splash(onClose), video(ms, onEnd), exit()
//   timings              optional, overrides of DEFAULT_TIMINGS
function createStandIn(host) {
    const timings = Object.assign({}, DEFAULT_TIMINGS, host.timings);
    const log = (text) => host.log('[stand-in SDK] ' + text);
    const later = host.later;
    const screen = host.screen;
    const interstitial = new Advert('interstitial', timings.advertLoad, later, log);
    const rewardedVideo = new Advert('rewarded video', timings.advertLoad, later, log);
    const bigNative = new Advert('big native advert', timings.advertLoad, later, log);

    // Payloads are fixed texts, but JSON.stringify keeps any text well formed.
    function report(type, msg) {
        host.deliver(RECEIVER, RECEIVER_METHOD, JSON.stringify({type: type, msg: msg}));
    }

    function playRewardedVideo() {
        if (!rewardedVideo.take()) {
            log('no rewarded video ready');
            report(Result.REWARDED_VIDEO, '0');
            return;
        }
        log('rewarded video playing');
        host.appPaused(true);
        screen.video(timings.rewardedVideo, () => {
            log('rewarded video finished');
            rewardedVideo.load();
            host.appPaused(false);
            later(timings.rewardResultDelay, () => report(Result.REWARDED_VIDEO, '1'));
        });
    }

    // A full-screen advert holds the app in the background until it is closed.
    function showFullScreen(show, name, advert) {
        log(name + ' shown');
        host.appPaused(true);
        show(() => {
            log(name + ' closed');
            if (advert) advert.load();
            host.appPaused(false);
        });
    }

    const handlers = {
        [Request.LOGIN]: () => {
            log('login requested');
            later(timings.loginDelay, () => report(Result.LOGIN_SUCCESS, ''));
        },
        [Request.SHOW_INTERSTITIAL]: () => {
            if (!interstitial.take()) return log('no interstitial ready');
            showFullScreen(screen.interstitial, 'interstitial', interstitial);
        },
        [Request.BANNER]: (text) => {
            log('banner shown (' + text + ')');
            screen.banner(true);
        },
        [Request.SHOW_REWARDED_VIDEO]: playRewardedVideo,
        [Request.EXIT]: () => {
            log('exit confirmed');
            screen.exit();
        },
        [Request.SHOW_SPLASH]: () => showFullScreen(screen.splash, 'splash'),
        [Request.QUERY_GAME_DATA]: (text) => log('game data queried: ' + text),
        [Request.OPEN_FORUM]: () => log('forum opened'),
        [Request.HIDE_BANNER]: () => {
            log('banner hidden');
            screen.banner(false);
        },
        [Request.SHOW_BIG_NATIVE]: () => {
            if (!bigNative.take()) return log('no big native advert ready');
            log('big native advert shown');
            bigNative.load();
            screen.bigNative(true);
        },
        [Request.HIDE_BIG_NATIVE]: () => {
            log('big native advert hidden');
            screen.bigNative(false);
        },
        [Request.CHECK_BIG_NATIVE]: () =>
            log('big native advert ' + (bigNative.isReady ? 'ready' : 'loading')),
        [Request.OPEN_MORE_GAMES]: () => log('more games opened'),
    };

    later(timings.initDelay, () => report(Result.INIT_SUCCESSFUL, ''));
    interstitial.load();
    rewardedVideo.load();
    bigNative.load();

    return {
        ReciveMessageFromPlovar(code, text) {
            const handler = Number.isInteger(code) ? handlers[code] : undefined;
            if (!handler) {
                host.error('[stand-in SDK] unknown request code ' + code);
                return;
            }
            handler(String(text));
        },
        getIntersFlag: () => interstitial.isReady,
        getVideoFlag: () => rewardedVideo.isReady,
        getBigNativeFlag: () => bigNative.isReady,
        // It confirms the exit itself, as a store's SDK does with its dialog.
        isSupportExit: () => true,
    };
}

const api = {
    createStandIn,
    Request,
    Result,
    DEFAULT_TIMINGS,
    RECEIVER,
    RECEIVER_METHOD
};
if (typeof module === 'object' && module.exports) {
    module.exports = api;
    return;
}
root.PipeballChannel = api;
})(this);
