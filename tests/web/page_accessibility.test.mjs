// web.page_accessibility: axe-core finds no WCAG 2.1 AA violation (at the start,
// with results, with a message on a field, at 200 % zoom; the Table view
// likewise); the results table, the fields and the triangle, the Table
// view's tabs, controls and results are found by role and name; the polite
// live region announces the class and the results after a press, and a
// table's results after a run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { launch, openPage, resultCount, waitForResults, WAIT_LIMIT } from './page_browser.mjs';
import { chooseTable, openTableView, runTable, scratch, setControls } from './page_table_kit.mjs';
import { kClassesTable } from './table_fixtures.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const WCAG21AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function violations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.addScriptTag({ path: axePath });
  const result = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }), WCAG21AA);
  return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

async function pressMiddle(page) {
  const before = await resultCount(page);
  await page.locator('#triangle').scrollIntoViewIfNeeded();
  const box = await page.locator('#triangle-picture').boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height * 0.6);
  await waitForResults(page, before);
}

// A desktop window, and 200 % zoom of it: the same page laid out in half
// the CSS pixels at twice the device pixels.
for (const [what, options] of [
  ['at 1280 x 900', { viewport: { width: 1280, height: 900 } }],
  ['at 200 % zoom', { viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 }],
]) {
  test(`axe finds no WCAG 2.1 AA violation ${what}`, async () => {
    const { context, page } = await openPage(browser, options);
    try {
      assert.deepEqual(await violations(page), [], 'at the start');
      await pressMiddle(page);
      assert.deepEqual(await violations(page), [], 'with results');
      await page.fill('#clay', 'x');
      await page.click('#compute');
      await page.waitForSelector('[aria-invalid="true"]', { timeout: WAIT_LIMIT });
      assert.deepEqual(await violations(page), [], 'with a message on a field');
      await page.fill('#om2006', '2.5');
      await page.fill('#clay2006', '70');
      await page.fill('#sand2006', '10');
      await page.click('#compute2006');
      assert.deepEqual(await violations(page), [], 'with the 2006 results and a warning');
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.ok(overflow <= 0, `${what}: the page scrolls sideways by ${overflow} px`);
    } finally {
      await context.close();
    }
  });
}

test('roles and names: the results table, the fields, the triangle; the live region', async () => {
  const { context, page } = await openPage(browser, { viewport: { width: 1280, height: 900 } });
  try {
    const triangle = page.getByRole('application', { name: 'Soil texture triangle: press a point inside it' });
    assert.equal(await triangle.count(), 1, 'the triangle by role and name');
    assert.equal(await triangle.getAttribute('tabindex'), '0', 'the triangle takes focus');
    for (const name of ['Clay (%)', 'Sand (%)']) {
      assert.equal(await page.getByRole('textbox', { name, exact: true }).count(), 1, `the field ${name}`);
    }
    await pressMiddle(page);
    const results = page.getByRole('table', { name: /^Soil water of the texture/ });
    assert.equal(await results.count(), 1, 'the results table by its caption');
    const header = results.getByRole('rowheader', { name: 'Field Capacity (b):' });
    assert.equal(await header.count(), 1, 'a row header names each quantity');
    assert.equal(await page.getByRole('table', { name: /^Tension table/ }).getByRole('row').count(), 16, 'header and 15 rows');
    const live = page.getByRole('status');
    assert.equal(await live.getAttribute('aria-live'), 'polite');
    const usda = await page.locator('#result-usdaClass').textContent();
    const saturation = await page.locator('#result-saturation').textContent();
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '', null, { timeout: WAIT_LIMIT });
    const said = await live.textContent();
    assert.ok(said.includes(usda) && said.includes(saturation), `the live region said "${said}"`);
  } finally {
    await context.close();
  }
});

// The Table view at the same two sizes: at the start, with a header whose
// columns must be chosen, and with results, bad rows and the plot.
for (const [what, options] of [
  ['at 1280 x 900', { viewport: { width: 1280, height: 900 } }],
  ['at 200 % zoom', { viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 }],
]) {
  test(`the Table view: axe finds no WCAG 2.1 AA violation ${what}`, async () => {
    const files = scratch();
    const { context, page } = await openTableView(browser, options);
    try {
      assert.deepEqual(await violations(page), [], 'at the start');
      await chooseTable(page, files.file('boden.csv', 'Probe;Tongehalt;Sandanteil\nA;20;40\n'));
      assert.deepEqual(await violations(page), [], 'with columns to choose');
      await chooseTable(page, files.file('sites.csv', kClassesTable));
      await setControls(page, { 'table-plot': true, 'table-class-ka5': true });
      assert.equal(await runTable(page), 'done');
      assert.deepEqual(await violations(page), [], 'with results, a bad row and the plot');
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.ok(overflow <= 0, `${what}: the page scrolls sideways by ${overflow} px`);
    } finally {
      await context.close();
      files.remove();
    }
  });
}

test('the Table view by role and name: the tabs, the controls, the progress, the results; the live region', async () => {
  const files = scratch();
  const { context, page } = await openPage(browser, { viewport: { width: 1280, height: 900 } });
  try {
    const tab = page.getByRole('tab', { name: 'Table' });
    await tab.click();
    assert.equal(await tab.getAttribute('aria-selected'), 'true');
    assert.equal(await page.getByRole('tabpanel', { name: 'Table' }).isVisible(), true);
    assert.equal(await page.getByRole('tabpanel', { name: 'Calculator' }).count(), 0, 'the hidden view is out of the tree');
    for (const name of ['Choose the table file (CSV)', 'Encoding', 'Separator', 'Model', 'Numbers', 'German KA5',
      'Decimal mark', 'Draw the samples on the texture triangle']) {
      assert.equal(await page.getByLabel(name, { exact: true }).count(), 1, `the control ${name}`);
    }
    await chooseTable(page, files.file('sites.csv', kClassesTable));
    assert.equal(await page.getByRole('combobox', { name: 'Clay column', exact: true }).count(), 1);
    await setControls(page, { 'table-plot': true });
    assert.equal(await runTable(page), 'done');
    assert.equal(await page.getByRole('link', { name: 'Download results (CSV)' }).count(), 1);
    assert.equal(await page.getByRole('img', { name: /^Texture triangle with the table's samples: Soil texture of sites\.csv\. 5 samples plotted/ }).count(), 1);
    assert.equal(await page.getByRole('list', { name: 'Rows with errors' }).getByRole('listitem').count(), 2);
    const said = await page.getByRole('status').textContent();
    assert.match(said, /^Table computed: 7 rows computed in [\d.]+ s; 2 rows have errors/);
  } finally {
    await context.close();
    files.remove();
  }
});
