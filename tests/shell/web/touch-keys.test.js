'use strict';
// The touch keys' repeat, on timers of the test's own: a press at once, the first repeat after
// 500 ms, then one every 33 ms, until let go.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { KeyRepeat, FirstRepeat, Repeat } = require(path.join(__dirname, '../../../shell/web/touch-keys.js'));

// Timers that fire only when the test moves the clock on.
function FakeTimers() {
  let now = 0;
  let next = 1;
  const pending = new Map();
  const add = (callback, delay, every) => {
    const id = next++;
    pending.set(id, { at: now + delay, callback, every });
    return id;
  };
  return {
    setTimeout: (callback, delay) => add(callback, delay, 0),
    setInterval: (callback, delay) => add(callback, delay, delay),
    clearTimeout: (id) => pending.delete(id),
    clearInterval: (id) => pending.delete(id),
    advanceTo(until) {
      for (;;) {
        let soonest = null;
        for (const [id, timer] of pending)
          if (timer.at <= until && (!soonest || timer.at < soonest[1].at)) soonest = [id, timer];
        if (!soonest) break;
        const [id, timer] = soonest;
        now = timer.at;
        if (timer.every) timer.at += timer.every;
        else pending.delete(id);
        timer.callback();
      }
      now = until;
    },
    get now() {
      return now;
    },
    get count() {
      return pending.size;
    },
  };
}

function held(timers) {
  const presses = [];
  const repeat = KeyRepeat(() => presses.push(timers.now), timers);
  return { presses, repeat };
}

test('the pace of a held key on a desktop by default', () => {
  assert.strictEqual(FirstRepeat, 500);
  assert.strictEqual(Repeat, 33);
});

test('a held key presses at once, after 500 ms, then every 33 ms', () => {
  const timers = FakeTimers();
  const { presses, repeat } = held(timers);
  repeat.start();
  timers.advanceTo(499);
  assert.deepStrictEqual(presses, [0]);
  timers.advanceTo(500 + 3 * 33);
  assert.deepStrictEqual(presses, [0, 500, 533, 566, 599]);
});

test('let go, it presses no more, and is held afresh by the next press', () => {
  for (const letGoAt of [0, 250, 500, 540]) {
    const timers = FakeTimers();
    const { presses, repeat } = held(timers);
    repeat.start();
    timers.advanceTo(letGoAt);
    repeat.stop();
    const pressed = presses.length;
    timers.advanceTo(5000);
    assert.strictEqual(presses.length, pressed, `let go at ${letGoAt}`);
    assert.strictEqual(timers.count, 0, `let go at ${letGoAt}`);
    repeat.start();
    timers.advanceTo(5000 + 500);
    assert.deepStrictEqual(presses.slice(pressed), [5000, 5500], `let go at ${letGoAt}`);
  }
});

test('a second start while held is no second press', () => {
  const timers = FakeTimers();
  const { presses, repeat } = held(timers);
  repeat.start();
  timers.advanceTo(100);
  repeat.start();
  timers.advanceTo(500);
  assert.deepStrictEqual(presses, [0, 500]);
});
