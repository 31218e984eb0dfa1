// A stand-in for the compiled game, keeping its side of the page's contract: it takes the canvas
// from window.Module, draws one WebGL 2 picture, and offers window.pipeball (sendMessage, state,
// ready) only some time after it loaded, as the real glue does once the module runs. Its state
// lists the messages it was sent, so that tests can see the channel's answers.
'use strict';

(function() {
const GLUE_DELAY_MILLIS = 800;
const received = [];

function drawFirstPicture(resolve) {
    const gl = window.Module.canvas.getContext('webgl2');
    gl.clearColor(0.1, 0.6, 0.3, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    requestAnimationFrame(() => resolve());
}

setTimeout(() => {
    window.pipeball = {
        sendMessage: (object, method, text) => received.push({object, method, text}),
        state: () => JSON.stringify({
            received,
            canvasIsThePages: window.Module.canvas === document.getElementById('canvas')
        }),
        ready: new Promise(drawFirstPicture),
    };
}, GLUE_DELAY_MILLIS);
})();
