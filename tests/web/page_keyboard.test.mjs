// web.page_keyboard: the keyboard reaches every control of both views and moves
// between the views' tabs; on the focused triangle the arrow keys move the
// texture one percent and Enter computes it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, resultCount, waitForResults } from './page_browser.mjs';
import { windowTexts } from './page_reference.mjs';
import { expectNativeTexts } from './page_texts.mjs';
import { chooseTable, openTableView, runTable, scratch, setControls } from './page_table_kit.mjs';
import { kClassesTable } from './table_fixtures.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const VIEWPORT = { viewport: { width: 1280, height: 900 } };

// The ids of the shown view's controls in the tab order.
const controlsInTabOrder = (page) => page.evaluate(() =>
  [...document.querySelectorAll('a[href], button, input, select, [tabindex="0"]')]
    .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0).map((e) => e.id));

async function focusedId(page) {
  return page.evaluate(() => document.activeElement.id);
}

// Tab, from nowhere, a few more times than there are controls: each of
// wanted is reached.
async function assertTabReaches(page, wanted) {
  await page.evaluate(() => document.activeElement.blur());
  const reached = new Set();
  for (let i = 0; i < wanted.length + 5; i++) {
    await page.keyboard.press('Tab');
    reached.add(await focusedId(page));
  }
  assert.deepEqual(wanted.filter((id) => !reached.has(id)), [], 'controls Tab never reached');
}

test('Tab reaches every link, field, button and the triangle', async () => {
  const { context, page } = await openPage(browser, VIEWPORT);
  try {
    // Enable the picture buttons, which wait for a first result.
    await page.getByRole('textbox', { name: 'Clay (%)', exact: true }).fill('20');
    await page.getByRole('textbox', { name: 'Sand (%)', exact: true }).fill('40');
    const before = await resultCount(page);
    await page.keyboard.press('Enter');
    await waitForResults(page, before);
    // Every control of the shown view in the tab order (the tabs keep one
    // stop: the arrow keys move between them).
    const wanted = await controlsInTabOrder(page);
    await assertTabReaches(page, wanted);
  } finally {
    await context.close();
  }
});

// Keys pressed on the triangle from the texture in the fields, and the
// texture Enter computes; a step that would leave the triangle is ignored.
const KEY_CASES = [
  { from: [20, 40], keys: ['ArrowUp', 'ArrowUp', 'ArrowLeft'], to: [22, 41] },
  { from: [20, 40], keys: ['ArrowDown', 'ArrowRight', 'ArrowRight'], to: [19, 38] },
  { from: [0, 3], keys: ['ArrowDown', 'ArrowRight'], to: [0, 2] },         // clay stays at 0
  { from: [60, 40], keys: ['ArrowUp', 'ArrowLeft', 'ArrowRight'], to: [60, 39] },  // silt stays >= 0
];

for (const { from, keys, to } of KEY_CASES) {
  test(`from clay ${from[0]}, sand ${from[1]}: ${keys.join(' ')} then Enter gives clay ${to[0]}, sand ${to[1]}`, async () => {
    const { context, page } = await openPage(browser, VIEWPORT);
    try {
      await page.getByRole('textbox', { name: 'Clay (%)', exact: true }).fill(String(from[0]));
      await page.getByRole('textbox', { name: 'Sand (%)', exact: true }).fill(String(from[1]));
      await page.getByRole('application', { name: /texture triangle/ }).focus();
      for (const key of keys) await page.keyboard.press(key);
      const fields = [await page.inputValue('#clay'), await page.inputValue('#sand')];
      assert.deepEqual(fields, to.map(String), 'the fields after the arrow keys');
      const before = await resultCount(page);
      await page.keyboard.press('Enter');
      await waitForResults(page, before);
      assert.equal(await focusedId(page), 'triangle', 'focus left the triangle');
      const [native] = windowTexts([to]);
      await expectNativeTexts(page, native);
    } finally {
      await context.close();
    }
  });
}

test('the views are tabs: arrow keys, Home and End move between them and show the view', async () => {
  const { context, page } = await openPage(browser, VIEWPORT);
  try {
    await page.getByRole('tab', { name: 'Calculator' }).focus();
    for (const [key, tab, view] of [['ArrowRight', 'tab-table', 'table-view'], ['ArrowRight', 'tab-calculator', 'calculator'],
      ['End', 'tab-table', 'table-view'], ['Home', 'tab-calculator', 'calculator'], ['ArrowLeft', 'tab-table', 'table-view']]) {
      await page.keyboard.press(key);
      assert.equal(await focusedId(page), tab, `${key}: the focus`);
      assert.equal(await page.locator('#' + tab).getAttribute('aria-selected'), 'true', `${key}: the tab chosen`);
      assert.equal(await page.locator('#' + view).isVisible(), true, `${key}: its view shown`);
    }
    assert.equal(await page.locator('#calculator').isVisible(), false);
  } finally {
    await context.close();
  }
});

test('Tab reaches every control of the Table view, its results and downloads included', async () => {
  const files = scratch();
  const { context, page } = await openTableView(browser, VIEWPORT);
  try {
    await chooseTable(page, files.file('sites.csv', kClassesTable));
    await setControls(page, { 'table-plot': true, 'table-model': '2006' });
    await setControls(page, { 'table-model': '1986' });
    assert.equal(await runTable(page), 'done');
    const wanted = await controlsInTabOrder(page);
    assert.ok(wanted.includes('table-download') && wanted.includes('table-download-png'), wanted.join(' '));
    await assertTabReaches(page, wanted);
  } finally {
    await context.close();
    files.remove();
  }
});
