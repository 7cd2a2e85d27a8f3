// web.page_no_network: the page opened from file:// requests nothing beyond its
// own file, data: and blob: URLs while it loads, computes, copies and saves,
// and while its worker computes a table;
// its two links open the window's addresses in a new tab, rel="noopener".
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { computeTyped, launch, openPage, resultCount, until, waitForResults, WAIT_LIMIT } from './page_browser.mjs';
import { chooseTable, downloadBytes, openTableView, runTable, scratch, setControls } from './page_table_kit.mjs';
import { kClassesTable } from './table_fixtures.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('loading and using the page makes no request', async () => {
  const { context, page, blocked, errors } = await openPage(browser, {
    viewport: { width: 1280, height: 900 }, acceptDownloads: true,
  });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  try {
    const box = await page.locator('#triangle-picture').boundingBox();
    const count = await resultCount(page);
    await page.mouse.click(box.x + box.width / 2, box.y + box.height * 0.6);
    await waitForResults(page, count);
    await computeTyped(page, 10, 70);
    await page.click('#copy-picture');
    await page.waitForFunction(() => document.getElementById('picture-message').textContent !== '', null, { timeout: WAIT_LIMIT });
    await Promise.all([page.waitForEvent('download', { timeout: WAIT_LIMIT }), page.click('#save-picture')]);
    await page.fill('#om2006', '2');
    await page.click('#compute2006');
    assert.deepEqual(blocked, [], 'requests the page made');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// The window's addresses: http:// and the web-address label's caption, and
// http://, the logo host (TEXWATER_LOGO_HOST) and /joomla/page.
test('the links open the window\'s addresses in a new tab', async () => {
  const { context, page, blocked } = await openPage(browser, { viewport: { width: 1280, height: 900 } });
  try {
    const caption = await page.locator('#address-link').textContent();
    const links = [
      { locator: page.getByRole('link', { name: caption }), address: `http://${caption}` },
      { locator: page.getByRole('link', { name: /logo/ }), address: `http://${process.env.TEXWATER_LOGO_HOST}/joomla/page` },
    ];
    for (const { locator, address } of links) {
      assert.equal(await locator.getAttribute('target'), '_blank');
      assert.match(await locator.getAttribute('rel'), /\bnoopener\b/);
      const [popup] = await Promise.all([context.waitForEvent('page', { timeout: WAIT_LIMIT }), locator.click()]);
      const opened = () => blocked.some((url) => url.replace(/\/$/, '') === address);
      await until(opened, `the new tab to ask for ${address} (asked: ${JSON.stringify(blocked)})`);
      assert.equal(await popup.evaluate(() => window.opener), null, 'the new tab can reach the page');
      await popup.close();
    }
  } finally {
    await context.close();
  }
});

test('a table computed in the worker, its plot drawn and downloaded, makes no request', async () => {
  const files = scratch();
  const { context, page, blocked, errors } = await openTableView(browser);
  try {
    await chooseTable(page, files.file('sites.csv', kClassesTable));
    await setControls(page, { 'table-plot': true });
    assert.equal(await runTable(page), 'done');
    for (const link of ['#table-download', '#table-download-svg', '#table-download-png']) await downloadBytes(page, link);
    assert.deepEqual(blocked, [], 'requests the page made');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    files.remove();
  }
});
