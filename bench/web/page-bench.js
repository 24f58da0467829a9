'use strict';
// The page's benchmarks: the toy's page beside a minimal WebAssembly page of its kind
// (bench/baseline/web/BareWasmPage.cpp, built into the web build's bare-wasm-page/), the first
// frame's yardstick, and beside a bare page with no WebAssembly (bench/baseline/BarePage.html), in
// Debian's Chromium, headless, each served from its folder on 127.0.0.1. Writes its section of
// docs/benchmarks.md, replacing any earlier one of its own at the end of the file.
//
//   node page-bench.js --bridge DIR --ours FOLDER --wasm-baseline FILE --baseline FILE
//                      --rounds N --out FILE
// DIR is the built bridge's folder, with playwright-core in its node_modules.
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const named = {};
for (let i = 2; i + 1 < process.argv.length; i += 2)
  named[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['bridge', 'ours', 'wasm-baseline', 'baseline', 'out'])
  if (!named[name]) throw new Error(`page-bench: --${name} is missing`);
const { chromium } = require(path.join(path.resolve(named.bridge), 'node_modules', 'playwright-core'));
const { serve } = require(path.join(path.resolve(named.bridge), 'serve.js'));
const rounds = Number(named.rounds || 7);

const kViewport = { width: 696, height: 480 };
// The shot's row in the client area when it is fired right after one step right, and the
// baseline's square's: the panel's place (48, 24) and the shot's top 60 on it, 9 pixels high.
const kShotRow = 24 + 60 + 4;
const kWindow = 2000;
const kRetap = 400;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The files a web server serves for the page: each one's size, plain and gzipped at the best
// compression, as a server would send it compressed.
function pageSize(files) {
  let plain = 0;
  let gzipped = 0;
  for (const file of files) {
    const body = fs.readFileSync(file);
    plain += body.length;
    gzipped += zlib.gzipSync(body, { level: 9 }).length;
  }
  return { plain, gzipped };
}

// Every process started by root and by those it started, from /proc: the browser's, for this
// process.
function processTree(root) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {
      // Gone since it was listed.
    }
  }
  const tree = [];
  const stack = [...(children.get(root) || [])];
  while (stack.length) {
    const pid = stack.pop();
    tree.push(pid);
    stack.push(...(children.get(pid) || []));
  }
  return tree;
}

// The run time of every thread of every process of the tree, in nanoseconds.
function runTime(root) {
  let total = 0;
  for (const pid of processTree(root)) {
    let tasks = [];
    try {
      tasks = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const task of tasks) {
      try {
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      } catch {
        // A thread that has just ended.
      }
    }
  }
  return total;
}

// CPU of the whole browser over the window, as a share of one core, while act runs.
async function cpuDuring(root, act) {
  const before = runTime(root);
  const started = process.hrtime.bigint();
  await act();
  const wall = Number(process.hrtime.bigint() - started);
  return (100 * (runTime(root) - before)) / wall;
}

// Records when the page's first frame reached the screen: the animation frame after the page
// says it has drawn it, in ms since the navigation started.
function watchFirstFrame() {
  let ready = false;
  Object.defineProperty(window, 'tanktoyReady', {
    get: () => ready,
    set: (value) => {
      ready = value;
      requestAnimationFrame(() => {
        window.firstFrameAt = performance.now();
      });
    },
  });
}

// Whether the shot's row of the canvas shows anything red.
function redInRow(row) {
  const canvas = document.getElementById('client');
  const scratch = document.createElement('canvas');
  scratch.width = canvas.width;
  scratch.height = 1;
  const context = scratch.getContext('2d');
  context.drawImage(canvas, 0, row, canvas.width, 1, 0, 0, canvas.width, 1);
  const data = context.getImageData(0, 0, canvas.width, 1).data;
  for (let x = 0; x < canvas.width; ++x)
    if (data[4 * x] > data[4 * x + 1] + 60 && data[4 * x] > data[4 * x + 2] + 60) return x;
  return -1;
}

// Follows the shot along its row at every animation frame until it has left the canvas: each
// place it was first seen at, and when.
function followShot(row) {
  window.flight = [];
  window.flightDone = false;
  const step = () => {
    const x = window.redInRow(row);
    const flight = window.flight;
    if (x >= 0 && (!flight.length || flight[flight.length - 1].x !== x))
      flight.push({ x, at: performance.now() });
    if (x < 0 && flight.length) {
      window.flightDone = true;
      return;
    }
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
}

async function waitFor(page, expression, what) {
  const until = Date.now() + 30000;
  for (;;) {
    const value = await page.evaluate(expression);
    if (value) return value;
    if (Date.now() > until) throw new Error(`page-bench: expected ${what}`);
    await sleep(20);
  }
}

// One run of one page: navigation to first frame, and unless that is all, CPU while the shot
// flies in view and off the canvas, and the tick rate over three flights.
async function run(browser, url, firstFrameOnly = false) {
  const context = await browser.newContext({ viewport: kViewport, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.addInitScript(watchFirstFrame);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  const firstFrame = await waitFor(page, () => window.firstFrameAt, 'the first frame');
  if (firstFrameOnly) {
    await context.close();
    if (errors.length) throw new Error(`page-bench: the page at ${url} failed: ${errors.join('; ')}`);
    return { firstFrame };
  }
  const root = process.pid;

  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Space');
  const inView = await cpuDuring(root, async () => {
    for (let spent = 0; spent < kWindow; spent += kRetap) {
      await sleep(kRetap);
      await page.keyboard.press('Space');
    }
  });

  await page.evaluate(`window.redInRow = ${redInRow}`);
  await waitFor(page, `window.redInRow(${kShotRow}) < 0`, 'the shot off the canvas');
  const offPanel = await cpuDuring(root, () => sleep(kWindow));

  let steps = 0;
  let seconds = 0;
  for (let flight = 0; flight < 3; ++flight) {
    await page.evaluate(`(${followShot})(${kShotRow})`);
    await page.keyboard.press('Space');
    const seen = await waitFor(page, () => window.flightDone && window.flight, 'a whole flight');
    // The space bar's own move is not counted: from the first place the timer moved it to.
    const moves = seen.slice(1);
    if (moves.length >= 2) {
      steps += (moves[moves.length - 1].x - moves[0].x) / 6;
      seconds += (moves[moves.length - 1].at - moves[0].at) / 1000;
    }
  }
  await context.close();
  if (errors.length) throw new Error(`page-bench: the page at ${url} failed: ${errors.join('; ')}`);
  return { firstFrame, inView, offPanel, ticks: steps / seconds };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function figure(values, digits) {
  return `${median(values).toFixed(digits)} (${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)})`;
}

// What a web server sends for a page when it is first loaded, and what it sends besides for
// installing it and keeping it offline, each the files of the folder by those names.
const kFirstLoad = /^(index\.html|.*\.css|.*\.js|.*\.wasm)$/;
const kBeside = /^(manifest\.webmanifest|service-worker\.js|icon-\d+\.png)$/;

async function main() {
  const oursRoot = path.resolve(named.ours);
  const baselineFile = path.resolve(named.baseline);
  const wasmFile = path.resolve(named['wasm-baseline']);
  const filesOf = (root) => fs.readdirSync(root).filter((name) => fs.statSync(path.join(root, name)).isFile());
  const oursNames = filesOf(oursRoot);
  const firstLoad = oursNames.filter((name) => kFirstLoad.test(name) && !kBeside.test(name));
  const beside = oursNames.filter((name) => kBeside.test(name));
  const inRoot = (root, names) => names.map((name) => path.join(root, name));
  const sizes = {
    ours: pageSize(inRoot(oursRoot, firstLoad)),
    beside: pageSize(inRoot(oursRoot, beside)),
    wasm: pageSize(inRoot(path.dirname(wasmFile), filesOf(path.dirname(wasmFile)))),
    baseline: pageSize([baselineFile]),
  };

  // Ours and the WebAssembly page under the policy a careful host sends, which ours must keep; the
  // bare page, with its inline script and style, without.
  const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
  const servers = [
    serve(oursRoot, { policy }),
    serve(path.dirname(wasmFile), { policy }),
    serve(path.dirname(baselineFile)),
  ];
  const [oursServer, wasmServer, baselineServer] = await Promise.all(servers);
  const urls = {
    ours: `http://127.0.0.1:${oursServer.address().port}/index.html`,
    wasm: `http://127.0.0.1:${wasmServer.address().port}/${path.basename(wasmFile)}`,
    baseline: `http://127.0.0.1:${baselineServer.address().port}/${path.basename(baselineFile)}`,
  };
  const load = os.loadavg();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
  const version = browser.version();
  const runs = { ours: [], wasm: [], baseline: [] };
  const pages = ['ours', 'wasm', 'baseline'];
  // A first run of each, not counted, so that the browser's own start-up is behind them all.
  for (const which of pages) await run(browser, urls[which], which === 'wasm');
  for (let round = 0; round < rounds; ++round) {
    // Each round in another order, so that no page always follows the same one.
    const order = pages.map((_, i) => pages[(i + round) % pages.length]);
    for (const which of order) runs[which].push(await run(browser, urls[which], which === 'wasm'));
  }
  await browser.close();
  oursServer.close();
  wasmServer.close();
  baselineServer.close();

  // Each figure against its yardstick: the first frame against the WebAssembly page, the rest
  // against the bare page, which also has a first frame to compare.
  const rows = [
    ['navigation to first frame, ms', 'firstFrame', 1, 'wasm', 1.0],
    ['CPU of the browser while the shot flies in view, % of a core', 'inView', 2, 'baseline', 1.1],
    ['CPU of the browser while the shot flies off the panel, % of a core', 'offPanel', 2, 'baseline', 1.1],
    ['ticks per second', 'ticks', 1, 'baseline', null],
  ];
  let table =
    '| figure | ours | WebAssembly page | ratio | bare page | ratio | target | met |\n' +
    '|---|---:|---:|---:|---:|---:|---:|:---:|\n';
  for (const [label, key, digits, against, target] of rows) {
    const ours = runs.ours.map((r) => r[key]);
    const cells = [];
    for (const which of ['wasm', 'baseline']) {
      const theirs = runs[which].map((r) => r[key]).filter((v) => v !== undefined);
      if (!theirs.length) {
        cells.push('–', '–');
        continue;
      }
      cells.push(figure(theirs, digits), `${(median(ours) / median(theirs)).toFixed(2)}×`);
    }
    let met = '–';
    if (target !== null) {
      const theirs = runs[against].map((r) => r[key]);
      const ratio = median(ours) / median(theirs);
      const overlap = Math.min(...ours) <= Math.max(...theirs);
      met = ratio <= target ? 'yes' : `**no**${overlap ? ', within the spread' : ''}`;
    }
    const goal = target === null ? '–' : `≤ ${target.toFixed(1)}× the ${against === 'wasm' ? 'WebAssembly' : 'bare'} page`;
    table += `| ${label} | ${figure(ours, digits)} | ${cells.join(' | ')} | ${goal} | ${met} |\n`;
  }
  const kb = (bytes) => (bytes / 1024).toFixed(1);
  const relative = path.relative(process.cwd(), oursRoot);
  const sizeTable =
    '| page | plain | gzipped | target |\n|---|---:|---:|---:|\n' +
    `| ours as first loaded, \`${relative}/\` (${firstLoad.join(', ')}) | ${kb(sizes.ours.plain)} KB | ${kb(sizes.ours.gzipped)} KB | ≤ 40 KB gzipped: ${sizes.ours.gzipped <= 40 * 1024 ? 'met' : '**not met**'} |\n` +
    `| ours beside it, for installing and offline (${beside.join(', ')}) | ${kb(sizes.beside.plain)} KB | ${kb(sizes.beside.gzipped)} KB | ≤ 8 KB gzipped: ${sizes.beside.gzipped <= 8 * 1024 ? 'met' : '**not met**'} |\n` +
    `| WebAssembly page | ${kb(sizes.wasm.plain)} KB | ${kb(sizes.wasm.gzipped)} KB | – |\n` +
    `| bare page | ${kb(sizes.baseline.plain)} KB | ${kb(sizes.baseline.gzipped)} KB | – |\n`;

  const when = new Date().toISOString().slice(0, 16).replace('T', ' ');
  const section = `## The page in a browser

Written by \`make bench\` at ${when} UTC. Ours is the page as \`make web\` builds it. The first frame's yardstick is the WebAssembly page, \`bench/baseline/web/BareWasmPage.cpp\` built as ours is: the caption "Form1" above a canvas filling the rest of the page, into which a script and its \`.wasm\` put one 25 × 25 square from WebAssembly memory; its style sheet is a file of its own, and both are served with \`Content-Security-Policy: ${policy}\`, under which ours must run. The other figures' is the bare page, \`bench/baseline/BarePage.html\`, the same caption and canvas with no WebAssembly, with one 10 ms \`setInterval\` that moves one 9 × 9 square per tick. All in ${version.startsWith('1') ? 'Chromium ' + version : version}, headless, at ${kViewport.width} × ${kViewport.height} CSS pixels and a device pixel ratio of 1, each served from its folder on 127.0.0.1 with nothing cached. Each figure is the median over ${rounds} runs, the least and the most in brackets, the order of the pages turned every round. Load average at the start: ${load.map((l) => l.toFixed(2)).join(', ')} on ${os.cpus().length} CPUs.

${table}
${sizeTable}
Navigation to first frame: from the navigation's start (\`performance.now()\` 0) to the animation frame after the page sets \`window.tanktoyReady\`, which both do once they have drawn their first frame; a browser context of its own for each run, so that nothing is cached. CPU: the run time of every thread of every process of the browser (\`/proc/PID/task/*/schedstat\` over the browser's process tree) over 2 s, as a share of one core; in view, after Right and space, with space pressed again every 400 ms, so that the shot flies in view throughout; off the panel, once the shot's row shows no red, the timer ticking on. Ticks per second: the shot's place on its row read back from the canvas at every animation frame over three flights across it, the pixels moved over 6 per second between the first and the last move seen. A background tab's timers are slowed by the browser; these are a foreground page's.
`;

  let pageText = '';
  if (fs.existsSync(named.out)) pageText = fs.readFileSync(named.out, 'utf8');
  const at = pageText.indexOf('## The page in a browser');
  if (at >= 0) pageText = pageText.slice(0, at);
  if (pageText && !pageText.endsWith('\n\n')) pageText += pageText.endsWith('\n') ? '\n' : '\n\n';
  fs.writeFileSync(named.out, pageText + section);
  process.stdout.write(table + '\n' + sizeTable);
}

main().catch((error) => {
  process.stderr.write(`${error.stack || error}\n`);
  process.exit(1);
});
