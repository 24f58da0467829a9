'use strict';
// Plays a page folder as a user meets it on a web server, in Debian's Chromium, headless:
//
//   node play-page.js FOLDER VERSION
//
// The folder is served from a sub-path of the site under the strict Content-Security-Policy that
// the README names. The page must show its caption, the panel and the tank, and move the tank on
// an arrow key; its service worker must keep it in the cache named by the project, its scope, the
// version and the hash of what it keeps; and once the server has stopped, the page loaded again
// must play the same. No policy violation, no page error and no console error is allowed on the
// way. It prints what it checked, and ends with status 1 at the first check that fails.
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { serve } = require('./serve');

const kPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const kAt = '/games/tanktoy';
const kDeadline = 20000;
// Where the panel and the tank stand in the client area at the start, and the panel's colour,
// the page's button face.
const kPanel = { x: 48, y: 24 };
const kTank = { x: kPanel.x + 104, y: kPanel.y + 48, size: 25 };
const kPanelInside = { x: kPanel.x + 400, y: kPanel.y + 300 };
const kButtonFace = [0xef, 0xef, 0xef];
const kStep = 4;

function fail(why) {
  throw new Error(why);
}

async function waitFor(what, check) {
  const until = Date.now() + kDeadline;
  let seen;
  for (;;) {
    seen = await check();
    if (seen.ok) return seen;
    if (Date.now() > until) fail(`expected ${what}; saw ${JSON.stringify(seen.saw ?? seen)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The canvas's pixels in a box of the client area, as the program drew them, RGBA.
function pixels(page, { x, y, width, height }) {
  return page.evaluate(({ x, y, width, height }) => {
    const canvas = document.getElementById('client');
    if (!canvas || canvas.width < x + width || canvas.height < y + height) return null;
    return Array.from(canvas.getContext('2d').getImageData(x, y, width, height).data);
  }, { x, y, width, height });
}

// The tank's box, four pixels higher when it has gone up once.
function tankBox(up) {
  return { x: kTank.x, y: kTank.y - up * kStep, width: kTank.size, height: kTank.size };
}

// How many of a box's pixels are not the panel's colour.
function notPanel(rgba) {
  let count = 0;
  for (let i = 0; i < rgba.length; i += 4)
    if (rgba[i] !== kButtonFace[0] || rgba[i + 1] !== kButtonFace[1] || rgba[i + 2] !== kButtonFace[2])
      ++count;
  return count;
}

// The caption, the panel and the tank at its start, then one Up arrow moves the tank up by a step.
async function expectPlays(page, when) {
  await waitFor(`the page ready ${when}, captioned Form1`, async () => {
    const seen = await page.evaluate(() => ({
      ready: !!window.tanktoyReady,
      caption: document.getElementById('caption')?.textContent,
    }));
    return { ok: seen.ready && seen.caption === 'Form1', saw: seen };
  });
  const inside = await pixels(page, { ...kPanelInside, width: 1, height: 1 });
  if (!inside || inside.slice(0, 3).join() !== kButtonFace.join())
    fail(`expected the panel in the button face's colour ${when}; saw ${inside}`);
  const before = await pixels(page, tankBox(0));
  if (!before || notPanel(before) < (kTank.size * kTank.size) / 4)
    fail(`expected the tank drawn at its start ${when}`);
  await page.keyboard.press('ArrowUp');
  await waitFor(`the tank ${kStep} pixels higher after an Up arrow ${when}`, async () => {
    const after = await pixels(page, tankBox(1));
    return { ok: !!after && after.join() === before.join(), saw: 'the tank elsewhere' };
  });
  console.log(`play-page: ${when}, the caption, the panel and the tank shown; the Up arrow moved it`);
}

async function main() {
  const [folder, version] = process.argv.slice(2);
  if (!folder || !version) fail('usage: play-page.js FOLDER VERSION');
  const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  const hash = (worker.match(/^var Cache = Prefix \+ "[^ "]+ ([0-9a-f]+)";$/m) || [])[1];
  if (!hash) fail('the service worker names no cache');

  const server = await serve(folder, { policy: kPolicy, at: kAt });
  const address = `http://127.0.0.1:${server.address().port}${kAt}/`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
  try {
    const context = await browser.newContext({ viewport: { width: 696, height: 480 } });
    await context.addInitScript(() => {
      window.violationsSeen = [];
      document.addEventListener('securitypolicyviolation', (event) =>
        window.violationsSeen.push(`${event.violatedDirective} ${event.blockedURI}`));
    });
    const page = await context.newPage();
    const complaints = [];
    page.on('pageerror', (error) => complaints.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') complaints.push(`console: ${message.text()}`);
    });
    const expectNoComplaint = async (when) => {
      const violations = await page.evaluate(() => window.violationsSeen);
      if (violations.length) fail(`expected no policy violation ${when}; saw ${violations.join('; ')}`);
      if (complaints.length) fail(`expected no error ${when}; saw ${complaints.join('; ')}`);
    };

    await page.goto(address);
    await expectPlays(page, `at ${address}`);
    const kept = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const until = Date.now() + 20000;
      while (!navigator.serviceWorker.controller && Date.now() < until)
        await new Promise((resolve) => setTimeout(resolve, 20));
      return { controlled: !!navigator.serviceWorker.controller, scope: registration.scope,
               caches: await caches.keys() };
    });
    const cache = `tanktoy ${kept.scope} ${version} ${hash}`;
    if (!kept.controlled || kept.scope !== address || kept.caches.join() !== cache)
      fail(`expected the service worker of ${address} to keep the page in '${cache}'; saw ${JSON.stringify(kept)}`);
    console.log(`play-page: the service worker keeps the page in '${cache}'`);
    await expectNoComplaint('on the first visit');

    server.close();
    server.closeAllConnections();
    const refused = await fetch(address).then(() => false, () => true);
    if (!refused) fail(`expected ${address} to answer no more once the server stopped`);
    await page.reload();
    await expectPlays(page, 'with the server stopped');
    await expectNoComplaint('with the server stopped');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`play-page: ${error.message}`);
  process.exit(1);
});
