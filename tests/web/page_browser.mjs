// Opens texwater's page in headless Debian chromium with no network: every
// request is routed, and any that is not the page's own file:, data: or
// blob: URL is aborted and recorded in `blocked`.
//
// TEXWATER_PAGE names the assembled page (build/web/texwater.html);
// CHROMIUM the browser (default /usr/bin/chromium).
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';

// Generous limit for anything a test waits for: the page's model loading and
// answering on a machine whose cores are both busy.
export const WAIT_LIMIT = 30000;

export function pagePath() {
  const path = process.env.TEXWATER_PAGE;
  if (!path) throw new Error('TEXWATER_PAGE must name the assembled texwater.html');
  return path;
}

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// A new context and page on the file, waiting until the model answers.
// options: the context's (viewport, hasTouch, permissions, ...).
export async function openPage(browser, options = {}) {
  const context = await browser.newContext(options);
  const pageUrl = pathToFileURL(pagePath()).href;
  const blocked = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    const own = url === pageUrl || url.startsWith('data:') || url.startsWith('blob:');
    if (own) return route.continue();
    blocked.push(url);
    return route.abort();
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { timeout: WAIT_LIMIT });
  return { context, page, blocked, errors };
}

// How many results the page has shown; a test waits for it to grow.
export async function resultCount(page) {
  return page.evaluate(() => Number(document.body.dataset.results || 0));
}

export async function waitForResults(page, before) {
  await page.waitForFunction((n) => Number(document.body.dataset.results || 0) > n, before, { timeout: WAIT_LIMIT });
}

// Types a texture into the fields and computes it, as a user would, and
// waits for the page to show it.
export async function computeTyped(page, clay, sand) {
  const before = await resultCount(page);
  await page.fill('#clay', String(clay));
  await page.fill('#sand', String(sand));
  await page.click('#compute');
  await waitForResults(page, before);
}

// Waits until predicate() holds, for something outside the page (a
// recorded request), checking every 20 ms up to WAIT_LIMIT.
export async function until(predicate, what) {
  const end = Date.now() + WAIT_LIMIT;
  while (!predicate()) {
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}
