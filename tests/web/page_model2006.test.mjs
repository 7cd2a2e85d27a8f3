// web.page_model2006: the 2006 model's section shows texwater-batch --model
// 2006's outputs, warnings and refusals for the same input texts, with its
// fractions check box as --fractions.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, WAIT_LIMIT } from './page_browser.mjs';
import { model2006Texts } from './page_reference.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Input texts as typed; the defaults of density factor, gravel and EC are
// the fields' own (1, 0, 0) unless a case types another.
const CASES = [
  { why: 'a loam at the defaults', clay: '20', sand: '40', organicMatter: '2.5' },
  { why: 'denser, with gravel and salt', clay: '25', sand: '30', organicMatter: '3', densityFactor: '1.2', gravel: '20', ec: '4' },
  { why: 'beyond the fitted clay: a warning', clay: '70', sand: '10', organicMatter: '2.5' },
  { why: 'organic matter missing: refused', clay: '20', sand: '40', organicMatter: '' },
  { why: 'density factor out of range: refused', clay: '20', sand: '40', organicMatter: '2.5', densityFactor: '2' },
  { why: 'fractions without the check box: refused, naming it', clay: '0.2', sand: '0.4', organicMatter: '2.5' },
  { why: 'fractions with the check box', clay: '0.2', sand: '0.4', organicMatter: '2.5', fractions: true },
];
// The batch's option for a setting, as the page names its control.
const inPageWords = (text) => text.replaceAll('--fractions', 'the fractions check box');
const FIELD_IDS = { clay: 'clay2006', sand: 'sand2006', organicMatter: 'om2006', densityFactor: 'density2006', gravel: 'gravel2006', ec: 'ec2006' };

test('outputs, warnings and refusals as the batch gives them', async () => {
  const { context, page } = await openPage(browser, { viewport: { width: 1280, height: 900 } });
  try {
    const defaults = {};
    for (const [key, id] of Object.entries(FIELD_IDS)) defaults[key] = await page.inputValue(`#${id}`);
    assert.deepEqual([defaults.densityFactor, defaults.gravel, defaults.ec], ['1', '0', '0'], 'the batch\'s defaults');
    const inputs = CASES.map((c) => ({ ...defaults, ...c }));
    const natives = inputs.map((input) => model2006Texts([input], input.fractions ? ['--fractions'] : [])[0]);
    for (const [i, input] of inputs.entries()) {
      for (const [key, id] of Object.entries(FIELD_IDS)) await page.fill(`#${id}`, input[key]);
      await page.setChecked('#fractions2006', Boolean(input.fractions));
      await page.getByRole('button', { name: 'Compute 2006' }).click();
      await page.waitForFunction((n) => Number(document.body.dataset.answers2006) === n, i + 1, { timeout: WAIT_LIMIT });
      const shown = await page.evaluate(() => ({
        refusal: document.getElementById('refusal2006').hidden ? '' : document.getElementById('refusal2006').textContent,
        warning: document.getElementById('warnings2006').hidden ? '' : document.getElementById('warnings2006').textContent,
        outputs: document.getElementById('outputs2006').hidden ? [] :
          [...document.querySelectorAll('#outputs2006-body tr')].map((tr) => [tr.cells[0].textContent, tr.cells[1].textContent]),
      }));
      const native = natives[i];
      const what = `${input.why} (${JSON.stringify(CASES[i])})`;
      if (native.error) {
        assert.ok(shown.refusal.includes(inPageWords(native.error)), `${what}: refusal: page "${shown.refusal}", native "${native.error}"`);
        assert.deepEqual(shown.outputs, [], `${what}: outputs shown for a refused input`);
      } else {
        assert.equal(shown.refusal, '', `${what}: refused: "${shown.refusal}"`);
        const differ = native.outputs.filter(([k, v], j) => !shown.outputs[j] || shown.outputs[j][0] !== k || shown.outputs[j][1] !== v)
          .map(([k, v]) => `${k}: page "${(shown.outputs.find((o) => o[0] === k) || [])[1]}", native "${v}"`);
        assert.deepEqual(differ, [], `${what}: outputs differ:\n${differ.join('\n')}`);
        assert.equal(shown.outputs.length, native.outputs.length, `${what}: number of outputs`);
        assert.equal(shown.warning === '' ? '' : shown.warning.replace(/^Warning: /, ''), native.warning, `${what}: warning`);
      }
    }
  } finally {
    await context.close();
  }
});
