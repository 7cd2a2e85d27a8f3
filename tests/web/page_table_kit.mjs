// What the Table view's browser tests share: the page opened on the Table
// view, a table file chosen as a user chooses it, the view's controls set,
// a run waited for, and a download's bytes.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openPage, WAIT_LIMIT } from './page_browser.mjs';

// The page on its Table view, opened by its tab.
export async function openTableView(browser, options = {}) {
  const opened = await openPage(browser, { viewport: { width: 1280, height: 900 }, acceptDownloads: true, ...options });
  await opened.page.getByRole('tab', { name: 'Table' }).click();
  return opened;
}

// A scratch folder for table files; remove() deletes it.
export function scratch() {
  const dir = mkdtempSync(join(tmpdir(), 'texwater-page-table-'));
  return {
    file(name, bytes) {
      const path = join(dir, name);
      writeFileSync(path, bytes);
      return path;
    },
    remove() { rmSync(dir, { recursive: true, force: true }); },
  };
}

const count = (page, key) => page.evaluate((k) => Number(document.body.dataset[k] || 0), key);

async function waitPast(page, key, before, limit = WAIT_LIMIT) {
  await page.waitForFunction(([k, n]) => Number(document.body.dataset[k] || 0) > n, [key, before], { timeout: limit });
}

// Does what changes the header's reading (a file, the encoding, the
// separator, the model) and waits for the page to read the header again.
async function andHeaderRead(page, action) {
  const before = await count(page, 'headerReads');
  await action();
  await waitPast(page, 'headerReads', before);
}

export async function chooseTable(page, path) {
  await andHeaderRead(page, () => page.setInputFiles('#table-file', path));
}

const kRereadsHeader = new Set(['table-encoding', 'table-separator', 'table-model', 'table-om-from-oc']);

// controls: element id → value: true/false for a check box, an option's
// value for a list, a text for a text field.
export async function setControls(page, controls) {
  for (const [id, value] of Object.entries(controls)) {
    const locator = page.locator('#' + id);
    const [tag, current] = await locator.evaluate((e) => [e.tagName.toLowerCase(), e.type === 'checkbox' ? e.checked : e.value]);
    if (current === value) continue;  // no change: nothing is read again
    const set = () => (typeof value === 'boolean' ? locator.setChecked(value) :
      tag === 'select' ? locator.selectOption(value) : locator.fill(value));
    if (kRereadsHeader.has(id) && await locator.isVisible()) await andHeaderRead(page, set);
    else await set();
  }
}

// Presses Compute and waits for the run to end; its end: 'done', 'failed'
// or 'cancelled'. limit: for a long table.
export async function runTable(page, limit = WAIT_LIMIT) {
  const before = await count(page, 'tableRuns');
  await page.getByRole('button', { name: 'Compute the table' }).click();
  await waitPast(page, 'tableRuns', before, limit);
  return page.evaluate(() => document.body.dataset.tableState);
}

// The bytes a download link or button gives.
export async function downloadBytes(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: WAIT_LIMIT }), page.click(selector)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}
