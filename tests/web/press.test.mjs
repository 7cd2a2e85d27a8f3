// Presses on the triangle picture, and the pixel locate() gives for a
// texture, in the WebAssembly module.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dump, firstDifference, loadModule } from './web_kit.mjs';

// [x, y, clay, sand, silt] (null: outside), why each point matters.
const kPresses = [
  [184, 19, 100, 0, 0, 'apex: all clay'],
  [24, 296, 0, 100, 0, 'base, left end: all sand'],
  [344, 296, 0, 0, 100, 'base, right end: all silt'],
  [184, 200, 34, 33, 33, 'middle of the triangle'],
  [200, 100, 70, 10, 20, 'upper part, right of the axis'],
  [184, 297, null, null, null, 'one row below the base'],
  [23, 296, null, null, null, 'one column left of the base\'s end'],
  [-1, -1, null, null, null, 'outside the picture'],
];

test('press() gives the window\'s texture at its edge points, and the native text', async () => {
  const m = await loadModule();
  for (const [x, y, clay, sand, silt, why] of kPresses) {
    const text = m.press(x, y);
    const answer = JSON.parse(text);
    if (clay === null) {
      assert.deepEqual(answer, { inside: false }, `(${x}, ${y}), ${why}`);
    } else {
      assert.deepEqual(answer.texture, { clay, sand, silt }, `(${x}, ${y}), ${why}`);
      assert.deepEqual([answer.x, answer.y, answer.labels.clayTop], [x, y, y], `(${x}, ${y}), ${why}`);
      assert.equal(answer.labels.siltTop, Math.trunc((silt * 866) / 320) + 20, `(${x}, ${y}), ${why}`);
    }
    assert.equal(firstDifference(dump('press', x, y)[0], text), null, `(${x}, ${y}), ${why}`);
  }
});

test('press() at the pixel locate() gives returns that texture, for every texture', async (t) => {
  const m = await loadModule();
  const wrong = [], missing = [];
  for (let clay = 0; clay <= 100; ++clay) {
    for (let sand = 0; clay + sand <= 100; ++sand) {
      const found = JSON.parse(m.locate(clay, sand));
      if (!found.found) { missing.push(`${clay}/${sand}`); continue; }
      const t = JSON.parse(m.press(found.x, found.y)).texture;
      if (t?.clay !== clay || t?.sand !== sand) wrong.push(`${clay}/${sand} at (${found.x}, ${found.y}): ${JSON.stringify(t)}`);
    }
  }
  assert.deepEqual(wrong, []);
  // Textures no pixel of the picture gives: the page has no marker for them.
  t.diagnostic(`locate: ${missing.length} of 5151 textures have no pixel${missing.length ? ': ' + missing.join(' ') : ''}`);
  for (const [clay, sand] of [[-1, 0], [0, 101], [60, 41]]) {
    assert.deepEqual(JSON.parse(m.locate(clay, sand)), { found: false }, `${clay}/${sand} is no texture`);
  }
});
