// What the stand-in channel SDK shows on the page: its adverts and its video, as simple overlays
// above the game's canvas (styled in style.css). A real channel draws its own.
(function(root) {
'use strict';

const SPLASH_MILLIS = 1500;

function overlay(className, lines) {
    const element = document.createElement('div');
    element.className = 'stand-in ' + className;
    for (const line of lines) {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        element.appendChild(paragraph);
    }
    document.body.appendChild(element);
    return element;
}

function closeButton(parent, label, onClose) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'stand-in-close';
    button.textContent = label;
    button.addEventListener('click', () => {
        parent.remove();
        if (onClose) onClose();
    });
    parent.appendChild(button);
    return button;
}

// One overlay of a kind at a time, shown or hidden on request.
function toggled(className, lines, closable) {
    let shown = null;
    return (show) => {
        if (show && !shown) {
            shown = overlay(className, lines);
            if (closable) closeButton(shown, '×', () => (shown = null));
        } else if (!show && shown) {
            shown.remove();
            shown = null;
        }
    };
}

function createScreen() {
    return {
        // Taps pass through the banner: it only marks where a channel's strip would sit.
        banner: toggled('stand-in-banner', ['Stand-in banner advert'], false),
        bigNative: toggled('stand-in-native', ['Stand-in native advert'], true),
        interstitial(onClose) {
            const element = overlay('stand-in-full', ['Stand-in interstitial advert']);
            closeButton(element, 'Close', onClose);
        },
        // It goes by itself, or at a tap.
        splash(onClose) {
            const element = overlay('stand-in-full', ['Stand-in splash advert']);
            const close = () => {
                if (!element.isConnected) return;
                element.remove();
                onClose();
            };
            element.addEventListener('click', close);
            setTimeout(close, SPLASH_MILLIS);
        },
        video(millis, onEnd) {
            const element = overlay('stand-in-full stand-in-video', ['Stand-in video']);
            const countdown = document.createElement('p');
            element.appendChild(countdown);
            const end = performance.now() + millis;
            const tick = () => {
                const left = end - performance.now();
                if (left <= 0) {
                    element.remove();
                    onEnd();
                    return;
                }
                countdown.textContent = 'reward in ' + Math.ceil(left / 1000) + ' s';
                setTimeout(tick, Math.min(left, 250));
            };
            tick();
        },
        // A page cannot close its own tab: the stand-in says goodbye and lets the player
        // come back.
        exit() {
            const element = overlay('stand-in-full', [
                'Thanks for playing',
                'Close this tab to leave.',
            ]);
            closeButton(element, 'Play on');
        },
    };
}

root.PipeballStandInScreen = {createScreen};
})(this);
