// web.page_table_runs: tables chosen in the page's Table view (or dropped on
// the page), computed with its controls, and the downloaded results compared
// byte for byte with texwater-batch's on the same file with the same
// options; the plot's SVG download with --plot's, its PNG drawn by the
// browser at twice the size; results withdrawn when a setting changes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, WAIT_LIMIT } from './page_browser.mjs';
import { chooseTable, downloadBytes, openTableView, runTable, scratch, setControls } from './page_table_kit.mjs';
import { assertSameBytes, k2006Table, kClassesTable, kFrenchTable, utf16, wholePercentTable } from './table_fixtures.mjs';
import { nativeTableRun } from './web_kit.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Each case: the file, the page's controls (element id → value) and
// texwater-batch's options for the same run.
const kCases = [
  { name: 'a whole-percent table (every texture, 6,000 rows), exact', file: 'samples.csv',
    bytes: wholePercentTable(6000), controls: {}, options: [] },
  { name: 'semicolons and decimal commas, as shown', file: 'échantillons.csv', bytes: Buffer.from(kFrenchTable, 'utf8'),
    controls: { 'table-mode': 'shown' }, options: ['--as-shown'] },
  { name: 'UTF-16LE with its byte-order mark, found by itself', file: 'unicode.txt', bytes: utf16(kFrenchTable, true),
    controls: {}, options: [] },
  { name: 'windows-1252 chosen from the encoding list, written with decimal points', file: 'export.csv',
    bytes: Buffer.from(kFrenchTable.replace('œ', 'oe'), 'latin1'),
    controls: { 'table-encoding': 'windows-1252', 'table-decimal': 'point' },
    options: ['--encoding', 'windows-1252', '--decimal', 'point'] },
  { name: '2006 with organic matter, density, gravel and EC', file: 'lab2006.csv', bytes: k2006Table,
    controls: { 'table-model': '2006' }, options: ['--model', '2006'] },
  { name: '2006 as shown, fractions, no byte-order mark', file: 'fractions.csv',
    bytes: Buffer.from('\ufeffclay,sand,om\n0.2,0.4,2\n0.355,0.2,4.5\n'),
    controls: { 'table-model': '2006', 'table-mode': 'shown', 'table-fractions': true, 'table-bom': 'no' },
    options: ['--model', '2006', '--as-shown', '--fractions', '--no-bom'] },
  { name: 'every class system at a 63 µm sand limit, with the KA5 plot grouped by site', file: 'sites.csv',
    bytes: kClassesTable, plot: true,
    controls: { 'table-class-hypres': true, 'table-class-uk': true, 'table-class-ka5': true, 'table-sand-limit': '63',
      'table-plot': true, 'table-plot-system': 'ka5', 'table-plot-group': 'site' },
    options: ['--classes', 'usda,hypres,uk,ka5', '--sand-limit', '63', '--plot-system', 'ka5', '--plot-group', 'site'] },
  { name: 'the USDA plot with its own title', file: 'sites.csv', bytes: kClassesTable, plot: true,
    controls: { 'table-plot': true, 'table-plot-title': 'Fields of 2024' }, options: ['--plot-title', 'Fields of 2024'] },
];

// Width and height of a PNG, from its IHDR chunk.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG signature');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

function svgSize(svg) {
  const m = /<svg[^>]* width="(\d+)" height="(\d+)"/.exec(svg.toString('utf8'));
  return [Number(m[1]), Number(m[2])];
}

for (const c of kCases) {
  test(`${c.name}: the downloaded results are texwater-batch's`, async () => {
    const files = scratch();
    const { context, page, errors, blocked } = await openTableView(browser);
    try {
      const native = nativeTableRun(c.bytes, c.options, c.plot, c.file);
      assert.notEqual(native.code, 1, `texwater-batch refused the case: ${native.err.join('\n')}`);
      await chooseTable(page, files.file(c.file, c.bytes));
      await setControls(page, c.controls);
      assert.equal(await runTable(page), 'done', await page.locator('#table-message').textContent());
      const results = await downloadBytes(page, '#table-download');
      assertSameBytes(native.out, results.bytes, 'the results');
      assert.equal(results.name, c.file.replace(/\.[^.]*$/, '') + '-texwater.csv');
      assert.equal(await page.locator('#table-plot-figure').isVisible(), Boolean(c.plot));
      if (c.plot) {
        const svg = await downloadBytes(page, '#table-download-svg');
        assertSameBytes(native.svg, svg.bytes, 'the plot');
        const png = await downloadBytes(page, '#table-download-png');
        assert.deepEqual(pngSize(png.bytes), svgSize(native.svg).map((n) => 2 * n), 'the PNG: the plot at twice its size');
        assert.match(await page.locator('#table-plot-image').getAttribute('alt'), /samples plotted/);
      }
      assert.deepEqual(errors, []);
      assert.deepEqual(blocked, []);
    } finally {
      await context.close();
      files.remove();
    }
  });
}

test('results computed with other settings are withdrawn when a setting changes', async () => {
  const files = scratch();
  const { context, page, errors } = await openTableView(browser);
  try {
    await chooseTable(page, files.file('sites.csv', kClassesTable));
    assert.equal(await runTable(page), 'done');
    await setControls(page, { 'table-mode': 'shown' });
    assert.equal(await page.locator('#table-results').isVisible(), false, 'the exact results still offered');
    assert.match(await page.locator('#table-message').textContent(), /^The settings changed: Compute the table again/);
    assert.equal(await runTable(page), 'done');
    const native = nativeTableRun(kClassesTable, ['--as-shown'], false, 'sites.csv');
    assertSameBytes(native.out, (await downloadBytes(page, '#table-download')).bytes, 'the results');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    files.remove();
  }
});

test('a table dropped on the calculator opens the Table view with it', async () => {
  const { context, page, errors } = await openPage(browser, { viewport: { width: 1280, height: 900 }, acceptDownloads: true });
  try {
    const reads = await page.evaluate(() => Number(document.body.dataset.headerReads || 0));
    // A drag from the file manager: a DataTransfer holding the file.
    const dropped = await page.evaluateHandle((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'dropped.csv', { type: 'text/csv' }));
      return transfer;
    }, kClassesTable.toString('utf8'));
    await page.dispatchEvent('#triangle', 'dragover', { dataTransfer: dropped });
    await page.dispatchEvent('#triangle', 'drop', { dataTransfer: dropped });
    await page.waitForFunction((n) => Number(document.body.dataset.headerReads || 0) > n, reads, { timeout: WAIT_LIMIT });
    assert.equal(await page.getByRole('tab', { name: 'Table' }).getAttribute('aria-selected'), 'true');
    assert.match(await page.locator('#table-file-name').textContent(), /^dropped\.csv \(\d+ bytes\)$/);
    assert.equal(await runTable(page), 'done');
    const native = nativeTableRun(kClassesTable, [], false, 'dropped.csv');
    assertSameBytes(native.out, (await downloadBytes(page, '#table-download')).bytes, 'the results');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
