'use strict';
// Holds one page of the toy in Debian's Chromium, headless, for a test program on this machine.
// It serves the page's folder on 127.0.0.1 at a free port, opens the page, and answers commands
// that come as lines of JSON on file descriptor 3 (a socket), one reply line each; a look at the
// page's pixels is followed by its RGBA bytes. What the page prints goes to this process's
// stdout, what it prints as errors (and any uncaught error of the page) to its stderr, so that
// the test reads them as a program's output. Closing the page ends this process with status 0;
// a page or browser that dies ends it with status 1.
//
//   node bridge.js --page FILE [--query TEXT] --width W --height H
const net = require('net');
const path = require('path');
const { chromium } = require('playwright-core');
const { PNG } = require('playwright-core/lib/utilsBundle');
const { serve } = require('./serve');

const kDeadline = 10000;
const kFirstRepeat = 200;
const kRepeat = 30;

function options(argv) {
  const named = {};
  for (let i = 2; i + 1 < argv.length; i += 2) named[argv[i].replace(/^--/, '')] = argv[i + 1];
  if (!named.page || !named.width || !named.height)
    throw new Error('usage: bridge.js --page FILE [--query TEXT] --width W --height H');
  return {
    page: path.resolve(named.page),
    query: named.query || '',
    width: Number(named.width),
    height: Number(named.height),
  };
}

// Keys by KeyboardEvent.code. Those Playwright's keyboard does not know go through the DevTools
// protocol as they are, as a key no keyboard layout names.
const kRawKeys = { F25: 'F25', LaunchApp2: 'LaunchApplication2' };

class Keyboard {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.held = null;
  }
  async down(code) {
    if (code in kRawKeys)
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', code, key: kRawKeys[code] });
    else await this.page.keyboard.down(code);
  }
  async up(code) {
    if (code in kRawKeys)
      await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key: kRawKeys[code] });
    else await this.page.keyboard.up(code);
  }
  // Holds a key as a desktop repeats it: again after 200 ms, then every 30 ms; Playwright marks
  // each key-down after the first as a repeat.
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

function rgbaOf(png) {
  return PNG.sync.read(png).data;
}

async function main() {
  const given = options(process.argv);
  const channel = new net.Socket({ fd: 3, readable: true, writable: true });
  const server = await serve(path.dirname(given.page));
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
  const context = await browser.newContext({
    viewport: { width: given.width, height: given.height },
    deviceScaleFactor: 1,
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const keyboard = new Keyboard(page, cdp);
  let closing = false;

  const died = (why) => {
    if (closing) return;
    process.stderr.write(`bridge: ${why}\n`);
    process.exit(1);
  };
  browser.on('disconnected', () => died('the browser is gone'));
  page.on('crash', () => died('the page crashed'));
  page.on('pageerror', (error) => process.stderr.write(`page error: ${error.message}\n`));
  page.on('console', (message) => {
    const type = message.type();
    // The browser asks every site for its icon; the page has none, and this is not its fault.
    if (new URL(message.location().url || 'about:blank').pathname === '/favicon.ico') return;
    if (type === 'error' || type === 'warning') process.stderr.write(message.text() + '\n');
    else if (type === 'log' || type === 'info') process.stdout.write(message.text() + '\n');
  });

  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/${path.basename(given.page)}${given.query}`);

  // Polls the page until check passes on what it shows; fails with what it last showed.
  const waitForPage = async (check, expected) => {
    const until = Date.now() + kDeadline;
    let seen;
    for (;;) {
      seen = await page.evaluate(readPage);
      if (check(seen)) return seen;
      if (Date.now() > until)
        throw new Error(`expected ${expected}; saw ${JSON.stringify(seen)}`);
      await new Promise((resolve) => setTimeout(resolve, 5));
    }
  };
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
      const under = await page.evaluate(pixelsUnderErrorBox, inClient);
      if (under !== null) return { ...inClient, bytes: Buffer.from(under, 'base64') };
    }
    const shot = await cdp.send('Page.captureScreenshot', {
      format: 'png',
      clip: { ...clip, scale: 1 },
      captureBeyondViewport: false,
      // Lossless all the same, at half the time: a look must be quick to follow the shot.
      optimizeForSpeed: true,
    });
    return { width: clip.width, height: clip.height, bytes: rgbaOf(Buffer.from(shot.data, 'base64')) };
  };
  let shown = await waitForPage((p) => p.ready && p.client, 'the page ready, with its canvas');

  const commands = {
    async tap({ codes }) {
      for (const code of codes) {
        await keyboard.down(code);
        await keyboard.up(code);
      }
    },
    async chord({ codes }) {
      for (const code of codes) await keyboard.down(code);
      for (const code of [...codes].reverse()) await keyboard.up(code);
    },
    async hold({ code }) {
      await keyboard.hold(code);
    },
    async release() {
      await keyboard.release();
    },
    async keyDowns() {
      return { count: keyboard.held ? keyboard.held.downs : 0 };
    },
    async page() {
      shown = await page.evaluate(readPage);
      return { pages: context.pages().length, ...shown };
    },
    async look({ whole, x, y, width, height }) {
      const c = shown.client;
      if (whole) return look(c, { x: 0, y: 0, width: c.width, height: c.height });
      if (x < 0 || y < 0 || x + width > c.width || y + height > c.height)
        throw new Error(`no part (${x},${y}) ${width}x${height} in a client area of ${c.width}x${c.height}`);
      return look({ x: c.x + x, y: c.y + y, width, height }, { x, y, width, height });
    },
    async screenshot() {
      const viewport = page.viewportSize();
      return look({ x: 0, y: 0, width: viewport.width, height: viewport.height });
    },
    // Every input sent has been handled by the time its command was answered; two animation
    // frames on, whatever it drew is on the screen.
    async settle() {
      await page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
      );
    },
    // The browser window's inner size, the caption left as it is: the client area is the rest.
    async resize({ width, height }) {
      const top = shown.client.y;
      await page.setViewportSize({ width, height: height + top });
      shown = await waitForPage(
        (p) => p.client.width === width && p.client.height === height,
        `the canvas ${width}x${height}`,
      );
    },
    async click({ x, y }) {
      await page.mouse.click(shown.client.x + x, shown.client.y + y);
    },
    async close() {
      closing = true;
      setImmediate(async () => {
        await page.close({ runBeforeUnload: true });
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
    browser.close().finally(() => process.exit(0));
  });
  reply({ ok: true, ready: true });
}

main().catch((error) => {
  process.stderr.write(`bridge: ${error.message}\n`);
  process.exit(1);
});
