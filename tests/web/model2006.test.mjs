// The 2006 model through calculate2006(): the same outputs, warnings and
// refusals as texwater-batch --model 2006 on the same one-row table.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { batch, csvField, loadModule, readCsv } from './web_kit.mjs';

const kInputs = [['clay', 'clay'], ['sand', 'sand'], ['organicMatter', 'om'],
  ['densityFactor', 'density_factor'], ['gravel', 'gravel'], ['ec', 'ec']];

// The page names its own control where the command line names an option.
const kPageWords = [['--fractions', 'the fractions check box'], ['--units ', 'the units choice set to ']];

// [inputs, options, what the row shows]; options: mode, fractions.
const kCases = [
  [{ clay: '20', sand: '40', organicMatter: '2.5' }, {}, 'loam, the defaults for the rest'],
  [{ clay: '20', sand: '40', organicMatter: '2.5', densityFactor: '1.1', gravel: '10', ec: '2' }, {},
    'every adjustment given'],
  [{ clay: '20', sand: '40', organicMatter: '2.5' }, { mode: 'shown' }, 'as shown'],
  [{ clay: ' 20 ', sand: '40.0', organicMatter: '2,5' }, {}, 'blanks, decimals, a decimal comma'],
  [{ clay: '70', sand: '10', organicMatter: '9' }, {}, 'two warnings: clay over 60 %, om over 8 %'],
  [{ clay: '90', sand: '5', organicMatter: '0', densityFactor: '1.3' }, {}, 'one warning, dense clay'],
  [{ clay: '60', sand: '5', organicMatter: '0' }, {}, 'clay at 60 %: no warning'],
  [{ clay: '0.2', sand: '0.4', organicMatter: '2' }, {}, 'looks like fractions: refused, naming the setting'],
  [{ clay: '0.2', sand: '0.4', organicMatter: '2' }, { fractions: true }, 'fractions read as such'],
  [{ clay: '20', sand: '40' }, {}, 'organic matter missing'],
  [{ clay: '20', sand: '40', organicMatter: 'NA' }, {}, 'organic matter "NA": missing'],
  [{ clay: '20', sand: '40', organicMatter: 'abc' }, {}, 'organic matter not a number'],
  [{ clay: '101', sand: '0', organicMatter: '2' }, {}, 'clay over 100'],
  [{ clay: '60', sand: '41', organicMatter: '2' }, {}, 'clay + sand over 100'],
  [{ clay: '20', sand: '40', organicMatter: '-1' }, {}, 'organic matter below its range'],
  [{ clay: '20', sand: '40', organicMatter: '2', densityFactor: '1.5' }, {}, 'density factor outside 0.9 to 1.3'],
  [{ clay: '20', sand: '40', organicMatter: '2', gravel: '-1' }, {}, 'gravel below 0'],
  [{ clay: '20', sand: '40', organicMatter: '2', ec: '25' }, {}, 'high salinity'],
  [{ clay: '0', sand: '95', organicMatter: '0' }, {}, 'non-physical: wilting point below 0'],
  [{ clay: '100', sand: '0', organicMatter: '8' }, {}, 'non-physical: field capacity not above wilting point'],
  [{ clay: '20', sand: '40', organicMatter: '30' }, {}, 'non-physical: saturation over 100 %'],
  [{ clay: '"20"', sand: '4,0', organicMatter: '2\n5' }, {}, 'quotes, comma and line end in the texts'],
];

// The batch's answer for the same one-row table, in calculate2006's form;
// null when the batch wrote no row.
function batchAnswer(inputs, options) {
  const header = kInputs.map(([, column]) => column).join(',');
  const row = kInputs.map(([key]) => csvField(inputs[key] ?? '')).join(',');
  const flags = ['--model', '2006'];
  if (options.mode === 'shown') flags.push('--as-shown');
  if (options.fractions) flags.push('--fractions');
  const run = batch(`${header}\n${row}\n`, flags);
  assert.ok(run.code === 0 || run.code === 2, `texwater-batch exit ${run.code}: ${run.err}`);
  const [names, values] = readCsv(run.out);
  if (!values) return null;
  const column = (name) => values[names.indexOf(name)];
  if (column('error')) {
    let error = column('error');
    for (const [flag, words] of kPageWords) error = error.replaceAll(flag, words);
    return { ok: false, error };
  }
  const outputs = names.slice(kInputs.length)
    .map((name, i) => ({ column: name, text: values[kInputs.length + i] }))
    .filter(({ column: name }) => name !== 'warning' && name !== 'error');
  return { ok: true, outputs, warnings: column('warning') };
}

test('calculate2006() answers as texwater-batch --model 2006', async () => {
  const m = await loadModule();
  for (const [inputs, options, why] of kCases) {
    const expected = batchAnswer(inputs, options);
    assert.notEqual(expected, null, `${why}: the batch wrote a row`);
    const asText = JSON.parse(m.calculate2006(JSON.stringify({ ...inputs, ...options })));
    assert.deepEqual(asText, expected, why);
    assert.deepEqual(JSON.parse(m.calculate2006({ ...inputs, ...options })), expected, `${why} (as an object)`);
  }
});

test('calculate2006() refuses what is no one-row table, as a value', async () => {
  const m = await loadModule();
  const empty = { clay: '', sand: ' ', organicMatter: '' };
  assert.equal(batchAnswer(empty, {}), null, 'the batch skips a row of empty fields');
  // [input, words of the error, why]
  const refusals = [
    [JSON.stringify(empty), 'nothing entered', 'every field empty'],
    ['{"clay":"20"', 'not a JSON object', 'unfinished JSON'],
    ['[1]', 'not a JSON object', 'not an object'],
    ['{"clay":20}', 'not a JSON object', 'a number, not a text'],
    ['{"clay":"20","colour":"red"}', 'unknown key', 'a key the page does not send'],
    ['{"clay":"20","mode":"rounded"}', 'unknown key or value', 'a mode that does not exist'],
    ['{"clay":true}', 'must be a text', 'a bool for a text'],
  ];
  for (const [input, words, why] of refusals) {
    const answer = JSON.parse(m.calculate2006(input));
    assert.equal(answer.ok, false, why);
    assert.ok(answer.error.includes(words), `${why}: "${answer.error}"`);
  }
});

test('calculate2006() reads JSON escapes as the characters they stand for', async () => {
  const m = await loadModule();
  // \u0030 is "0"; \ud83d\ude00 a surrogate pair (U+1F600), which the
  // message quotes back in UTF-8; \" a quote inside a text.
  const escaped = '{"clay":"2\\u0030","sand":"4\\u0030","organicMatter":"\\ud83d\\ude00\\""}';
  const plain = { clay: '20', sand: '40', organicMatter: '\u{1F600}"' };
  const answer = JSON.parse(m.calculate2006(escaped));
  assert.deepEqual(answer, JSON.parse(m.calculate2006(plain)));
  assert.deepEqual(answer, batchAnswer(plain, {}));
  assert.ok(answer.error.includes('\u{1F600}"'), answer.error);
});
