// web.page_table_cancel: a long table runs in the worker while the page
// stays usable, its progress counted; Cancel stops it at once, offers no
// results, and the next run computes as usual.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { computeTyped, launch, WAIT_LIMIT } from './page_browser.mjs';
import { chooseTable, downloadBytes, openTableView, runTable, scratch } from './page_table_kit.mjs';
import { assertSameBytes, kClassesTable, wholePercentTable } from './table_fixtures.mjs';
import { nativeTableRun } from './web_kit.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// A million rows: minutes of work under load, so the run is still going
// whenever the test acts on it.
const kLongRows = 1000000;

const tableState = (page) => page.evaluate(() => document.body.dataset.tableState);

test('a long run: the calculator answers meanwhile, Cancel stops it, the next run computes', async () => {
  const files = scratch();
  const { context, page, errors } = await openTableView(browser);
  try {
    await chooseTable(page, files.file('long.csv', wholePercentTable(kLongRows)));
    await page.getByRole('button', { name: 'Compute the table' }).click();
    await page.waitForFunction(() => /^[1-9][\d,]* rows computed/.test(document.getElementById('table-progress-label').textContent),
      null, { timeout: WAIT_LIMIT });
    const progress = await page.getByRole('progressbar').evaluate((p) => p.value);
    assert.ok(progress > 0 && progress < 1, `the progress bar at ${progress}`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'table-cancel', 'Compute gave the focus to Cancel');

    // The page does not wait for the worker.
    await page.getByRole('tab', { name: 'Calculator' }).click();
    await computeTyped(page, 20, 40);
    assert.equal(await page.locator('#result-usdaClass').textContent(), 'Loam');
    await page.getByRole('tab', { name: 'Table' }).click();
    assert.equal(await tableState(page), 'running');

    const runs = await page.evaluate(() => document.body.dataset.tableRuns);
    await page.getByRole('button', { name: 'Cancel' }).focus();
    await page.keyboard.press('Enter');
    assert.equal(await tableState(page), 'cancelled');
    assert.equal(await page.evaluate(() => document.body.dataset.tableRuns), String(Number(runs || 0) + 1));
    assert.match(await page.locator('#table-message').textContent(), /^Cancelled: no results were written\. [\d,]+ rows computed/);
    assert.equal(await page.locator('#table-results').isVisible(), false);
    assert.equal(await page.getByRole('progressbar').count(), 0, 'the progress bar is gone');
    assert.equal(await page.getByRole('button', { name: 'Cancel' }).isDisabled(), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'table-run', 'the focus went back to Compute');

    await chooseTable(page, files.file('sites.csv', kClassesTable));
    assert.equal(await runTable(page), 'done');
    const native = nativeTableRun(kClassesTable, [], false, 'sites.csv');
    assertSameBytes(native.out, (await downloadBytes(page, '#table-download')).bytes, 'the results after Cancel');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    files.remove();
  }
});
