// The Table view's engine under node: a table streamed through the module's
// runTable() in small chunks, its output compared byte for byte with
// texwater-batch on the same file and settings, the plot's SVG with
// --plot's, the first bad rows in the page's words, the header's columns
// for the column lists, and the messages that stop a run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { closeSync, mkdtempSync, openSync, rmSync, writeFileSync } from 'node:fs';
import * as fs from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { loadModule, nativeTableRun as nativeRun } from './web_kit.mjs';
import { assertSameBytes, k2006Table, kClassesTable, kFrenchTable, lines, utf16, wholePercentTable } from './table_fixtures.mjs';

const require = createRequire(import.meta.url);
const stream = require(process.env.TEXWATER_TABLE_STREAM ?? '../../web/table_stream.js');

// Chunk sizes the table is fed in: 7 bytes puts boundaries inside fields,
// line ends and multi-byte characters; 4096 is a worker's typical slice.
const kChunkSizes = [7, 4096];

// The command line's words for settings and the page's, for the messages
// that name one (the rest of every message is the engine's, the same).
const kPageWords = [
  ['--fractions', 'the fractions check box'],
  ['--encoding windows-1252', 'the encoding choice set to windows-1252'],
  ['--encoding', 'the encoding choice'],
];
const inPageWords = (text) => kPageWords.reduce((t, [batch, page]) => t.replaceAll(batch, page), text);

// The module's run on bytes, fed chunkSize bytes at a time: its answer with
// the output joined, and every progress call.
async function wasmRun(bytes, settings, chunkSize, encoding = '') {
  const m = await loadModule();
  const dir = mkdtempSync(join(tmpdir(), 'texwater-table-'));
  const path = join(dir, 'input.csv');
  writeFileSync(path, bytes);
  const fd = openSync(path, 'r');
  try {
    const progress = [];
    const answer = stream.runTable(m, stream.fdReader(fs, fd, chunkSize), { fileName: 'input.csv', ...settings },
      { encoding, onProgress: (rows) => progress.push(rows) });
    answer.output = Buffer.concat(answer.parts);
    answer.progress = progress;
    return answer;
  } finally {
    closeSync(fd);
    rmSync(dir, { recursive: true, force: true });
  }
}

// Each case: the input's bytes, texwater-batch's options, the page's
// settings and encoding choice for the same run.
const kCases = [
  { name: 'a whole-percent table, 25,000 rows', bytes: wholePercentTable(), options: [], settings: {},
    progress: [10000, 20000] },
  { name: 'a whole-percent table as shown', bytes: wholePercentTable(), options: ['--as-shown'],
    settings: { mode: 'shown' } },
  { name: 'semicolons and decimal commas, as shown, CRLF', bytes: Buffer.from(kFrenchTable, 'utf8'),
    options: ['--as-shown'], settings: { mode: 'shown' } },
  { name: 'semicolons and decimal commas, written with points, exact', bytes: Buffer.from(kFrenchTable, 'utf8'),
    options: ['--decimal', 'point', '--no-bom'], settings: { decimal: 'point', bom: false } },
  { name: 'UTF-16LE with its byte-order mark', bytes: utf16(kFrenchTable, true), options: [], settings: {} },
  { name: 'UTF-16BE with its byte-order mark', bytes: utf16(kFrenchTable, false), options: ['--as-shown'],
    settings: { mode: 'shown' } },
  { name: 'windows-1252', bytes: Buffer.from(kFrenchTable.replace('œ', 'oe'), 'latin1'),
    options: ['--encoding', 'windows-1252'], settings: {}, encoding: 'windows-1252' },
  { name: 'a UTF-8 byte-order mark, tab-separated, fractions', options: ['--fractions'],
    settings: { units: 'fraction' },
    bytes: Buffer.from('\ufeff' + lines('id\tclay\tsand\tsilt', 'a\t0.2\t0.4\t0.4', 'b\t0.105\t0.6\t0.295')) },
  { name: '2006 with organic matter, density, gravel and EC', options: ['--model', '2006'],
    settings: { model: '2006' },
    bytes: k2006Table },
  { name: '2006 as shown, organic carbon, g/kg', options: ['--model', '2006', '--as-shown', '--om-from-oc'],
    settings: { model: '2006', mode: 'shown', omFromOc: true },
    bytes: Buffer.from(lines('clay (g/kg),sand (g/kg),oc,gravel', '200,400,1.5,12', '355,200,2.5,0', '80,800,0.3,40')) },
  { name: 'classes at a 63 µm sand limit, with the KA5 plot', plot: true,
    options: ['--classes', 'usda,hypres,uk,ka5', '--sand-limit', '63', '--plot-system', 'ka5'],
    settings: { classes: 'usda,hypres,uk,ka5', sandLimit: '63', plot: true, plotSystem: 'ka5' },
    bytes: kClassesTable },
  { name: 'the USDA plot grouped by a column, titled', plot: true,
    options: ['--plot-group', 'site', '--plot-title', 'Fields of 2024'],
    settings: { plot: true, plotGroup: 'site', plotTitle: 'Fields of 2024' },
    bytes: Buffer.from(lines('clay,sand,site', '20,40,north', '5,85,south', '60,10,north', '33,33,east')) },
];

for (const c of kCases) {
  for (const chunkSize of kChunkSizes) {
    test(`${c.name}, fed ${chunkSize} bytes at a time: the output is texwater-batch's`, async () => {
      const native = nativeRun(c.bytes, c.options, c.plot);
      assert.notEqual(native.code, 1, `texwater-batch refused the case: ${native.err.join('\n')}`);
      const wasm = await wasmRun(c.bytes, c.settings, chunkSize, c.encoding);
      assert.equal(wasm.ok, true, `the module refused: ${wasm.error}`);
      assertSameBytes(native.out, wasm.output, 'the output');
      assert.equal(wasm.bad > 0, native.code === 2, `bad rows: ${wasm.bad}, texwater-batch's exit code ${native.code}`);
      assert.equal(wasm.rowErrors.length + wasm.moreRowErrors, wasm.bad);
      if (c.plot) assertSameBytes(native.svg, Buffer.from(wasm.plot, 'utf8'), 'the plot');
      else assert.equal(wasm.plot, null);
      if (c.progress) assert.deepEqual(wasm.progress, c.progress);
    });
  }
}

test('bad rows: the first 20 with their lines in the page\'s words, then a count; the output as the batch\'s', async () => {
  const rows = ['clay,sand'];
  for (let i = 0; i < 23; ++i) rows.push(i % 2 ? `${20 + i},x${i}` : `0.${(i % 4) + 1},0.${(i % 3) + 2}`);
  rows.push('20,40');
  const bytes = Buffer.from(lines(...rows));
  const native = nativeRun(bytes, []);
  assert.equal(native.code, 2);
  const wasm = await wasmRun(bytes, {}, 7);
  assert.equal(wasm.ok, true);
  // texwater-batch: input.csv:LINE: MESSAGE
  const nativeListed = native.err.map((l) => /^texwater-batch: input\.csv:(\d+): (.*)$/.exec(l)).filter(Boolean)
    .map((m) => ({ line: Number(m[1]), message: inPageWords(m[2]) }));
  assert.equal(nativeListed.length, 20);
  assert.deepEqual(wasm.rowErrors, nativeListed);
  assert.match(wasm.rowErrors[0].message, /the fractions check box/);
  assert.doesNotMatch(JSON.stringify(wasm.rowErrors), /--/);
  const more = native.err.map((l) => /^texwater-batch: (\d+) more rows had errors/.exec(l)).find(Boolean);
  assert.ok(more, native.err.join('\n'));
  assert.equal(wasm.moreRowErrors, Number(more[1]));
  assert.equal(wasm.bad, 20 + wasm.moreRowErrors);
  assert.equal(wasm.rows, 24);
  assertSameBytes(Buffer.from(inPageWords(native.out.toString('utf8'))), wasm.output, 'the output');
});

test('a header that names no known column: its columns for each quantity, closest first, then a run on the chosen ones', async () => {
  const m = await loadModule();
  const bytes = Buffer.from(lines('Probe;Tongehalt;Sandanteil;Schluff', 'A;20;40;40', 'B;35,5;30;34,5'));
  const dir = mkdtempSync(join(tmpdir(), 'texwater-table-'));
  const path = join(dir, 'input.csv');
  writeFileSync(path, bytes);
  const fd = openSync(path, 'r');
  try {
    const header = stream.headerColumns(m, stream.fdReader(fs, fd, 7), {});
    assert.equal(header.ok, true, header.error);
    assert.equal(header.separator, ';');
    assert.deepEqual(header.columns, ['Probe', 'Tongehalt', 'Sandanteil', 'Schluff']);
    const byQuantity = Object.fromEntries(header.quantities.map((q) => [q.quantity, q]));
    assert.deepEqual(Object.keys(byQuantity), ['clay', 'sand', 'silt']);
    assert.equal(byQuantity.clay.column, null);
    assert.equal(byQuantity.silt.column, 'Schluff');  // the German name is known
    assert.equal(byQuantity.sand.closest[0], 'Sandanteil');  // holds "sand"
    assert.deepEqual([...byQuantity.clay.closest].sort(), ['Probe', 'Sandanteil', 'Tongehalt']);
  } finally {
    closeSync(fd);
  }
  rmSync(dir, { recursive: true, force: true });

  const refused = await wasmRun(bytes, {}, 4096);
  const native = nativeRun(bytes, []);
  assert.equal(refused.ok, false);
  assert.equal(refused.line, 1);
  assert.equal(`texwater-batch: input.csv:1: ${refused.error}`,
    native.err[0].replaceAll(/--(clay|sand|silt) COLUMN/g, 'the $1 column choice set to COLUMN'));

  const chosen = await wasmRun(bytes, { 'column.clay': 'Tongehalt', 'column.sand': 'Sandanteil' }, 7);
  assert.equal(chosen.ok, true, chosen.error);
  assertSameBytes(nativeRun(bytes, ['--clay', 'Tongehalt', '--sand', 'Sandanteil']).out, chosen.output, 'the output');
});

// Inputs the run stops at: the module's message (line 0: none) against
// texwater-batch's "texwater-batch: input.csv[:LINE]: MESSAGE".
const kRefusals = [
  { name: 'a binary file', bytes: Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x14, 0, 6, 0, 8, 0, 0, 0, 0x21, 0, 0x0a]),
    says: /binary/ },
  { name: 'UTF-8 it is not', bytes: Buffer.from('clay,sand,Bemerkung\n20,40,gr\xfcn\n', 'latin1'), says: /encoding choice/ },
  { name: 'an empty file', bytes: Buffer.alloc(0), says: /empty/ },
];

for (const r of kRefusals) {
  test(`${r.name} gets a clear message`, async () => {
    const native = nativeRun(r.bytes, []);
    assert.equal(native.code, 1);
    const wasm = await wasmRun(r.bytes, {}, 7);
    assert.equal(wasm.ok, false);
    assert.match(wasm.error, r.says);
    assert.doesNotMatch(wasm.error, /--/);
    const where = wasm.line > 0 ? `input.csv:${wasm.line}` : 'input.csv';
    const nativeMessage = inPageWords(native.err[0].replace(`texwater-batch: ${where}: `, ''));
    assert.ok(wasm.error.startsWith(nativeMessage), `native "${native.err[0]}" / wasm line ${wasm.line} "${wasm.error}"`);
  });
}

test('settings the page cannot send are refused as values, naming the setting', async () => {
  const m = await loadModule();
  const empty = () => new Uint8Array(0);
  const refusals = [
    [{ model: '1999' }, /"model" takes "1986" or "2006"/],
    [{ classes: 'usda,fao' }, /"classes" takes/],
    [{ omFromOc: true }, /organic carbon box needs the 2006 model/],
    [{ 'column.om': 'OM' }, /om column choice needs the 2006 model/],
    [{ colour: 'red' }, /unknown setting "colour"/],
  ];
  for (const [settings, says] of refusals) {
    const answer = stream.runTable(m, empty, settings);
    assert.equal(answer.ok, false, JSON.stringify(settings));
    assert.match(answer.error, says);
  }
  const unknown = stream.runTable(m, empty, {}, { encoding: 'klingon' });
  assert.match(unknown.error, /unknown encoding "klingon"/);
});

test('a text not valid in its chosen encoding stops at the line where it fails', async () => {
  // Shift_JIS: 0x82 0xA0 is a character; 0x82 at the very end is cut.
  const bytes = Buffer.concat([Buffer.from('clay,sand,note\n20,40,'), Buffer.from([0x82, 0xa0]), Buffer.from('\n30,30,'),
    Buffer.from([0x82])]);
  const wasm = await wasmRun(bytes, {}, 4096, 'shift_jis');
  assert.equal(wasm.ok, false);
  assert.match(wasm.error, /^not valid shift_jis text; choose the table's encoding with the encoding choice$/);
  assert.equal(wasm.line, 3);
});
