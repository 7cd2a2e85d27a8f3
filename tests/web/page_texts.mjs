// What the page shows, read back from its tables and drawings, and the
// comparison with the native program's texts that names every difference:
// the texture, the quantity and both texts.
import assert from 'node:assert/strict';
import { WAIT_LIMIT } from './page_browser.mjs';

export async function shownTexts(page) {
  return page.evaluate(() => {
    const results = {};
    for (const cell of document.querySelectorAll('#results-body td')) {
      results[cell.id.replace(/^result-/, '')] = cell.textContent;
    }
    const rows = (id) => [...document.querySelectorAll(`#${id} tr`)].map((tr) => [...tr.cells].map((c) => c.textContent));
    return {
      results,
      classes: rows('classes-body').map((r) => r[1]),
      tension: rows('tension-body'),
      arrowShown: document.querySelectorAll('#column image').length === 1,
      announced: document.getElementById('announcer').textContent,
    };
  });
}

// Differences between the page's texts and the native ones, one line each.
export function differences(shown, native) {
  const lines = [];
  for (const [key, want] of Object.entries(native.results)) {
    const got = shown.results[key];
    // The window hides its drainage readouts; the page says there are none.
    if (want === null ? !/^none/.test(got) : got !== want) {
      lines.push(`${native.texture}: ${key}: page "${got}", native "${want ?? '(hidden)'}"`);
    }
  }
  native.classes.forEach((want, i) => {
    if (shown.classes[i] !== want) lines.push(`${native.texture}: class ${i}: page "${shown.classes[i]}", native "${want}"`);
  });
  native.tension.forEach((want, i) => {
    const got = shown.tension[i] || [];
    if (got.join('|') !== want.join('|')) {
      lines.push(`${native.texture}: tension row ${want[0]} kPa: page "${got.join(' ')}", native "${want.join(' ')}"`);
    }
  });
  const drains = native.results.drainageRate !== null;
  if (shown.arrowShown !== drains) {
    lines.push(`${native.texture}: drainage arrow: page ${shown.arrowShown ? 'shown' : 'hidden'}, native ${drains ? 'shown' : 'hidden'}`);
  }
  if (!shown.announced.includes(native.results.usdaClass)) {
    lines.push(`${native.texture}: live region "${shown.announced}" does not name the class "${native.results.usdaClass}"`);
  }
  return lines;
}

export async function expectNativeTexts(page, native) {
  const lines = differences(await shownTexts(page), native);
  assert.deepEqual(lines, [], `the page differs from the native program:\n${lines.join('\n')}`);
}

// The module's own answer for a press at picture pixel (x, y): a second
// instance of the page's module, so that the press the page made can be
// told from its neighbours.
export async function moduleTextureAt(page, x, y) {
  return page.evaluate(async ([px, py]) => {
    window.referenceModule = window.referenceModule || await createTexwater();
    const answer = JSON.parse(window.referenceModule.press(px, py));
    return answer.inside ? answer.texture : null;
  }, [x, y]);
}

// The picture pixels around (x, y), the pixel itself first.
export function neighbourhood(x, y) {
  const pixels = [[x, y]];
  for (let dy = -1; dy <= 1; dy++) {
    for (let dx = -1; dx <= 1; dx++) if (dx || dy) pixels.push([x + dx, y + dy]);
  }
  return pixels;
}

// The page position (CSS pixels) of the middle of picture pixel (x, y).
export async function pixelPosition(page, x, y) {
  const box = await page.locator('#triangle-picture').boundingBox();
  return { x: box.x + (x + 0.5) * box.width / 378, y: box.y + (y + 0.5) * box.height / 335, width: box.width };
}

// Waits for the results table to show a texture whose caption has changed
// from `before`.
export async function waitForTexture(page, before) {
  await page.waitForFunction((text) => document.getElementById('results-texture').textContent !== text,
    before, { timeout: WAIT_LIMIT });
}

export async function textureCaption(page) {
  return page.locator('#results-texture').textContent();
}
