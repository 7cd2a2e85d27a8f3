// web.page_print: printed, the page puts its results on one A4 page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { computeTyped, launch, openPage } from './page_browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const [clay, sand] of [[20, 40], [100, 0]]) {
  test(`the results of clay ${clay}, sand ${sand} print on one page`, async () => {
    const { context, page } = await openPage(browser, { viewport: { width: 1280, height: 900 } });
    try {
      await computeTyped(page, clay, sand);
      await page.emulateMedia({ media: 'print' });
      const pdf = (await page.pdf({ format: 'A4', preferCSSPageSize: true })).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g) || [];
      assert.equal(pages.length, 1, `the printout has ${pages.length} pages`);
      const shown = await page.evaluate(() => ['results', 'tension', 'column'].map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return `${id}: ${box.width > 0 && box.height > 0 ? 'printed' : 'missing'}`;
      }));
      assert.deepEqual(shown, ['results: printed', 'tension: printed', 'column: printed']);
    } finally {
      await context.close();
    }
  });
}
