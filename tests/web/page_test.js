// The page and the stand-in channel SDK in headless Chromium, with a fake game in place of the
// compiled one: loading, the channel's answers, its overlays, phone shapes, and what the page
// says when it cannot start.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serve, launch, until, recordConsole, PHONE} = require('./browser.js');

const ROOT = path.join(__dirname, '..', '..');
const SHOTS = process.env.PIPEBALL_WEB_SHOTS || path.join(os.tmpdir(), 'pipeball-web-shots');
const GAME_JS_DELAY_MILLIS = 600;

let site, server, browser;

test.before(async () => {
    site = fs.mkdtempSync(path.join(os.tmpdir(), 'pipeball-page-'));
    for (const dir of [path.join(ROOT, 'web'), path.join(__dirname, 'fake-game')]) {
        for (const name of fs.readdirSync(dir))
            fs.copyFileSync(path.join(dir, name), path.join(site, name));
    }
    fs.mkdirSync(SHOTS, {recursive: true});
    server = await serve(site, {'/game.js': GAME_JS_DELAY_MILLIS});
    browser = await launch();
});

test.after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
    fs.rmSync(site, {recursive: true, force: true});
});

async function open(options = {}) {
    const context = await browser.newContext(Object.assign({}, PHONE, options.context));
    const page = await context.newPage();
    page.setDefaultTimeout(10000);
    const log = recordConsole(page);
    if (options.before) await options.before(page);
    await page.goto(server.url + 'index.html', {waitUntil: 'domcontentloaded'});
    return {page, log, close: () => context.close()};
}

const received = async (page) =>
    JSON.parse(await page.evaluate(
                   () => (window.pipeball ? window.pipeball.state() : '{"received":[]}')))
        .received;

const answered = (page, text) => until(
    'the answer ' + text, 10000, async () => (await received(page)).some((m) => m.text === text));

test(
    'the page says it is loading until the game\'s first picture, then shows the game',
    {timeout: 30000}, async () => {
        const {page, log, close} = await open();
        try {
            assert.equal(await page.locator('#status').isVisible(), true);
            assert.match(await page.locator('#status').textContent(), /Loading/);
            await until(
                'the game\'s first picture', 10000, () => page.locator('#status').isHidden());
            const state = JSON.parse(await page.evaluate(() => window.pipeball.state()));
            assert.equal(state.canvasIsThePages, true, log.join('\n'));
        } finally {
            await close();
        }
    });

test(
    'the stand-in\'s answers reach OrvaneReceive, also those sent before the game took messages',
    {timeout: 30000}, async () => {
        const {page, log, close} = await open();
        try {
            // The initialisation report falls due before the fake glue appears.
            await answered(page, '{"type":0,"msg":""}');
            await page.evaluate(() => window.pipeballChannel.ReciveMessageFromPlovar(1, ''));
            await answered(page, '{"type":2,"msg":""}');
            for (const m of await received(page)) {
                assert.deepEqual(
                    [m.object, m.method], ['OrvaneReceive', 'recieveMessageFromAndroid']);
            }
            assert.ok(
                log.some((line) => line.includes('[stand-in SDK] login requested')),
                log.join('\n'));
        } finally {
            await close();
        }
    });

test(
    'a rewarded video plays as an overlay, then rewards the player', {timeout: 30000}, async () => {
        const {page, close} = await open();
        try {
            await until(
                'a ready video', 10000,
                () => page.evaluate(() => window.pipeballChannel.getVideoFlag()));
            await page.evaluate(() => window.pipeballChannel.ReciveMessageFromPlovar(5, ''));
            await page.locator('.stand-in-video').waitFor({state: 'visible'});
            await page.screenshot({path: path.join(SHOTS, 'stand-in-video.png')});
            await page.locator('.stand-in-video').waitFor({state: 'detached'});
            await answered(page, '{"type":7,"msg":"1"}');
            assert.equal(await page.evaluate(() => window.pipeballChannel.getVideoFlag()), false);
        } finally {
            await close();
        }
    });

test(
    'the banner comes and goes, and an interstitial closes with its button', {timeout: 30000},
    async () => {
        const {page, close} = await open();
        try {
            await page.evaluate(() => window.pipeballChannel.ReciveMessageFromPlovar(4, '0'));
            await page.locator('.stand-in-banner').waitFor({state: 'visible'});
            // Taps go through the banner to the game.
            assert.equal(
                await page.locator('.stand-in-banner')
                    .evaluate((e) => getComputedStyle(e).pointerEvents),
                'none');
            await page.evaluate(() => window.pipeballChannel.ReciveMessageFromPlovar(14, ''));
            await page.locator('.stand-in-banner').waitFor({state: 'detached'});
            await until(
                'a ready interstitial', 10000,
                () => page.evaluate(() => window.pipeballChannel.getIntersFlag()));
            await page.evaluate(() => window.pipeballChannel.ReciveMessageFromPlovar(3, ''));
            await page.locator('.stand-in-full').getByRole('button', {name: 'Close'}).tap();
            await page.locator('.stand-in-full').waitFor({state: 'detached'});
        } finally {
            await close();
        }
    });

test(
    'the canvas fills the page at every phone shape, and the page does not scroll or zoom',
    {timeout: 30000}, async () => {
        const shapes = [
            {width: 390, height: 844}, {width: 844, height: 390}, {width: 360, height: 640},
            {width: 768, height: 1024}
        ];
        for (const viewport of shapes) {
            const {page, close} = await open({context: {viewport}});
            try {
                await until(
                    'the game\'s first picture', 10000, () => page.locator('#status').isHidden());
                const box = await page.locator('#canvas').boundingBox();
                assert.deepEqual(box, {x: 0, y: 0, width: viewport.width, height: viewport.height});
                const page_ = await page.evaluate(
                    () => ({
                        scrolls: document.scrollingElement.scrollHeight > innerHeight ||
                            document.scrollingElement.scrollWidth > innerWidth,
                        touchAction:
                            getComputedStyle(document.getElementById('canvas')).touchAction,
                        viewport: document.querySelector('meta[name="viewport"]').content,
                    }));
                assert.equal(page_.scrolls, false, JSON.stringify(viewport));
                assert.equal(page_.touchAction, 'none');
                assert.match(page_.viewport, /user-scalable=no/);
            } finally {
                await close();
            }
        }
    });

test('without WebGL 2 the page says so and loads no game', {timeout: 30000}, async () => {
    const requested = [];
    const {page, close} = await open({
        before: async (page) => {
            page.on('request', (request) => requested.push(new URL(request.url()).pathname));
            await page.addInitScript(() => {
                const getContext = HTMLCanvasElement.prototype.getContext;
                HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
                    return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
                };
            });
        },
    });
    try {
        await until(
            'the message', 5000,
            async () => /WebGL 2/.test(await page.locator('#status').textContent()));
        await page.waitForTimeout(GAME_JS_DELAY_MILLIS + 200);
        assert.equal(requested.includes('/game.js'), false);
        assert.equal(await page.evaluate(() => window.pipeballChannel), undefined);
    } finally {
        await close();
    }
});

test('a game that cannot be downloaded is said so', {timeout: 30000}, async () => {
    const {page, close} =
        await open({before: (page) => page.route('**/game.js', (route) => route.abort())});
    try {
        await until(
            'the message', 5000,
            async () =>
                /could not be downloaded/.test(await page.locator('#status').textContent()));
    } finally {
        await close();
    }
});
