'use strict';
// Debian's Chromium, headless, through playwright-core and the DevTools protocol: the one engine
// here with a phone's touch screen and keys that no keyboard layout names.
const { chromium } = require('playwright-core');
const { PNG } = require('playwright-core/lib/utilsBundle');

// Keys by KeyboardEvent.code that Playwright's keyboard does not know go through the DevTools
// protocol as they are, as a key no keyboard layout names.
const kRawKeys = { F25: 'F25', LaunchApp2: 'LaunchApplication2' };

async function launch(given, events) {
  // With the back/forward cache Playwright turns off, as a user's Chromium has it.
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    ignoreDefaultArgs: ['--disable-back-forward-cache'],
  });
  const context = await browser.newContext({
    viewport: { width: given.width, height: given.height },
    deviceScaleFactor: given.ratio,
    isMobile: given.touch,
  });
  for (const script of given.initScripts) await context.addInitScript(script);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  // A phone's screen of a size, for this session as for Playwright's: this session's screenshots
  // show the screen as this session has it.
  const phoneScreen = ({ width, height }) => cdp.send('Emulation.setDeviceMetricsOverride', {
    width, height, deviceScaleFactor: given.ratio, mobile: true,
  });
  if (given.touch) {
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await phoneScreen(given);
  }
  browser.on('disconnected', () => events.died('the browser is gone'));
  page.on('crash', () => events.died('the page crashed'));
  page.on('pageerror', (error) => events.pageError(error.message));
  page.on('console', (message) => events.console(message.type(), message.text()));

  // A screenshot's scale is of CSS pixels, but of device pixels where the device metrics are
  // overridden, as they are for a phone: this is the scale that gives `wanted` pixels per CSS
  // pixel either way.
  const shotScale = (wanted) => (given.touch ? wanted / given.ratio : wanted);
  return {
    goto: (address) => page.goto(address),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    async keyDown(code) {
      if (code in kRawKeys)
        await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', code, key: kRawKeys[code] });
      else await page.keyboard.down(code);
    },
    async keyUp(code) {
      if (code in kRawKeys)
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key: kRawKeys[code] });
      else await page.keyboard.up(code);
    },
    click: (x, y) => page.mouse.click(x, y),
    async wheel(x, y, deltaX, deltaY, shift) {
      await page.mouse.move(x, y);
      if (shift) await page.keyboard.down('Shift');
      await page.mouse.wheel(deltaX, deltaY);
      if (shift) await page.keyboard.up('Shift');
    },
    touch: (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ x, y, id }) => ({ x, y, id, radiusX: 1, radiusY: 1, force: 1 })),
    }),
    // The part of the page in the box (CSS pixels), `scale` pixels to a CSS pixel, as RGBA.
    async shot(clip, scale = 1) {
      const shot = await cdp.send('Page.captureScreenshot', {
        format: 'png',
        clip: { ...clip, scale: shotScale(scale) },
        captureBeyondViewport: false,
        // Lossless all the same, at half the time: a look must be quick to follow the shot.
        optimizeForSpeed: scale === 1,
      });
      return PNG.sync.read(Buffer.from(shot.data, 'base64'));
    },
    async setViewport(size) {
      await page.setViewportSize(size);
      if (given.touch) await phoneScreen(size);
    },
    viewport: () => page.viewportSize(),
    offline: (on) => context.setOffline(on),
    reload: () => page.reload(),
    goBack: () => page.goBack({ waitUntil: 'commit' }),
    pages: () => context.pages().length,
    async close() {
      await page.close({ runBeforeUnload: true });
      await browser.close();
    },
    end: () => browser.close(),
  };
}

module.exports = { launch };
