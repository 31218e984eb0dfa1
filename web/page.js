// Starts the game on the page: checks for WebGL 2, puts the channel SDK in place (a channel's own,
// or the stand-in), hands the canvas to the module, loads game.js and shows what happens until
// the first picture is drawn.
(function() {
'use strict';

const status = document.getElementById('status');
const canvas = document.getElementById('canvas');
const READY_POLL_MILLIS = 100;
let started = false;

function say(text, isError) {
    status.textContent = text;
    status.classList.toggle('error', Boolean(isError));
    status.hidden = false;
}

// Asked on a canvas of its own: the game's canvas must get its context from the game, with
// the game's attributes.
function hasWebGl2() {
    try {
        const gl = document.createElement('canvas').getContext('webgl2');
        if (!gl) return false;
        const loser = gl.getExtension('WEBGL_lose_context');
        if (loser) loser.loseContext();
        return true;
    } catch (failure) {
        return false;
    }
}

// Answers for the game wait here until its glue takes messages.
const pending = [];
function flush() {
    const game = window.pipeball;
    if (!game || typeof game.sendMessage !== 'function') return;
    while (pending.length > 0) {
        const [object, method, text] = pending.shift();
        try {
            game.sendMessage(object, method, text);
        } catch (failure) {
            console.error('the game did not take the message ' + text + ': ' + failure);
        }
    }
}
function deliver(object, method, text) {
    pending.push([object, method, text]);
    flush();
}

function installChannel() {
    // A channel app's page defines its own before this script runs.
    if (window.pipeballChannel) return;
    window.pipeballChannel = PipeballChannel.createStandIn({
        later: (millis, task) => setTimeout(task, millis),
        deliver,
        // The game takes the window's focus leaving as the app going to the background.
        appPaused: (paused) => window.dispatchEvent(new FocusEvent(paused ? 'blur' : 'focus')),
        log: (text) => console.log(text),
        error: (text) => console.error(text),
        screen: PipeballStandInScreen.createScreen(),
    });
}

function whenReady() {
    const game = window.pipeball;
    if (!game || !game.ready) {
        setTimeout(whenReady, READY_POLL_MILLIS);
        return;
    }
    flush();
    game.ready.then(() => {
        started = true;
        status.hidden = true;
        flush();
    }, (failure) => say('The game could not start: ' + failure, true));
}

function loadGame() {
    window.Module = Object.assign(window.Module || {}, {
        canvas,
        // Emscripten's progress texts while game.data downloads; "" when it is done.
        setStatus: (text) => {
            if (text && !started) say(text);
        },
        onAbort: (what) =>
            say('The game stopped: ' + what + '. Reload the page to play again.', true),
    });
    const script = document.createElement('script');
    script.src = 'game.js';
    script.async = true;
    script.onerror = () =>
        say('The game could not be downloaded. Check the connection and reload the page.', true);
    script.onload = whenReady;
    document.body.appendChild(script);
}

// Keeps the page still under the player's fingers: no scrolling, pinching, double-tap zoom or
// long-press menu while steering.
function holdThePageStill() {
    const stop = (event) => event.preventDefault();
    for (const type of ['touchmove', 'gesturestart', 'gesturechange', 'dblclick']) {
        document.addEventListener(type, stop, {passive: false});
    }
    canvas.addEventListener('contextmenu', stop);
}

if (!hasWebGl2()) {
    say('pipeball needs WebGL 2, which this browser does not offer or has turned off. ' +
            'Try a current Chrome, Firefox, Safari or Edge, with hardware acceleration on.',
        true);
    return;
}
holdThePageStill();
installChannel();
loadGame();
})();
