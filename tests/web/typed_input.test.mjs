// Clay and sand typed as text into calculate(): what is refused, with which
// field and words, and what an accepted text computes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadModule } from './web_kit.mjs';

// [clay, sand, expected, why]; expected is the used texture [clay, sand], or
// the errors as {field: words the message must hold}.
const kTyped = [
  ['20', '40', [20, 40], 'whole percents'],
  ['20.0', '40.00', [20, 40], 'whole percents written with decimals'],
  ['  20 ', '\t40', [20, 40], 'blanks around the numbers are ignored'],
  ['12.5', '40', [12, 40], 'half rounded to even, down'],
  ['13.5', '40', [14, 40], 'half rounded to even, up'],
  ['20,4', '40', [20, 40], 'decimal comma'],
  ['0', '100', [0, 100], 'all sand'],
  ['100', '0', [100, 0], 'all clay'],
  ['60', '40', [60, 40], 'clay + sand exactly 100'],
  ['abc', '40', { clay: 'not a number' }, 'letters'],
  ['20', '4o', { sand: 'not a number' }, 'a letter among digits'],
  ['', '40', { clay: 'Enter the clay' }, 'empty'],
  ['20', '   ', { sand: 'Enter the sand' }, 'blanks only'],
  ['-1', '40', { clay: 'below 0' }, 'negative'],
  ['20', '101', { sand: 'above 100' }, 'over 100'],
  ['1e999', '0', { clay: 'out of range' }, 'beyond any double'],
  ['-1', 'x', { clay: 'below 0', sand: 'not a number' }, 'both fields wrong: both said'],
  ['60', '41', { sand: 'over 100' }, 'clay + sand 101'],
  ['50.5', '49.6', { sand: 'over 100' }, 'the sum as typed counts, not as rounded'],
];

test('calculate() reads numbers as the texts JavaScript writes for them', async () => {
  const m = await loadModule();
  assert.equal(m.calculate(20, 40), m.calculate('20', '40'));
  assert.equal(m.calculate(12.5, 0.25), m.calculate('12.5', '0.25'));
});

test('calculate() takes typed percents and refuses bad ones per field', async () => {
  const m = await loadModule();
  for (const [clay, sand, expected, why] of kTyped) {
    const answer = JSON.parse(m.calculate(clay, sand));
    const label = `${JSON.stringify(clay)}, ${JSON.stringify(sand)}: ${why}`;
    if (Array.isArray(expected)) {
      assert.equal(answer.ok, true, `${label}: ${JSON.stringify(answer.errors)}`);
      const [c, s] = expected;
      assert.deepEqual(answer.texture, { clay: c, sand: s, silt: 100 - c - s }, label);
      const whole = JSON.parse(m.calculate(String(c), String(s)));
      assert.deepEqual({ ...answer, rounded: false }, whole, `${label}: results of the texture used`);
      assert.equal(answer.rounded, Number(clay.replace(',', '.')) !== c || Number(sand) !== s, label);
    } else {
      assert.equal(answer.ok, false, label);
      const fields = Object.fromEntries(answer.errors.map((e) => [e.field, e.message]));
      assert.deepEqual(Object.keys(fields).sort(), Object.keys(expected).sort(), label);
      for (const [field, words] of Object.entries(expected)) {
        assert.ok(fields[field].includes(words), `${label}: ${field} says "${fields[field]}"`);
      }
    }
  }
});
