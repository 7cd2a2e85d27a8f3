// Presses on the triangle picture as a user makes them, at whatever scale
// the page shows it, checked against the native program's texts.
import assert from 'node:assert/strict';
import { resultCount, waitForResults } from './page_browser.mjs';
import { windowTexts } from './page_reference.mjs';
import { expectNativeTexts, moduleTextureAt, neighbourhood, pixelPosition, shownTexts } from './page_texts.mjs';

// Picture pixels to press, with why each matters. Every neighbour of each
// lies inside the triangle too, since a click on a picture scaled below 1:1
// can land on the next picture pixel.
export const PRESSES = [
  { pixel: [184, 200], why: 'middle of the triangle: clay loam' },
  { pixel: [200, 100], why: 'clay, drainage shown at 0 liters/h' },
  { pixel: [184, 25], why: 'near the apex: field capacity above saturation, no drainage' },
  { pixel: [40, 292], why: 'near the sand corner: fastest drainage' },
  { pixel: [330, 292], why: 'near the silt corner' },
];

// Presses picture pixel (x, y) with `press(position)` (a click or a tap),
// checks the page took that pixel or a neighbour, and that its texts are the
// native program's for the texture it shows.
export async function pressAndCheck(page, [x, y], press) {
  const before = await resultCount(page);
  const position = await pixelPosition(page, x, y);
  await press(position);
  await waitForResults(page, before);
  const shown = await shownTexts(page);
  const texture = { clay: Number(shown.results.clay), sand: Number(shown.results.sand) };
  let matched = null;
  for (const [nx, ny] of neighbourhood(x, y)) {
    const there = await moduleTextureAt(page, nx, ny);
    if (there && there.clay === texture.clay && there.sand === texture.sand) { matched = [nx, ny]; break; }
  }
  assert.ok(matched, `a press on picture pixel (${x}, ${y}) shown ${position.width.toFixed(1)} px wide ` +
    `gave clay ${texture.clay}, sand ${texture.sand}, which no pixel next to it gives`);
  const [native] = windowTexts([[texture.clay, texture.sand]]);
  await expectNativeTexts(page, native);
  return position;
}
