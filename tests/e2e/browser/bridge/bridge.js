'use strict';
// Holds one page of the toy in one of Debian's browser engines for a test program on this
// machine: Chromium (engines/chromium.js), Firefox ESR (engines/firefox.js) or WebKitGTK
// (engines/webkit.js), each behind the same few calls, so that every command below is the same
// in all three. It serves the page's folder on 127.0.0.1 at a free port, opens the page, and
// answers commands that come as lines of JSON on file descriptor 3 (a socket), one reply line
// each; a look at the page's pixels is followed by its RGBA bytes. What the page prints goes to
// this process's stdout, what it prints as errors (and any uncaught error of the page) to its
// stderr, so that the test reads them as a program's output. Closing the page ends this process
// with status 0; a page or browser that dies ends it with status 1.
//
//   node bridge.js [--engine chromium|firefox|webkit] --page FILE [--query TEXT] --width W
//                  --height H [--ratio R] [--touch 1] [--policy TEXT] [--wasm-type TYPE]
//                  [--wasm-status N] [--no-wasm 1] [--from-file 1] [--at PATH] [--expect notice]
// A touch context is a phone's: mobile, with touch emulated (in Chromium alone). There a key that
// has a touch key on the page is pressed by a finger on it and held by holding the finger there,
// and a click is a finger's tap; other keys go in from a keyboard, as on a phone with one
// attached. The policy is sent as the page's Content-Security-Policy header; the .wasm can be
// served with another type or refused with a status; the browser can be kept from WebAssembly;
// the page can be opened as a file, or served from a sub-path of the site. Where the page is
// expected to say it cannot run, the bridge is ready once it does.
const net = require('net');
const path = require('path');
const { serve } = require('./serve');

const kEngines = ['chromium', 'firefox', 'webkit'];
const kDeadline = 10000;
const kFirstRepeat = 200;
const kRepeat = 30;

function options(argv) {
  const named = {};
  for (let i = 2; i + 1 < argv.length; i += 2) named[argv[i].replace(/^--/, '')] = argv[i + 1];
  if (!named.page || !named.width || !named.height)
    throw new Error('usage: bridge.js --page FILE [--query TEXT] --width W --height H');
  const engine = named.engine || 'chromium';
  if (!kEngines.includes(engine)) throw new Error(`no engine ${engine}: ${kEngines.join(', ')}`);
  return {
    engine,
    page: path.resolve(named.page),
    query: named.query || '',
    width: Number(named.width),
    height: Number(named.height),
    ratio: Number(named.ratio || 1),
    touch: named.touch === '1',
    serving: {
      policy: named.policy || '',
      wasmType: named['wasm-type'] || '',
      wasmStatus: Number(named['wasm-status'] || 0),
      at: named.at || '',
    },
    noWasm: named['no-wasm'] === '1',
    fromFile: named['from-file'] === '1',
    expect: named.expect || 'ready',
  };
}

// What the page saw: each key-down that reached the window (trusted where the browser made it,
// of a keyboard's key), each policy violation, and whether it came back from the back/forward
// cache.
function recordWhatThePageSees() {
  window.keyDownsSeen = [];
  window.keyDownCounts = {};
  addEventListener('keydown', (event) => {
    window.keyDownsSeen.push({ code: event.code, at: event.timeStamp, trusted: event.isTrusted });
    window.keyDownCounts[event.code] = (window.keyDownCounts[event.code] || 0) + 1;
  }, true);
  addEventListener('pageshow', (event) => {
    if (event.persisted) window.restoredFromCache = true;
  });
  window.violationsSeen = [];
  document.addEventListener('securitypolicyviolation', (event) =>
    window.violationsSeen.push(`${event.violatedDirective} ${event.blockedURI}`));
}

// For an engine that tells nothing of what the page logs: each message and uncaught error, kept
// for the bridge to read.
function keepWhatThePageLogs() {
  window.bridgeHeard = [];
  for (const type of ['log', 'info', 'warn', 'error']) {
    const original = console[type].bind(console);
    console[type] = (...parts) => {
      window.bridgeHeard.push({ type: type === 'warn' ? 'warning' : type, text: parts.join(' ') });
      original(...parts);
    };
  }
  addEventListener('error', (event) =>
    window.bridgeHeard.push({ type: 'pageerror', text: String(event.message || event.error) }));
  addEventListener('unhandledrejection', (event) =>
    window.bridgeHeard.push({ type: 'pageerror', text: String(event.reason) }));
}

function withoutWebAssembly() {
  delete window.WebAssembly;
}

// Holds a key as a desktop repeats it: again after 200 ms, then every 30 ms; each key-down after
// the first comes as a repeat.
class Keyboard {
  constructor(browser) {
    this.browser = browser;
    this.held = null;
  }
  down(code) {
    return this.browser.keyDown(code);
  }
  up(code) {
    return this.browser.keyUp(code);
  }
  async hold(code) {
    await this.down(code);
    const held = { code, downs: 1, timer: null, stopped: false };
    const repeat = (delay) => {
      held.timer = setTimeout(async () => {
        if (held.stopped) return;
        await this.down(code);
        held.downs += 1;
        repeat(kRepeat);
      }, delay);
    };
    repeat(kFirstRepeat);
    this.held = held;
  }
  async release() {
    if (!this.held) return;
    this.held.stopped = true;
    clearTimeout(this.held.timer);
    await this.up(this.held.code);
  }
  downs() {
    return this.held ? this.held.downs : 0;
  }
}

// Fingers on the touch screen: since each event names every point down after it, a finger lifts
// while others stay.
class Fingers {
  constructor(browser) {
    this.browser = browser;
    this.down = new Map();
    this.next = 1;
  }
  send(type) {
    return this.browser.touch(type, [...this.down].map(([id, at]) => ({ ...at, id })));
  }
  // Each returns once the page has had the event; the finger's id comes first.
  press(at) {
    const id = this.next++;
    this.down.set(id, at);
    return [id, this.send('touchStart')];
  }
  move(id, at) {
    this.down.set(id, at);
    return this.send('touchMove');
  }
  lift(id) {
    this.down.delete(id);
    return this.send(this.down.size ? 'touchMove' : 'touchEnd');
  }
  // Put down and lifted at once, both events sent before either is answered: a tap as short as
  // the page can take it. The events are sent as this is called, so that taps one after another
  // may all be sent before any is answered.
  tap(at) {
    const [id, pressed] = this.press(at);
    return Promise.all([pressed, this.lift(id)]);
  }
}

// The page's touch keys under fingers, by the code of the key each presses. A press that lasts
// no longer than its events take is one key-down; a held key is repeated by the page itself, and
// the key-downs counted are those the page's window saw.
class TouchKeys {
  constructor(page, fingers) {
    this.page = page;
    this.fingers = fingers;
    this.places = new Map();
    this.fingerOf = new Map();
    this.held = null;
  }
  // Where each key stands now, before keys are pressed: the keys move as the page's shape does.
  async look() {
    const keys = await this.page.evaluate(() => [...document.querySelectorAll('#touch-keys button')]
      .map((button) => {
        const r = button.getBoundingClientRect();
        return { code: button.dataset.code, x: r.left + r.width / 2, y: r.top + r.height / 2,
                 shown: r.width > 0 && r.height > 0 };
      }));
    this.places = new Map(keys.map((key) => [key.code, key]));
  }
  has(code) {
    return this.places.has(code);
  }
  centre(code) {
    const key = this.places.get(code);
    if (!key.shown) throw new Error(`the touch key for ${code} is not shown`);
    return { x: key.x, y: key.y };
  }
  async down(code) {
    const [id, pressed] = this.fingers.press(this.centre(code));
    this.fingerOf.set(code, id);
    await pressed;
  }
  async up(code) {
    const id = this.fingerOf.get(code);
    this.fingerOf.delete(code);
    await this.fingers.lift(id);
  }
  // Never so long that the key repeats.
  tap(code) {
    return this.fingers.tap(this.centre(code));
  }
  async hold(code) {
    this.held = { code, before: await this.seen(code) };
    await this.down(code);
  }
  // Once the finger is lifted, the key repeats no more: the count stays as it was then.
  async release() {
    if (!this.held) return;
    await this.up(this.held.code);
    this.held.count = await this.downs();
  }
  async downs() {
    if (!this.held) return 0;
    return this.held.count ?? (await this.seen(this.held.code)) - this.held.before;
  }
  seen(code) {
    return this.page.evaluate((counted) => window.keyDownCounts[counted] || 0, code);
  }
}

// What the page shows in its caption, its canvas's box, and its error box.
function readPage() {
  const box = (element) => {
    if (!element) return null;
    const r = element.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  };
  const caption = document.getElementById('caption');
  const client = document.getElementById('client');
  const dialog = document.getElementById('error-box');
  const open = !!(dialog && dialog.open);
  return {
    title: document.title,
    caption: caption ? caption.textContent : null,
    captionBox: box(caption),
    client: box(client),
    ready: !!window.tanktoyReady,
    notice: (() => {
      const notice = document.getElementById('notice');
      if (!notice || notice.hidden) return null;
      return {
        caption: notice.querySelector('.caption').textContent,
        text: notice.querySelector('.text').textContent,
        shown: notice.getBoundingClientRect().height > 0,
      };
    })(),
    touchKeys: [...document.querySelectorAll('#touch-keys button')].map((button) => {
      const r = button.getBoundingClientRect();
      return { name: button.textContent, code: button.dataset.code, x: r.left, y: r.top,
               width: r.width, height: r.height };
    }).filter((key) => key.width > 0),
    room: box(document.getElementById('room')),
    focused: document.activeElement ? document.activeElement.textContent || document.activeElement.tagName : null,
    errorBox: open
      ? {
          caption: dialog.querySelector('.caption')?.textContent ?? '',
          text: dialog.querySelector('.text')?.textContent ?? '',
          modal: dialog.matches(':modal'),
          focused: document.hasFocus() && dialog.contains(document.activeElement),
        }
      : null,
  };
}

// The client area's room and the browser window's inner size, in CSS pixels.
function roomNow() {
  const room = document.getElementById('room').getBoundingClientRect();
  return { width: room.width, height: room.height, innerWidth, innerHeight };
}

// The page's own fetches of its code, as its resource timing lists them: the same in every
// engine, and never those its service worker makes to fill its cache.
function wasmFetches() {
  return performance.getEntriesByType('resource')
    .filter((entry) => new URL(entry.name).pathname.endsWith('.wasm')).length;
}

async function main() {
  const given = options(process.argv);
  const channel = new net.Socket({ fd: 3, readable: true, writable: true });
  const engine = require(`./engines/${given.engine}`);
  const initScripts = [recordWhatThePageSees, ...(given.noWasm ? [withoutWebAssembly] : [])];
  const server = await serve(path.dirname(given.page), {
    ...given.serving,
    // Where the engine runs no script of the bridge's before the page's own, the page carries it.
    firstScript: engine.injectsInitScripts
      ? [keepWhatThePageLogs, ...initScripts].map((script) => `(${script})();`).join('\n')
      : '',
  });
  let closing = false;
  const died = (why) => {
    if (closing) return;
    process.stderr.write(`bridge: ${why}\n`);
    process.exit(1);
  };
  // Every console message of the page's, for a test that wants none. What the page prints goes
  // to stdout, its errors and warnings to stderr.
  const consoleSeen = [];
  const browser = await engine.launch({ ...given, initScripts }, {
    died,
    pageError: (message) => process.stderr.write(`page error: ${message}\n`),
    console(type, text) {
      consoleSeen.push(`${type}: ${text}`);
      if (type === 'error' || type === 'warning' || type === 'warn') process.stderr.write(text + '\n');
      else if (type === 'log' || type === 'info') process.stdout.write(text + '\n');
    },
  });
  const keyboard = new Keyboard(browser);
  const fingers = browser.touch ? new Fingers(browser) : null;
  const touchKeys = given.touch ? new TouchKeys(browser, fingers) : null;
  // The keys that press each code: the touch key for it where there is one.
  const keysFor = (code) => (touchKeys && touchKeys.has(code) ? touchKeys : keyboard);
  let held = keyboard;

  const { port } = server.address();
  const address = given.fromFile
    ? `file://${given.page}${given.query}`
    : `http://127.0.0.1:${port}${given.serving.at}/${path.basename(given.page)}${given.query}`;
  await browser.goto(address);

  // Polls the page until check passes on what it shows; fails with what it last showed.
  const waitFor = async (read, check, expected) => {
    const until = Date.now() + kDeadline;
    let seen;
    for (;;) {
      seen = await browser.evaluate(read);
      if (check(seen)) return seen;
      if (Date.now() > until)
        throw new Error(`expected ${expected}; saw ${JSON.stringify(seen)}`);
      await new Promise((resolve) => setTimeout(resolve, 5));
    }
  };
  const waitForPage = (check, expected) => waitFor(readPage, check, expected);
  // While the error box stands over the page, a look reads the canvas's own pixels beneath it,
  // as a look at a desktop window reads the window's own pixels under a box over it.
  const pixelsUnderErrorBox = ({ x, y, width, height }) => {
    if (!document.getElementById('error-box')?.open) return null;
    const canvas = document.getElementById('client');
    const data = canvas.getContext('2d').getImageData(x, y, width, height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000)
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  };
  const look = async (clip, inClient) => {
    if (inClient) {
      const under = await browser.evaluate(pixelsUnderErrorBox, inClient);
      if (under !== null) return { ...inClient, bytes: Buffer.from(under, 'base64') };
    }
    const shot = await browser.shot(clip);
    return { width: clip.width, height: clip.height, bytes: shot.data };
  };
  let shown = given.expect === 'notice'
    ? await waitForPage((p) => p.notice && p.notice.shown, 'the page to say it cannot run')
    : await waitForPage((p) => p.ready && p.client, 'the page ready, with its canvas');

  // A point of the client area, in the page's CSS pixels.
  const inPage = ({ x, y }) => ({ x: shown.client.x + x, y: shown.client.y + y });
  const needsTouch = () => {
    if (!fingers) throw new Error(`${given.engine} takes no touch input here`);
    return fingers;
  };

  const commands = {
    // Touch keys are tapped in a run, each sent before the ones before it are answered: the page
    // takes a touch event a frame at most, and a thousand taps would take a thousand frames.
    async tap({ codes }) {
      if (touchKeys) await touchKeys.look();
      let tapped = [];
      for (const code of codes) {
        if (keysFor(code) === touchKeys) {
          tapped.push(touchKeys.tap(code));
          continue;
        }
        await Promise.all(tapped);
        tapped = [];
        await keyboard.down(code);
        await keyboard.up(code);
      }
      await Promise.all(tapped);
    },
    async chord({ codes }) {
      if (touchKeys) await touchKeys.look();
      for (const code of codes) await keysFor(code).down(code);
      for (const code of [...codes].reverse()) await keysFor(code).up(code);
    },
    async hold({ code }) {
      if (touchKeys) await touchKeys.look();
      held = keysFor(code);
      await held.hold(code);
    },
    async release() {
      await held.release();
    },
    async keyDowns() {
      return { count: await held.downs() };
    },
    async page() {
      shown = await browser.evaluate(readPage);
      return { pages: await browser.pages(), ...shown };
    },
    async look({ whole, x, y, width, height }) {
      const c = shown.client;
      if (whole) return look(c, { x: 0, y: 0, width: c.width, height: c.height });
      if (x < 0 || y < 0 || x + width > c.width || y + height > c.height)
        throw new Error(`no part (${x},${y}) ${width}x${height} in a client area of ${c.width}x${c.height}`);
      return look({ x: c.x + x, y: c.y + y, width, height }, { x, y, width, height });
    },
    async screenshot() {
      const viewport = browser.viewport();
      return look({ x: 0, y: 0, width: viewport.width, height: viewport.height });
    },
    // Every input sent has been handled by the time its command was answered; two animation
    // frames on, whatever it drew is on the screen.
    async settle() {
      await browser.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
      );
    },
    // The browser window's inner size, the caption and any touch keys left as they are: the
    // client area is the room they leave. The touch keys go below the room on a page taller than
    // wide and beside it on one wider, so once they have moved, what they take is measured again.
    async resize({ width, height }) {
      for (let tries = 0; tries < 3; ++tries) {
        const room = await browser.evaluate(roomNow);
        if (room.width === width && room.height === height) break;
        const wanted = { width: width + room.innerWidth - room.width,
                         height: height + room.innerHeight - room.height };
        await browser.setViewport(wanted);
        await waitFor(roomNow, (now) => now.innerWidth === wanted.width && now.innerHeight === wanted.height,
                      `the window's inside ${wanted.width}x${wanted.height}`);
      }
      shown = await waitForPage(
        (p) => p.client.width === width && p.client.height === height,
        `the canvas ${width}x${height}`,
      );
    },
    async click({ x, y }) {
      const at = inPage({ x, y });
      await (touchKeys ? fingers.tap(at) : browser.click(at.x, at.y));
    },
    // The mouse wheel turned over a point of the client area by deltaX and deltaY pixels, as
    // the browser reports a turn, with Shift held when asked.
    async wheel({ x, y, deltaX, deltaY, shift }) {
      const at = inPage({ x, y });
      await browser.wheel(at.x, at.y, deltaX, deltaY, shift);
    },
    // A finger put on a point of the client area, moved to another, lifted.
    async fingerDown({ x, y }) {
      const [id, pressed] = needsTouch().press(inPage({ x, y }));
      await pressed;
      return { finger: id };
    },
    async fingerMove({ finger, x, y }) {
      await needsTouch().move(finger, inPage({ x, y }));
    },
    async fingerUp({ finger }) {
      await needsTouch().lift(finger);
    },
    async touch({ type, points }) {
      needsTouch();
      await browser.touch(type, points);
    },
    // The key-downs the page has seen since the last time this was asked.
    async keyDownsSeen() {
      const seen = await browser.evaluate(() => window.keyDownsSeen.splice(0));
      return { seen };
    },
    async console() {
      const violations = await browser.evaluate(() => window.violationsSeen);
      return { messages: consoleSeen.splice(0), violations,
               wasmRequests: await browser.evaluate(wasmFetches) };
    },
    async key({ code, shift }) {
      if (shift) await keyboard.down('ShiftLeft');
      await keyboard.down(code);
      await keyboard.up(code);
      if (shift) await keyboard.up('ShiftLeft');
    },
    // Off the network: through the engine where it can be, or else with the page's server
    // answering nothing, as a server gone away would.
    async offline({ on }) {
      if (browser.offline) await browser.offline(on);
      else server.paused = on;
    },
    // Reloads the page and waits for its first frame again.
    async reload() {
      await browser.reload();
      shown = await waitForPage((p) => p.ready && p.client, 'the page ready again, with its canvas');
    },
    // The licence's link clicked: where the browser went and what it shows there, as the
    // document's type and the start of its text, once it shows some.
    async followLicence() {
      const link = await browser.evaluate(() => {
        const a = document.querySelector('header a');
        const r = a.getBoundingClientRect();
        return { href: a.href, x: r.left + r.width / 2, y: r.top + r.height / 2 };
      });
      await browser.click(link.x, link.y);
      const until = Date.now() + kDeadline;
      let seen = null;
      while (Date.now() < until) {
        try {
          seen = await browser.evaluate(() => ({ at: location.href, type: document.contentType,
                                                 text: document.body ? document.body.textContent : '' }));
          if (seen.at === link.href && seen.text) return { ...seen, text: seen.text.slice(0, 200) };
        } catch {
          // The page is on its way to another.
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      throw new Error(`expected the browser at ${link.href}, showing its text; saw ${JSON.stringify(seen)}`);
    },
    // Back in the browser's history, to the page: whether it came back from the back/forward
    // cache.
    async back() {
      await browser.goBack();
      shown = await waitForPage((p) => p.ready && p.client, 'the page back, with its canvas');
      return { restored: await browser.evaluate(() => window.restoredFromCache === true) };
    },
    // Whether a service worker controls the page, once it has had time to: the page's own
    // registration, awaited in the page.
    async serviceWorker() {
      return browser.evaluate(async () => {
        const until = Date.now() + 10000;
        const registration = await Promise.race([
          navigator.serviceWorker.ready,
          new Promise((resolve) => setTimeout(resolve, 10000)),
        ]);
        while (!navigator.serviceWorker.controller && Date.now() < until)
          await new Promise((resolve) => setTimeout(resolve, 20));
        return { controlled: !!navigator.serviceWorker.controller,
                 scope: registration ? registration.scope : null, caches: await caches.keys() };
      });
    },
    // The manifest as the page links it, and each of its icons' sizes as the browser reads them.
    async manifest() {
      return browser.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        const manifest = await (await fetch(link.href)).json();
        const icons = [];
        for (const icon of manifest.icons) {
          const image = new Image();
          image.src = new URL(icon.src, link.href).href;
          await image.decode();
          icons.push({ sizes: icon.sizes, width: image.naturalWidth, height: image.naturalHeight });
        }
        const favicon = document.querySelector('link[rel=icon]');
        return { manifest, icons, favicon: favicon ? favicon.getAttribute('href') : null };
      });
    },
    // The canvas's role and name, and the error box's, as the page gives them.
    async names() {
      return browser.evaluate(() => {
        const canvas = document.getElementById('client');
        const box = document.getElementById('error-box');
        return {
          canvas: { role: canvas.getAttribute('role'), name: canvas.getAttribute('aria-label') },
          errorBox: { labelledBy: box.getAttribute('aria-labelledby') },
        };
      });
    },
    // A look at part of the client area in device pixels, as the screen has them.
    async lookDevice({ x, y, width, height }) {
      const c = shown.client;
      const decoded = await browser.shot({ x: c.x + x, y: c.y + y, width, height }, given.ratio);
      return { width: decoded.width, height: decoded.height, bytes: decoded.data };
    },
    async close() {
      closing = true;
      setImmediate(async () => {
        await browser.close();
        server.close();
        process.exit(0);
      });
    },
  };

  const reply = (header, bytes) => {
    channel.write(JSON.stringify(header) + '\n');
    if (bytes) channel.write(bytes);
  };
  let queue = Promise.resolve();
  let pending = '';
  channel.on('data', (chunk) => {
    pending += chunk.toString('utf8');
    let end;
    while ((end = pending.indexOf('\n')) >= 0) {
      const line = pending.slice(0, end);
      pending = pending.slice(end + 1);
      queue = queue.then(async () => {
        try {
          const command = JSON.parse(line);
          const answer = (await commands[command.op](command)) || {};
          const { bytes, ...header } = answer;
          reply({ ok: true, ...header, ...(bytes ? { bytes: bytes.length } : {}) }, bytes);
        } catch (error) {
          reply({ ok: false, error: String(error.message || error) });
        }
      });
    }
  });
  channel.on('end', () => {
    closing = true;
    browser.end().finally(() => process.exit(0));
  });
  reply({ ok: true, ready: true });
}

main().catch((error) => {
  process.stderr.write(`bridge: ${error.message}\n`);
  process.exit(1);
});
