// Benchmark of the web page in headless Debian chromium (not a test):
//   open    from opening the file to a press answering: the page's load,
//           the module's start and one press handled as soon as it answers
//   press   from a press (the event's time stamp) to its handler's end, and
//           to the next animation frame, when the results are painted
//   size    of the one file
// Usage: node bench/web_page_bench.mjs build/web/texwater.html [loads] [presses]
// (from the source tree, after `npm ci`; CHROMIUM names another browser).
import { chromium } from 'playwright-core';
import { statSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [page_path, loadsText = '20', pressesText = '200'] = process.argv.slice(2);
if (!page_path) {
  console.error('usage: node bench/web_page_bench.mjs PAGE.html [loads] [presses]');
  process.exit(1);
}
const url = pathToFileURL(page_path).href;

// Presses a pixel of the picture from inside the page as soon as the model
// is ready (the page sets data-ready on <html>), and records when the
// press's results were in place.
const PRESS_WHEN_READY = () => {
  new MutationObserver((_, observer) => {
    if (document.documentElement.dataset.ready !== 'true') return;
    observer.disconnect();
    const picture = document.getElementById('triangle-picture');
    const box = picture.getBoundingClientRect();
    picture.dispatchEvent(new PointerEvent('pointerdown', {
      isPrimary: true, bubbles: true, clientX: box.left + box.width / 2, clientY: box.top + box.height * 0.6,
    }));
    window.benchAnswered = performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
};

function quantiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { median: at(0.5), p90: at(0.9), max: sorted[sorted.length - 1] };
}

function line(name, values, unit = 'ms') {
  const q = quantiles(values);
  console.log(`${name.padEnd(42)} median ${q.median.toFixed(2)} ${unit}, 90th ${q.p90.toFixed(2)} ${unit}, max ${q.max.toFixed(2)} ${unit} (${values.length})`);
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
await context.route('**/*', (route) => (route.request().url().startsWith('file:') || route.request().url().startsWith('data:')
  ? route.continue() : route.abort()));

const ready = [], answered = [];
for (let i = 0; i < Number(loadsText); i++) {
  const page = await context.newPage();
  await page.addInitScript(PRESS_WHEN_READY);
  await page.goto(url);
  await page.waitForFunction(() => window.benchAnswered !== undefined, null, { timeout: 60000 });
  const times = await page.evaluate(() => ({
    ready: performance.getEntriesByName('texwater-ready')[0].startTime, answered: window.benchAnswered,
  }));
  ready.push(times.ready);
  answered.push(times.answered);
  await page.close();
}

// Presses with the mouse over the picture, alternating far-apart pixels.
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { timeout: 60000 });
await page.evaluate(() => {
  window.benchPresses = [];
  const picture = document.getElementById('triangle-picture');
  // Added after the page's own listener, so it runs once the press is handled.
  picture.addEventListener('pointerdown', (event) => {
    const record = { handled: performance.now() - event.timeStamp };
    window.benchPresses.push(record);
    requestAnimationFrame(() => { record.frame = performance.now() - event.timeStamp; });
  });
});
const box = await page.locator('#triangle-picture').boundingBox();
const spots = [[0.5, 0.6], [0.3, 0.8], [0.7, 0.8], [0.5, 0.3]];
for (let i = 0; i < Number(pressesText); i++) {
  const [fx, fy] = spots[i % spots.length];
  await page.mouse.click(box.x + box.width * fx, box.y + box.height * fy);
}
await page.waitForFunction((n) => window.benchPresses.length === n && window.benchPresses.every((r) => r.frame !== undefined),
  Number(pressesText), { timeout: 60000 });
const presses = await page.evaluate(() => window.benchPresses);
await browser.close();

console.log(`page ${page_path}`);
line('open: file to model ready', ready);
line('open: file to a press answered', answered);
line('press: to its handler done', presses.map((p) => p.handled));
line('press: to the next animation frame', presses.map((p) => p.frame));
console.log(`${'size'.padEnd(42)} ${statSync(page_path).size} bytes`);
