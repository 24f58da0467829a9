'use strict';
// Debian's WebKitGTK, through WebKitWebDriver, a W3C WebDriver server, over plain HTTP: its
// MiniBrowser in automation mode, on an X server of its own (Xvfb), since WebKitGTK has no
// headless mode. Keys and the pointer go in as WebDriver's input actions. WebDriver's classic
// protocol tells nothing of what the page logs or fetches, and runs no script before the page's
// own: the server puts the bridge's first script into the page, and that script keeps what the
// page logs for the bridge to read.
const { spawn } = require('child_process');
const net = require('net');
const { PNG } = require('playwright-core/lib/utilsBundle');
const { keyValue } = require('./keys');

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kDeadline = 10000;

// A program that ends with the bridge, however the bridge ends: killed, it takes the program
// with it (the X server, and with it the browser on it).
function spawnTied(program, args, options) {
  return spawn('setpriv', ['--pdeathsig', 'KILL', '--', program, ...args], options);
}

// An X server of its own, on the first free display, which it names once it is ready.
function startXvfb() {
  const xvfb = spawnTied('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                         { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve({ xvfb, display: `:${text.trim()}` });
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended with status ${code}`)));
  });
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function launch(given, events) {
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  // What the driver and the browser's own processes say (a GPU shader that the X server's
  // software renderer cannot compile, say) is theirs, not the page's: the page's errors reach the
  // bridge through its first script.
  const driver = spawnTied('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display },
    stdio: 'ignore',
  });
  let ending = false;
  const stop = () => {
    ending = true;
    driver.kill();
    xvfb.kill();
  };
  driver.on('exit', () => ending || events.died('WebKitWebDriver is gone'));
  process.on('exit', stop);
  // Ended by a signal, as a test ends a bridge it no longer needs, node runs no exit handlers.
  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP'])
    process.on(signal, () => process.exit(1));

  const base = `http://127.0.0.1:${port}`;
  const request = async (method, where, body) => {
    const response = await fetch(base + where, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`${value.error}: ${value.message}`);
    return value;
  };
  // One command at a time, in the order sent, as the session takes them.
  let queue = Promise.resolve();
  const call = (method, where, body) => {
    const done = queue.then(() => request(method, where, body));
    queue = done.catch(() => {});
    return done;
  };

  let session;
  for (const until = Date.now() + kDeadline; !session;) {
    try {
      session = await request('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
          binary: kMiniBrowser, args: ['--automation'] } } },
      });
    } catch (error) {
      if (Date.now() > until) throw error;
      await pause(50);
    }
  }
  const at = `/session/${session.sessionId}`;
  const evaluate = (fn, arg) => call('POST', `${at}/execute/sync`, {
    script: `return (${fn})(arguments[0]);`,
    args: [arg === undefined ? null : arg],
  });
  const act = (actions) => call('POST', `${at}/actions`, { actions });
  const keyActions = (actions) => act([{ type: 'key', id: 'keyboard', actions }]);
  // WebKitGTK's WebDriver sends no key-down for a key already down: a repeat is the key let go
  // and pressed again in one go, as an X server's own repeats come.
  const down = new Set();
  const keyDown = (code) => {
    const value = keyValue(code);
    const again = down.has(code) ? [{ type: 'keyUp', value }] : [];
    down.add(code);
    return keyActions([...again, { type: 'keyDown', value }]);
  };
  const keyUp = (code) => {
    down.delete(code);
    return keyActions([{ type: 'keyUp', value: keyValue(code) }]);
  };

  // What the page logged since last asked, by the bridge's first script in the page.
  const drain = async () => {
    let heard;
    try {
      heard = await evaluate(() => (window.bridgeHeard ? window.bridgeHeard.splice(0) : []));
    } catch {
      return;
    }
    for (const { type, text } of heard) {
      if (type === 'pageerror') events.pageError(text);
      else events.console(type, text);
    }
  };
  const listening = setInterval(drain, 100);

  const viewport = { width: 0, height: 0 };
  // The window's inner size once it has settled: the same in two looks a frame or so apart, as
  // the window's new size may reach the page some time after the driver has set it.
  const settledInner = async () => {
    const read = () => evaluate(() => ({ width: innerWidth, height: innerHeight }));
    let last = await read();
    for (const until = Date.now() + kDeadline; Date.now() < until;) {
      await pause(50);
      const now = await read();
      if (now.width === last.width && now.height === last.height) return now;
      last = now;
    }
    return last;
  };
  const setViewport = async ({ width, height }) => {
    // The window's outer size is set, in whole pixels as WebDriver takes it; its inner size is
    // what it leaves.
    let outer = { width: Math.round(width), height: Math.round(height) };
    for (let tries = 0; tries < 6; ++tries) {
      await call('POST', `${at}/window/rect`, outer);
      const inner = await settledInner();
      if (inner.width === width && inner.height === height) {
        Object.assign(viewport, { width, height });
        return;
      }
      outer = { width: Math.round(outer.width + width - inner.width),
                height: Math.round(outer.height + height - inner.height) };
    }
    throw new Error(`cannot make the window's inside ${width}x${height}`);
  };
  await setViewport(given);

  return {
    goto: (address) => call('POST', `${at}/url`, { url: address }),
    evaluate,
    keyDown,
    keyUp,
    click: (x, y) => act([{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }]),
    // A wheel's turn is a scroll action of WebDriver's wheel input, with Shift held beside it
    // by the keyboard's input in the same tick.
    wheel: (x, y, deltaX, deltaY, shift) => act([
      { type: 'key', id: 'keyboard', actions: shift
        ? [{ type: 'keyDown', value: keyValue('ShiftLeft') }, { type: 'pause' },
           { type: 'keyUp', value: keyValue('ShiftLeft') }]
        : [{ type: 'pause' }] },
      { type: 'wheel', id: 'wheel', actions: [{ type: 'pause' },
        { type: 'scroll', x: Math.round(x), y: Math.round(y), deltaX, deltaY, origin: 'viewport' },
        { type: 'pause' }] },
    ]),
    touch: null,
    // The viewport's screenshot, of CSS pixels at one device pixel each, cut to the box.
    async shot({ x, y, width, height }) {
      const whole = PNG.sync.read(Buffer.from(await call('GET', `${at}/screenshot`), 'base64'));
      const part = new PNG({ width, height });
      PNG.bitblt(whole, part, Math.round(x), Math.round(y), width, height, 0, 0);
      return part;
    },
    setViewport,
    viewport: () => ({ ...viewport }),
    offline: null,
    async reload() {
      await call('POST', `${at}/refresh`, {});
    },
    goBack: () => call('POST', `${at}/back`, {}),
    pages: async () => (await call('GET', `${at}/window/handles`)).length,
    async close() {
      clearInterval(listening);
      await drain();
      await call('DELETE', at);
      stop();
    },
    async end() {
      clearInterval(listening);
      stop();
    },
  };
}

// given.initScripts run in no page of this engine's: the page's server puts them into the page.
module.exports = { launch, injectsInitScripts: true };
