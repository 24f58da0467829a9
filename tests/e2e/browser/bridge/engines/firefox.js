'use strict';
// Debian's Firefox ESR, headless, through its own WebDriver BiDi, by puppeteer-core: keys and the
// pointer as WebDriver's input actions, a phone's touch screen as touch pointers.
const puppeteer = require('puppeteer-core');
const { PNG } = require('playwright-core/lib/utilsBundle');
const { keyValue } = require('./keys');

async function launch(given, events) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
  });
  // A tab of its own: the one Firefox opens with never has the focus, and so takes keys but
  // never acts on them (Return presses no button).
  const [first] = await browser.pages();
  const page = await browser.newPage();
  await first.close();
  const viewport = { width: given.width, height: given.height };
  const setViewport = (size) => page.setViewport({
    ...size, deviceScaleFactor: given.ratio, isMobile: given.touch, hasTouch: given.touch,
  });
  await setViewport(viewport);
  for (const script of given.initScripts) await page.evaluateOnNewDocument(script);
  browser.on('disconnected', () => events.died('the browser is gone'));
  page.on('pageerror', (error) => events.pageError(error.message));
  page.on('console', (message) => events.console(message.type(), message.text()));
  // An event's points are those down after it, as the DevTools protocol has them: each finger is
  // a touch pointer of its own, put down, moved and lifted as the points change. One event at a
  // time, in the order sent, since a tap sends its lifting before its press is answered.
  const fingers = new Map();
  const changeFingers = async (points) => {
    const now = new Set(points.map(({ id }) => id));
    for (const [id, finger] of fingers) {
      if (now.has(id)) continue;
      fingers.delete(id);
      await finger.handle.end();
    }
    for (const { id, x, y } of points) {
      const finger = fingers.get(id);
      if (!finger) fingers.set(id, { handle: await page.touchscreen.touchStart(x, y), x, y });
      else if (finger.x !== x || finger.y !== y) {
        await finger.handle.move(x, y);
        Object.assign(finger, { x, y });
      }
    }
  };
  let touches = Promise.resolve();
  const touch = (type, points) => {
    const done = touches.then(() => changeFingers(type === 'touchCancel' ? [] : points));
    touches = done.catch(() => {});
    return done;
  };
  return {
    goto: (address) => page.goto(address),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    keyDown: (code) => page.keyboard.down(keyValue(code)),
    keyUp: (code) => page.keyboard.up(keyValue(code)),
    click: (x, y) => page.mouse.click(x, y),
    async wheel(x, y, deltaX, deltaY, shift) {
      await page.mouse.move(x, y);
      if (shift) await page.keyboard.down('Shift');
      await page.mouse.wheel({ deltaX, deltaY });
      if (shift) await page.keyboard.up('Shift');
    },
    touch,
    async shot(clip) {
      return PNG.sync.read(Buffer.from(await page.screenshot({ clip, type: 'png' })));
    },
    async setViewport(size) {
      Object.assign(viewport, size);
      await setViewport(viewport);
    },
    viewport: () => ({ ...viewport }),
    offline: null,
    reload: () => page.reload(),
    // Back from the back/forward cache, no load comes for puppeteer to wait for: the bridge
    // waits for the page instead.
    goBack() {
      page.goBack().catch(() => {});
    },
    pages: async () => (await browser.pages()).length,
    async close() {
      await page.close({ runBeforeUnload: true });
      await browser.close();
    },
    end: () => browser.close(),
  };
}

module.exports = { launch };
