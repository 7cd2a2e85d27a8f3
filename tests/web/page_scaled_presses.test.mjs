// web.page_scaled_presses: clicks on the triangle shown smaller than its 378 x 335
// pixels map through the scale to the picture pixel the window would get.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './page_browser.mjs';
import { PRESSES, pressAndCheck } from './page_presses.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Two scales below 1:1 (the page never scales the picture up).
for (const viewport of [{ width: 1280, height: 900 }, { width: 400, height: 900 }]) {
  test(`clicks at ${viewport.width} x ${viewport.height}`, async () => {
    const { context, page, errors } = await openPage(browser, { viewport });
    try {
      for (const { pixel } of PRESSES) {
        const position = await pressAndCheck(page, pixel, (p) => page.mouse.click(p.x, p.y));
        assert.ok(position.width < 378, `the picture is shown ${position.width} px wide, not scaled down`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('a click outside the triangle changes nothing', async () => {
  const { context, page } = await openPage(browser, { viewport: { width: 1280, height: 900 } });
  try {
    await pressAndCheck(page, PRESSES[0].pixel, (p) => page.mouse.click(p.x, p.y));
    const panels = () => page.evaluate(() => ['results-panel', 'profile-panel', 'column-panel', 'triangle']
      .map((id) => document.getElementById(id).innerHTML).join('\n'));
    const shownBefore = await panels();
    const box = await page.locator('#triangle-picture').boundingBox();
    await page.mouse.click(box.x + 3, box.y + 3);  // the picture's top-left corner, outside
    await page.mouse.click(box.x + box.width - 3, box.y + box.height / 2);  // right of the triangle
    // The page answers a press synchronously within its event handler, so
    // once the clicks have been handled, a change would be there.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    assert.equal(await panels(), shownBefore, 'a press outside the triangle changed what the page shows');
  } finally {
    await context.close();
  }
});
