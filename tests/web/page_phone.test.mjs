// web.page_phone: at a 360 x 640 phone viewport nothing scrolls sideways, a tap
// on the triangle maps to the right picture pixel, and the fields are usable;
// the Table view fits the screen and its controls a finger.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, resultCount, waitForResults } from './page_browser.mjs';
import { windowTexts } from './page_reference.mjs';
import { expectNativeTexts } from './page_texts.mjs';
import { PRESSES, pressAndCheck } from './page_presses.mjs';
import { chooseTable, openTableView, runTable, scratch, setControls } from './page_table_kit.mjs';
import { kClassesTable } from './table_fixtures.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
// Smallest comfortable touch target, CSS px (WCAG 2.5.8's minimum is 24).
const TOUCH_TARGET = 24;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function sidewaysOverflow(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const wide = [...document.querySelectorAll('body *')]
      .filter((e) => e.getClientRects().length && e.getBoundingClientRect().right > width + 0.5)
      .map((e) => `${e.tagName.toLowerCase()}#${e.id} ends at ${e.getBoundingClientRect().right.toFixed(1)}`);
    return { scrollWidth: document.documentElement.scrollWidth, width, wide };
  });
}

test('nothing scrolls sideways, before and after results', async () => {
  const { context, page } = await openPage(browser, PHONE);
  try {
    let overflow = await sidewaysOverflow(page);
    assert.ok(overflow.scrollWidth <= overflow.width, `before a press: ${JSON.stringify(overflow)}`);
    await pressAndCheck(page, PRESSES[1].pixel, (p) => page.touchscreen.tap(p.x, p.y));
    overflow = await sidewaysOverflow(page);
    assert.ok(overflow.scrollWidth <= overflow.width, `after a press: ${JSON.stringify(overflow)}`);
    assert.deepEqual(overflow.wide, []);
  } finally {
    await context.close();
  }
});

test('taps on the triangle map to the pressed picture pixel', async () => {
  const { context, page, errors } = await openPage(browser, PHONE);
  try {
    for (const { pixel } of PRESSES) {
      await page.locator('#triangle').scrollIntoViewIfNeeded();
      await pressAndCheck(page, pixel, (p) => page.touchscreen.tap(p.x, p.y));
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the clay and sand fields take a typed texture by touch', async () => {
  const { context, page } = await openPage(browser, PHONE);
  try {
    for (const name of ['Clay (%)', 'Sand (%)']) {
      const box = await page.getByRole('textbox', { name, exact: true }).boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 360, `${name} field runs off the screen: ${JSON.stringify(box)}`);
      assert.ok(box.height >= TOUCH_TARGET, `${name} field is ${box.height} px high`);
    }
    await page.getByRole('textbox', { name: 'Clay (%)', exact: true }).tap();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('12');
    await page.getByRole('textbox', { name: 'Sand (%)', exact: true }).tap();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('65');
    const before = await resultCount(page);
    await page.getByRole('button', { name: 'Compute', exact: true }).tap();
    await waitForResults(page, before);
    const [native] = windowTexts([[12, 65]]);
    await expectNativeTexts(page, native);
  } finally {
    await context.close();
  }
});

test('the Table view: nothing scrolls sideways before and after a run with the plot; its controls fit a finger', async () => {
  const files = scratch();
  const { context, page } = await openTableView(browser, PHONE);
  try {
    let overflow = await sidewaysOverflow(page);
    assert.deepEqual(overflow.wide, [], 'at the start');
    await chooseTable(page, files.file('sites.csv', kClassesTable));
    await setControls(page, { 'table-plot': true, 'table-class-hypres': true });
    assert.equal(await runTable(page), 'done');
    overflow = await sidewaysOverflow(page);
    assert.ok(overflow.scrollWidth <= overflow.width, `after a run: ${JSON.stringify(overflow)}`);
    assert.deepEqual(overflow.wide, []);
    const small = await page.locator('#table-view select, #table-view button, #table-view .button-link, #table-view .checks label')
      .evaluateAll((all, least) => all.filter((e) => e.getClientRects().length && e.getBoundingClientRect().height < least)
        .map((e) => `${e.id || e.textContent.trim()}: ${e.getBoundingClientRect().height} px`), TOUCH_TARGET);
    assert.deepEqual(small, [], 'controls lower than a touch target');
  } finally {
    await context.close();
    files.remove();
  }
});
