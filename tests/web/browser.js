// What the browser tests share: a small static server for a site directory, headless Chromium
// with WebGL 2 on its software rasteriser, and waits that always end.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {chromium} = require('playwright-core');

const CHROMIUM = process.env.PIPEBALL_CHROMIUM || '/usr/bin/chromium';
const CHROMIUM_ARGS = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

const MIME_TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
};

// Serves `root` on a free port of 127.0.0.1, counting the bytes of every response.
// `delays` holds milliseconds to hold a file back by, by its path ("/game.js").
async function serve(root, delays = {}) {
    const served = {bytes: 0, files: {}};
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name === '/' ? 'index.html' : name);
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) ||
            !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        const body = fs.readFileSync(file);
        setTimeout(() => {
            response.writeHead(200, {
                'Content-Type': MIME_TYPES[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-store',
            });
            response.end(body);
            served.bytes += body.length;
            served.files[name] = body.length;
        }, delays[name] || 0);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: 'http://127.0.0.1:' + server.address().port + '/',
        served,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

async function launch() {
    if (!fs.existsSync(CHROMIUM)) {
        throw new Error(
            CHROMIUM + ' is missing: install Debian\'s chromium (tools/setup.sh chromium)');
    }
    return chromium.launch({executablePath: CHROMIUM, args: CHROMIUM_ARGS, headless: true});
}

// A phone held upright, touch first.
const PHONE = {
    viewport: {width: 390, height: 844},
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true
};

// Polls `probe` until it returns something truthy; fails with `what` after `millis`.
async function until(what, millis, probe, everyMillis = 100) {
    const end = Date.now() + millis;
    let last;
    for (;;) {
        last = await probe();
        if (last) return last;
        if (Date.now() > end)
            throw new Error('timed out after ' + millis + ' ms waiting for ' + what);
        await new Promise((resolve) => setTimeout(resolve, everyMillis));
    }
}

// Collects what the page logs, so that a failing test can show it.
function recordConsole(page) {
    const lines = [];
    page.on('console', (message) => lines.push(message.type() + ': ' + message.text()));
    page.on('pageerror', (error) => lines.push('pageerror: ' + error.message));
    return lines;
}

module.exports = {
    serve,
    launch,
    until,
    recordConsole,
    PHONE
};
