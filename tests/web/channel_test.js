// The stand-in channel SDK's answers to each request, on a clock the test moves by hand.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const channel = require(path.join(__dirname, '..', '..', 'web', 'channel.js'));
const {DEFAULT_TIMINGS: T} = channel;

// The stand-in with a hand-moved clock, recording what it delivers, logs and shows.
function standIn() {
    const world =
        {now: 0, timers: [], order: 0, messages: [], logs: [], errors: [], shown: [], paused: []};
    const record = (name) => (...args) => world.shown.push([name, ...args]);
    // A full-screen advert stays until the test closes it with world.close().
    const closable = (name) => (onClose) => {
        world.shown.push([name]);
        world.close = onClose;
    };
    const later = (millis, task) =>
        world.timers.push({due: world.now + millis, order: world.order++, task});
    world.sdk = channel.createStandIn({
        later,
        deliver: (object, method, text) => {
            assert.equal(object, 'OrvaneReceive');
            assert.equal(method, 'recieveMessageFromAndroid');
            world.messages.push(JSON.parse(text));
        },
        appPaused: (paused) => world.paused.push(paused),
        log: (text) => world.logs.push(text),
        error: (text) => world.errors.push(text),
        screen: {
            banner: record('banner'),
            bigNative: record('bigNative'),
            interstitial: closable('interstitial'),
            splash: closable('splash'),
            exit: record('exit'),
            video: (millis, onEnd) => {
                world.shown.push(['video', millis]);
                later(millis, onEnd);
            },
        },
    });
    // Runs every timer due by `millis` from now, in the order they fall due.
    world.advance = (millis) => {
        const end = world.now + millis;
        for (;;) {
            world.timers.sort((a, b) => a.due - b.due || a.order - b.order);
            if (world.timers.length === 0 || world.timers[0].due > end) break;
            const timer = world.timers.shift();
            world.now = timer.due;
            timer.task();
        }
        world.now = end;
    };
    // Forgets what happened so far, so that a case sees only its own answers.
    world.clear = () => {
        world.messages.length = 0;
        world.logs.length = 0;
        world.errors.length = 0;
        world.shown.length = 0;
        world.paused.length = 0;
    };
    return world;
}

const loaded = () => {
    const world = standIn();
    world.advance(T.advertLoad);
    world.clear();
    return world;
};

test(
    'it reports its initialisation, and its adverts get ready, after the desktop SDK\'s delays',
    () => {
        const world = standIn();
        world.advance(T.initDelay - 1);
        assert.deepEqual(world.messages, []);
        world.advance(1);
        assert.deepEqual(world.messages, [{type: 0, msg: ''}]);
        const flags = () =>
            [world.sdk.getIntersFlag(), world.sdk.getVideoFlag(), world.sdk.getBigNativeFlag()];
        world.advance(T.advertLoad - T.initDelay - 1);
        assert.deepEqual(flags(), [false, false, false]);
        world.advance(1);
        assert.deepEqual(flags(), [true, true, true]);
        assert.equal(world.sdk.isSupportExit(), true);
    });

test('a login is answered with a login success a moment later', () => {
    const world = loaded();
    world.sdk.ReciveMessageFromPlovar(1, '');
    world.advance(T.loginDelay - 1);
    assert.deepEqual(world.messages, []);
    world.advance(1);
    assert.deepEqual(world.messages, [{type: 2, msg: ''}]);
});

test('a rewarded video plays for a while, then rewards once, and the next one loads', () => {
    const world = loaded();
    world.sdk.ReciveMessageFromPlovar(5, '');
    assert.deepEqual(world.shown, [['video', T.rewardedVideo]]);
    assert.equal(world.sdk.getVideoFlag(), false);
    world.advance(T.rewardedVideo + T.rewardResultDelay - 1);
    assert.deepEqual(world.messages, []);
    world.advance(1);
    assert.deepEqual(world.messages, [{type: 7, msg: '1'}]);
    world.advance(T.advertLoad);
    assert.equal(world.sdk.getVideoFlag(), true);
    assert.deepEqual(world.messages, [{type: 7, msg: '1'}]);
});

test('the app is in the background while a video or a full-screen advert shows', () => {
    const world = loaded();
    world.sdk.ReciveMessageFromPlovar(5, '');
    assert.deepEqual(world.paused, [true]);
    world.advance(T.rewardedVideo);
    assert.deepEqual(world.paused, [true, false]);
    assert.deepEqual(world.messages, [], 'the reward comes after the return');
    world.advance(T.rewardResultDelay);
    assert.deepEqual(world.messages, [{type: 7, msg: '1'}]);
    for (const code of [3, 11]) {
        world.clear();
        world.sdk.ReciveMessageFromPlovar(code, '');
        world.advance(T.advertLoad * 2);
        assert.deepEqual(world.paused, [true], 'code ' + code);
        world.close();
        assert.deepEqual(world.paused, [true, false], 'code ' + code);
        assert.deepEqual(world.messages, [], 'code ' + code);
    }
});

test('the next interstitial loads once the shown one is closed, so the return finds none', () => {
    const world = loaded();
    world.sdk.ReciveMessageFromPlovar(3, '');
    world.advance(T.advertLoad * 2);
    assert.equal(world.sdk.getIntersFlag(), false);
    world.close();
    assert.equal(world.sdk.getIntersFlag(), false);
    world.advance(T.advertLoad);
    assert.equal(world.sdk.getIntersFlag(), true);
});

test('a rewarded video asked for before one is ready is answered at once without a reward', () => {
    const world = standIn();
    world.sdk.ReciveMessageFromPlovar(5, '');
    assert.deepEqual(world.messages, [{type: 7, msg: '0'}]);
    assert.deepEqual(world.shown, []);
});

test('each other request shows what it names, answers nothing, and logs', () => {
    const cases = [
        {code: 3, text: '', shown: [['interstitial']], log: 'interstitial shown'},
        {code: 4, text: '0', shown: [['banner', true]], log: 'banner shown (0)'},
        {code: 14, text: '', shown: [['banner', false]], log: 'banner hidden'},
        {code: 11, text: '', shown: [['splash']], log: 'splash shown'},
        {code: 19, text: '', shown: [['bigNative', true]], log: 'big native advert shown'},
        {code: 16, text: '', shown: [['bigNative', false]], log: 'big native advert hidden'},
        {code: 17, text: '', shown: [], log: 'big native advert ready'},
        {code: 8, text: '', shown: [['exit']], log: 'exit confirmed'},
        {
            code: 12,
            text: 'https://example.org/q?a=1&b="2"',
            shown: [],
            log: 'game data queried: https://example.org/q?a=1&b="2"'
        },
        {code: 13, text: '', shown: [], log: 'forum opened'},
        {code: 18, text: '', shown: [], log: 'more games opened'},
    ];
    for (const c of cases) {
        const world = loaded();
        world.sdk.ReciveMessageFromPlovar(c.code, c.text);
        world.advance(T.advertLoad * 2);
        assert.deepEqual(world.shown, c.shown, 'code ' + c.code);
        assert.equal(world.logs[0], '[stand-in SDK] ' + c.log, 'code ' + c.code);
        assert.deepEqual(world.messages, [], 'code ' + c.code);
        assert.deepEqual(world.errors, [], 'code ' + c.code);
    }
});

test('adverts are used up by showing them and shown only when ready', () => {
    const world = loaded();
    world.sdk.ReciveMessageFromPlovar(3, '');
    assert.equal(world.sdk.getIntersFlag(), false);
    world.sdk.ReciveMessageFromPlovar(3, '');
    world.sdk.ReciveMessageFromPlovar(19, '');
    world.sdk.ReciveMessageFromPlovar(19, '');
    world.sdk.ReciveMessageFromPlovar(17, '');
    assert.deepEqual(world.shown, [['interstitial'], ['bigNative', true]]);
    assert.deepEqual(world.logs.slice(1, 2).concat(world.logs.slice(3)), [
        '[stand-in SDK] no interstitial ready',
        '[stand-in SDK] no big native advert ready',
        '[stand-in SDK] big native advert loading',
    ]);
});

test('a request code the game never sends is reported and answers nothing', () => {
    for (const code of [0, 2, 15, 42, -1, '5', 5.5, undefined]) {
        const world = loaded();
        world.sdk.ReciveMessageFromPlovar(code, '');
        world.advance(T.advertLoad * 2);
        assert.deepEqual(world.errors, ['[stand-in SDK] unknown request code ' + code]);
        assert.deepEqual(world.messages, []);
        assert.deepEqual(world.shown, []);
    }
});
