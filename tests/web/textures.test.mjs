// Every whole-percent texture (5,151): the WebAssembly module's answer
// equals the native program's byte for byte, and its stored doubles and
// classes equal what texwater-batch computes, bit for bit.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { batch, dump, firstDifference, loadModule, readCsv } from './web_kit.mjs';

function* textures() {
  for (let clay = 0; clay <= 100; ++clay) {
    for (let sand = 0; clay + sand <= 100; ++sand) yield [clay, sand];
  }
}
const kTextureCount = 5151;

test('calculate() in WebAssembly is the native text for every texture', async () => {
  const m = await loadModule();
  const native = dump('textures');
  assert.equal(native.length, kTextureCount);
  const differences = [];
  let i = 0;
  for (const [clay, sand] of textures()) {
    const d = firstDifference(native[i++], m.calculate(String(clay), String(sand)));
    if (d) differences.push(`clay ${clay}, sand ${sand}: ${d}`);
  }
  assert.deepEqual(differences.slice(0, 20), [], `${differences.length} textures differ`);
});

// The batch's exact columns and the record's doubles they hold.
const kScalarColumns = [
  ['saturation', (s) => s.saturation],
  ['field_capacity', (s) => s.fieldCapacity],
  ['wilting_point', (s) => s.wiltingPoint],
  ['available_water', (s) => s.availableWater],
  ['ksat_cm_h', (s) => s.conductivity],
];
const kTensions = Array.from({ length: 15 }, (_, i) => 15 * (i + 1));
const kColumns = [
  ...kScalarColumns,
  ...kTensions.map((t, i) => [`water_${t}`, (s) => s.rows[i].water]),
  ...kTensions.map((t, i) => [`air_${t}`, (s) => s.rows[i].air]),
];

// The batch's class columns and the answer's class in each system.
const kClassColumns = [
  ['texture_class', (a) => a.usdaClass],
  ['texture_class', (a) => a.classes[0].class],
  ['class_hypres', (a) => a.classes[1].class],
  ['class_uk', (a) => a.classes[2].class],
  ['class_ka5', (a) => a.classes[3].class],
];

test('stored doubles and classes in WebAssembly are texwater-batch\'s, bit for bit', async () => {
  const m = await loadModule();
  const input = 'clay,sand\n' + [...textures()].map(([c, s]) => `${c},${s}\n`).join('');
  const run = batch(input, ['--classes', 'usda,hypres,uk,ka5']);
  assert.equal(run.code, 0, run.err);
  const [header, ...rows] = readCsv(run.out);
  assert.equal(rows.length, kTextureCount);
  const at = Object.fromEntries(header.map((name, i) => [name, i]));
  const differences = [];
  let r = 0;
  for (const [clay, sand] of textures()) {
    const row = rows[r++];
    const answer = JSON.parse(m.calculate(String(clay), String(sand)));
    for (const [column, of] of kColumns) {
      const text = row[at[column]];
      if (!Object.is(Number(text), of(answer.stored))) {
        differences.push(`clay ${clay}, sand ${sand}, ${column}: batch ${text} / wasm ${of(answer.stored)}`);
      }
    }
    for (const [column, of] of kClassColumns) {
      if (row[at[column]] !== of(answer)) {
        differences.push(`clay ${clay}, sand ${sand}, ${column}: batch ${row[at[column]]} / wasm ${of(answer)}`);
      }
    }
  }
  assert.deepEqual(differences.slice(0, 20), [], `${differences.length} values differ`);
});
