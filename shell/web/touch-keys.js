"use strict";
// The touch keys: five buttons that press the toy's keys for fingers. A press is a key-down of
// that key, sent where the keyboard's go, and nothing else; a held button repeats as a held key
// does on a desktop by default, the first repeat after 500 ms, then one every 33 ms, until it is
// let go. Each finger holds its own button, so that one can fire while another steers.
(function (exports) {
    var FirstRepeat = 500;
    var Repeat = 33;

    // Presses at once, again after FirstRepeat, then every Repeat ms until stopped; the timers
    // are the page's (setTimeout, setInterval and their clearing) or a test's.
    function KeyRepeat(press, timers) {
        // One interval keeps the pace, where a chain of timeouts would add each one's lateness.
        var first = null;
        var every = null;
        var stop = function () {
            if (first !== null) timers.clearTimeout(first);
            if (every !== null) timers.clearInterval(every);
            first = every = null;
        };
        return {
            start: function () {
                if (first !== null || every !== null) return;
                press();
                first = timers.setTimeout(function () {
                    first = null;
                    press();
                    every = timers.setInterval(press, Repeat);
                }, FirstRepeat);
            },
            stop: stop,
        };
    }
    exports.KeyRepeat = KeyRepeat;
    exports.FirstRepeat = FirstRepeat;
    exports.Repeat = Repeat;

    if (typeof document === "undefined") return;

    var keyOf = { ArrowLeft: "ArrowLeft", ArrowUp: "ArrowUp", ArrowRight: "ArrowRight",
                  ArrowDown: "ArrowDown", Space: " " };
    var timers = { setTimeout: setTimeout.bind(window), clearTimeout: clearTimeout.bind(window),
                   setInterval: setInterval.bind(window), clearInterval: clearInterval.bind(window) };

    // The page's first touch shows the keys where the media query did not: the room the client
    // area has changes, as a window's does when resized.
    var touched = function (event) {
        if (event.pointerType !== "touch") return;
        removeEventListener("pointerdown", touched, true);
        if (document.documentElement.classList.contains("touch")) return;
        document.documentElement.classList.add("touch");
        dispatchEvent(new Event("resize"));
    };
    addEventListener("pointerdown", touched, true);
    // A long press brings up no menu anywhere on the page.
    addEventListener("contextmenu", function (event) {
        if (!event.target.closest || !event.target.closest("a")) event.preventDefault();
    });

    // The buttons once the page is parsed: the page's scripts load with its head.
    var wire = function () {
        document.querySelectorAll("#touch-keys button").forEach(wireButton);
    };
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", wire);
    else wire();

    function wireButton(button) {
        var code = button.dataset.code;
        var pointer = null;
        var repeat = KeyRepeat(function () {
            dispatchEvent(new KeyboardEvent("keydown", { code: code, key: keyOf[code],
                                                        bubbles: true, cancelable: true }));
        }, timers);
        button.addEventListener("pointerdown", function (event) {
            // The button takes no focus, and the finger stays its own wherever it goes.
            event.preventDefault();
            if (pointer !== null) return;
            pointer = event.pointerId;
            button.setPointerCapture(pointer);
            button.classList.add("pressed");
            repeat.start();
        });
        var letGo = function (event) {
            if (event.pointerId !== pointer) return;
            pointer = null;
            button.classList.remove("pressed");
            repeat.stop();
        };
        button.addEventListener("pointerup", letGo);
        button.addEventListener("pointercancel", letGo);
        button.addEventListener("lostpointercapture", letGo);
    }
})(typeof module === "object" ? module.exports : {});
