// web.page_typed: textures typed into the clay and sand fields give the native
// program's texts; bad input gets a message beside its field, no dialog,
// and changes nothing else.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, resultCount, waitForResults, WAIT_LIMIT } from './page_browser.mjs';
import { windowTexts } from './page_reference.mjs';
import { expectNativeTexts } from './page_texts.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const VIEWPORT = { viewport: { width: 1280, height: 900 } };

async function typeTexture(page, clay, sand) {
  await page.getByRole('textbox', { name: 'Clay (%)', exact: true }).fill(clay);
  await page.getByRole('textbox', { name: 'Sand (%)', exact: true }).fill(sand);
  await page.getByRole('button', { name: 'Compute', exact: true }).click();
}

// The corners, a texture on a class boundary, and textures on either side
// of the drainage readouts' appearing.
const GOOD = [[20, 40], [100, 0], [0, 100], [0, 0], [40, 20], [55, 45], [35, 65]];

test('typed textures show the native texts', async () => {
  const { context, page, errors } = await openPage(browser, VIEWPORT);
  try {
    const natives = windowTexts(GOOD);
    for (const [i, [clay, sand]] of GOOD.entries()) {
      const before = await resultCount(page);
      await typeTexture(page, String(clay), String(sand));
      await waitForResults(page, before);
      await expectNativeTexts(page, natives[i]);
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Bad input and the field whose message must say so.
const BAD = [
  { clay: 'abc', sand: '40', field: 'clay', why: 'letters' },
  { clay: '20', sand: '', field: 'sand', why: 'empty' },
  { clay: '-1', sand: '40', field: 'clay', why: 'below 0' },
  { clay: '20', sand: '101', field: 'sand', why: 'above 100' },
  { clay: '60', sand: '50', field: null, why: 'clay + sand over 100' },
];

test('bad input: a message beside the field, nothing else changes', async () => {
  const { context, page } = await openPage(browser, VIEWPORT);
  const dialogs = [];
  page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss(); });
  try {
    const before = await resultCount(page);
    await typeTexture(page, '20', '40');
    await waitForResults(page, before);
    const shown = () => page.evaluate(() => ['results-panel', 'profile-panel', 'column-panel', 'triangle']
      .map((id) => document.getElementById(id).innerHTML).join('\n'));
    const resultsBefore = await shown();
    for (const bad of BAD) {
      await typeTexture(page, bad.clay, bad.sand);
      await page.waitForFunction(() => document.querySelector('[aria-invalid="true"]'), null, { timeout: WAIT_LIMIT });
      const messages = await page.evaluate(() => ['clay', 'sand'].map((f) => {
        const input = document.getElementById(f);
        const described = document.getElementById(input.getAttribute('aria-describedby'));
        return { field: f, invalid: input.getAttribute('aria-invalid') === 'true', message: described.textContent };
      }));
      const flagged = messages.filter((m) => m.invalid && m.message.trim() !== '');
      assert.ok(flagged.length > 0, `${bad.why}: no field flagged with a message: ${JSON.stringify(messages)}`);
      if (bad.field) {
        assert.ok(flagged.some((m) => m.field === bad.field), `${bad.why}: ${bad.field} not flagged: ${JSON.stringify(messages)}`);
      }
      assert.equal(await shown(), resultsBefore, `${bad.why}: the results changed`);
    }
    assert.deepEqual(dialogs, [], 'the page opened a dialog');
    // A good texture afterwards clears the messages.
    const again = await resultCount(page);
    await typeTexture(page, '30', '30');
    await waitForResults(page, again);
    assert.equal(await page.locator('[aria-invalid="true"]').count(), 0, 'messages stayed after good input');
  } finally {
    await context.close();
  }
});
