// web.page_table_columns: what the Table view does with a header it cannot
// read by itself and with rows it refuses: the header's columns offered for
// each quantity, closest first, and a run on the chosen ones; the first bad
// rows listed with their lines in the page's words; a binary file and text
// in the wrong encoding named as such, with no results offered.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, WAIT_LIMIT } from './page_browser.mjs';
import { chooseTable, downloadBytes, openTableView, runTable, scratch, setControls } from './page_table_kit.mjs';
import { assertSameBytes, lines } from './table_fixtures.mjs';
import { nativeTableRun } from './web_kit.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function withTableView(body) {
  const files = scratch();
  const { context, page, errors } = await openTableView(browser);
  try {
    await body(page, files);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    files.remove();
  }
}

const optionTexts = (page, id) => page.locator(`#${id} option`).allTextContents();

test('a header that names no clay or sand column: its columns to pick from, then the run on the picked ones', async () => {
  await withTableView(async (page, files) => {
    const bytes = Buffer.from(lines('Probe;Tongehalt;Sandanteil;Schluff', 'A;20;40;40', 'B;35,5;30;34,5'));
    await chooseTable(page, files.file('boden.csv', bytes));
    assert.match(await page.locator('#table-header-message').textContent(), /names no clay or sand column: choose them/);
    const clay = await optionTexts(page, 'table-column-clay');
    assert.equal(clay[0], 'Choose the clay column');
    assert.deepEqual(clay.slice(1).sort(), ['Probe', 'Sandanteil', 'Tongehalt']);
    assert.equal((await optionTexts(page, 'table-column-sand'))[1], 'Sandanteil', 'the closest column first');
    assert.equal((await optionTexts(page, 'table-column-silt'))[0], 'Schluff (found by its name)');

    // Compute before choosing: the list is pointed out, nothing runs.
    await page.getByRole('button', { name: 'Compute the table' }).click();
    assert.match(await page.locator('#table-message').textContent(), /^Choose the clay column first/);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'table-column-clay');
    assert.equal(await page.evaluate(() => document.body.dataset.tableRuns), undefined);

    await page.getByLabel('Clay column').selectOption('Tongehalt');
    await page.getByLabel('Sand column').selectOption('Sandanteil');
    assert.equal(await runTable(page), 'done');
    const native = nativeTableRun(bytes, ['--clay', 'Tongehalt', '--sand', 'Sandanteil'], false, 'boden.csv');
    assertSameBytes(native.out, (await downloadBytes(page, '#table-download')).bytes, 'the results');
  });
});

test('the 2006 model lists its own quantities; organic carbon takes the place of organic matter', async () => {
  await withTableView(async (page, files) => {
    await chooseTable(page, files.file('oc.csv', Buffer.from(lines('clay,sand,Corg', '20,40,1.5'))));
    const quantities = () => page.locator('#table-columns select').evaluateAll((all) => all.map((s) => s.dataset.quantity));
    assert.deepEqual(await quantities(), ['clay', 'sand', 'silt']);
    await setControls(page, { 'table-model': '2006' });
    assert.deepEqual(await quantities(), ['clay', 'sand', 'silt', 'om', 'density_factor', 'gravel', 'ec', 'oc', 'bulk_density']);
    assert.equal(await page.getByLabel('Organic matter column').inputValue(), '', 'no column chosen for it yet');
    await setControls(page, { 'table-om-from-oc': true });
    assert.equal(await page.locator('label[for="table-column-om"]').textContent(), 'Organic matter column (optional)');
    await page.getByLabel('Organic carbon column').selectOption('Corg');
    assert.equal(await runTable(page), 'done');
    const native = nativeTableRun(Buffer.from(lines('clay,sand,Corg', '20,40,1.5')),
      ['--model', '2006', '--om-from-oc', '--oc', 'Corg'], false, 'oc.csv');
    assertSameBytes(native.out, (await downloadBytes(page, '#table-download')).bytes, 'the results');
  });
});

test('rows with errors: the first 20 with their lines in the page\'s words, then a count', async () => {
  await withTableView(async (page, files) => {
    const rows = ['clay,sand'];
    for (let i = 0; i < 23; ++i) rows.push(i % 2 ? `${20 + i},x${i}` : `0.${(i % 4) + 1},0.${(i % 3) + 2}`);
    rows.push('20,40');
    const bytes = Buffer.from(lines(...rows));
    await chooseTable(page, files.file('input.csv', bytes));
    assert.equal(await runTable(page), 'done');
    const native = nativeTableRun(bytes, []);
    assert.equal(native.code, 2);
    const listed = native.err.map((l) => /^texwater-batch: input\.csv:(\d+): (.*)$/.exec(l)).filter(Boolean)
      .map((m) => `Line ${m[1]}: ${m[2].replaceAll('--fractions', 'the fractions check box')}`);
    assert.deepEqual(await page.locator('#table-errors li').allTextContents(), listed);
    assert.equal(listed.length, 20);
    assert.match(await page.locator('#table-more-errors').textContent(), /^and 3 more rows with errors/);
    assert.match(await page.locator('#table-summary').textContent(), /^24 rows computed in [\d.]+ s; 23 rows have errors/);
  });
});

test('a binary file is named as one, and nothing can be computed from it', async () => {
  await withTableView(async (page, files) => {
    const zip = Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x14, 0, 6, 0, 8, 0, 0, 0, 0x21, 0, 0x0a, 0x0d, 0x0a]);
    await chooseTable(page, files.file('samples.xlsx', zip));
    assert.match(await page.locator('#table-header-message').textContent(),
      /^The table cannot be read: not text: this file looks binary \(a spreadsheet workbook, .*save the table as CSV/);
    assert.equal(await page.getByRole('button', { name: 'Compute the table' }).isDisabled(), true);
    assert.equal(await page.locator('#table-columns select').count(), 0);
  });
});

test('text that is not UTF-8 stops the run at its line: a message naming the encoding choice, no results', async () => {
  await withTableView(async (page, files) => {
    const bytes = Buffer.from('clay,sand,Bemerkung\n20,40,gut\n30,30,gr\xfcn\n', 'latin1');
    await chooseTable(page, files.file('latin.csv', bytes));
    assert.equal(await runTable(page), 'failed');
    const message = await page.locator('#table-message').textContent();
    assert.match(message, /^The table could not be computed: .*the encoding choice.*\(line 3\)\. No results were written\.$/);
    assert.equal(await page.locator('#table-download').isVisible(), false);
    // The same file read as windows-1252 computes.
    await setControls(page, { 'table-encoding': 'windows-1252' });
    assert.equal(await runTable(page), 'done');
    assert.equal(await page.locator('#table-message').isVisible(), false);
    await page.locator('#table-download').waitFor({ timeout: WAIT_LIMIT });
  });
});
