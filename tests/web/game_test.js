// The compiled game on its page in headless Chromium, held like a phone: it reaches its home
// screen, earns rubies with the stand-in's shop video, a tap starts a run, a crash shows the
// continue offer, the stand-in's rewarded video revives it, and a reload keeps the ruby balance.
// It measures what the page downloads and when it shows its first picture, and keeps a
// screenshot of each step.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {serve, launch, until, recordConsole, PHONE} = require('./browser.js');

const SITE = path.resolve(
    process.env.PIPEBALL_WEB_SITE || path.join(__dirname, '..', '..', 'build-web', 'site'));
const SHOTS = process.env.PIPEBALL_WEB_SHOTS || path.join(os.tmpdir(), 'pipeball-web-shots');
const PLAYING = 1;
const PAUSED = 2;  // the ball has crashed and the continue offer is open

let server, browser, context, page, log;

test.before(async () => {
    fs.mkdirSync(SHOTS, {recursive: true});
    server = await serve(SITE);
    browser = await launch();
    context = await browser.newContext(PHONE);
    page = await context.newPage();
    page.setDefaultTimeout(20000);
    log = recordConsole(page);
    // When the first picture is drawn, in milliseconds since the page was asked for.
    await page.addInitScript(() => {
        const watch = () => {
            if (!window.pipeball || !window.pipeball.ready) return setTimeout(watch, 5);
            window.pipeball.ready.then(() => (window.firstPictureMillis = performance.now()));
        };
        watch();
    });
});

test.after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
    if (log) fs.writeFileSync(path.join(SHOTS, 'game-console.txt'), log.join('\n') + '\n');
});

const state = async () => JSON.parse(await page.evaluate(() => window.pipeball.state()));
// The game as the player sees it once any interstitial is closed.
async function shot(name) {
    await closeAdverts();
    await page.screenshot({path: path.join(SHOTS, name + '.png')});
}
const logged = (text) => log.some((line) => line.includes(text));
const tail = () => log.slice(-40).join('\n');

// Where a control the player can reach lies on the page, in CSS pixels, or null.
function controlRect(dump, controlPath) {
    return (dump.controls || []).find((control) => control.path === controlPath) || null;
}

const panels = (dump) => dump.panels || [];

// The stand-in's interstitials cover the game until closed, as a player would close them; true
// when one was open.
const advertOpen = async () => (await page.locator('.stand-in-full .stand-in-close').count()) > 0;

async function closeAdverts() {
    const buttons = await page.locator('.stand-in-full .stand-in-close').all();
    for (const button of buttons) await button.tap().catch(() => {});
    return buttons.length > 0;
}

const pauseDialogOpen = (dump) => panels(dump).some((name) => name.includes('PauseDialog'));

// An interstitial takes the app to the background, and the game comes back to its pause dialog:
// the player closes the advert and plays on. Returns the state it went by.
async function playOn() {
    await closeAdverts();
    const dump = await state();
    const resume = pauseDialogOpen(dump) &&
        (dump.controls || []).find((c) => /PauseDialog.*\/NoButton$/.test(c.path));
    if (resume)
        await page.touchscreen.tap(resume.x + resume.width / 2, resume.y + resume.height / 2);
    return dump;
}

// Taps the middle of a control the game shows, once it shows it, and waits for what it does.
// Adverts and the pause dialog they leave are dealt with first; an interstitial that opens before
// the tap has done its work may have taken it: closed, and the tap goes again.
async function tap(controlPath, what, done, millis = 20000) {
    for (let attempt = 1;; ++attempt) {
        let seen = {};
        const rect = await until(controlPath + ' on screen', millis, async () => {
                         seen = await playOn();
                         return controlRect(seen, controlPath);
                     }).catch((failure) => {
            throw new Error(failure.message + '; the game showed ' + JSON.stringify(seen));
        });
        await page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
        const outcome = await until(what + ' after tapping ' + controlPath, millis, async () => {
            const result = await done(await state());
            if (result) return {result};
            return (await advertOpen()) && {covered: true};
        });
        if (!outcome.covered) return outcome.result;
        if (attempt === 3) throw new Error('adverts kept covering ' + controlPath);
    }
}

test(
    'the game plays on the page as on a phone, and keeps its rubies across a reload',
    {timeout: 240000}, async () => {
        await page.goto(server.url + 'index.html?seed=1');
        await until(
            'the first picture', 60000, () => page.evaluate(() => window.firstPictureMillis));
        const firstPicture = await page.evaluate(() => window.firstPictureMillis);
        const served = Object.assign({}, server.served.files);
        const bytes = Object.values(served).reduce((a, b) => a + b, 0);
        const gzipped = Object.keys(served).reduce(
            (sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(SITE, name))).length, 0);
        console.log(
            'page download: ' + (bytes / 1e6).toFixed(2) + ' MB (' + (gzipped / 1e6).toFixed(2) +
            ' MB gzipped) in ' + Object.keys(served).length + ' files; first picture after ' +
            (firstPicture / 1000).toFixed(2) + ' s');
        fs.writeFileSync(
            path.join(SHOTS, 'measured.json'),
            JSON.stringify({bytes, gzipped, firstPictureMillis: firstPicture, served}, null, 2));

        await until(
            'the home screen', 30000, async () => panels(await state()).includes('HomePanel'));
        await shot('1-home');
        // The game's canvas fills the phone's page.
        assert.deepEqual(
            await page.locator('#canvas').boundingBox(),
            {x: 0, y: 0, width: PHONE.viewport.width, height: PHONE.viewport.height});

        // The shop's video earns rubies, so that the reload has a balance to keep.
        // The shop offers its video once one is ready.
        await until(
            'a ready video', 20000,
            () => page.evaluate(() => window.pipeballChannel.getVideoFlag()));
        const before = (await state()).balance;
        await tap(
            'Canvas/HomePanel/ShopButton', 'the shop', (s) => panels(s).includes('ShopPanel'));
        await tap(
            'Canvas/ShopPanel/WatchAdBtn', 'the stand-in\'s video',
            async () => page.locator('.stand-in-video').isVisible(), 30000);
        await page.locator('.stand-in-video').waitFor({state: 'detached'});
        const earned = await until('the video\'s rubies', 10000, async () => {
            const s = await state();
            return s.balance > before && s.balance;
        });
        await tap(
            'Canvas/ShopPanel/Card/CloseButton', 'the home screen',
            (s) => !panels(s).includes('ShopPanel'));

        await tap('Canvas/HomePanel/PlayButton', 'a run', (s) => s.state === PLAYING);
        await page.waitForTimeout(1000);
        await until('the run under way', 20000, async () => {
            const s = await playOn();
            return s.state === PLAYING && !pauseDialogOpen(s);
        });
        await shot('2-run');
        await until('the crash and its continue offer', 60000, async () => {
            const s = await playOn();
            return s.state === PAUSED && controlRect(s, 'Canvas/ContinuePanel/Card/ReviveButton');
        });
        // The offer fades in; its countdown leaves a few seconds for the tap.
        await page.waitForTimeout(500);
        await shot('3-continue-offer');

        await tap(
            'Canvas/ContinuePanel/Card/ReviveButton', 'the stand-in\'s rewarded video',
            () => page.locator('.stand-in-video').isVisible());
        await shot('4-rewarded-video');
        await page.locator('.stand-in-video').waitFor({state: 'detached'});
        await until('the revived run', 20000, async () => {
            const s = await state();
            return s.state === PLAYING && !panels(s).includes('ContinuePanel');
        });
        assert.ok(logged('[stand-in SDK] rewarded video playing'), tail());
        // The video took the app to the background and back, as on a phone.
        assert.ok(logged('On Application Pause'), tail());
        await shot('5-revived');

        const balance = (await state()).balance;
        assert.ok(balance >= earned, 'balance ' + balance + ' after earning ' + earned);
        await page.reload();
        await until(
            'the first picture after the reload', 60000,
            () => page.evaluate(() => window.firstPictureMillis));
        const reloaded = await until('the home screen after the reload', 30000, async () => {
            const s = await state();
            return panels(s).includes('HomePanel') && s;
        });
        assert.equal(reloaded.balance, balance, tail());
        await shot('6-reloaded');
    });
