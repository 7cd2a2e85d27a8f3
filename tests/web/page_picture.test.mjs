// web.page_picture: "Copy picture" puts a PNG of the results on the clipboard and
// "Save picture" downloads the same picture: the window's client area with
// the soil column drawn at the module's heights.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { computeTyped, launch, openPage, WAIT_LIMIT } from './page_browser.mjs';

const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const CLIENT = { width: 890, height: 600 };   // the window's client area, px
const COLUMN_X = 600;                         // a column of the soil column clear of captions and marks
const COLUMN_BOTTOM = 520;                    // one below the soil column's bottom row
const RGB = { navy: [0, 0, 128], blue: [0, 0, 255], skyBlue: [166, 202, 240], maroon: [128, 0, 0] };

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], PNG_SIGNATURE, 'not a PNG: its first 8 bytes');
  const view = Buffer.from(bytes);
  assert.equal(view.toString('latin1', 12, 16), 'IHDR');
  return { width: view.readUInt32BE(16), height: view.readUInt32BE(20) };
}

// The colours the picture must have down the soil column for the module's
// bar heights: wilting point (navy) from the bottom, field capacity (blue)
// above it, saturation (sky blue) above that, the column (maroon) above all.
function expectedColumnColours(column) {
  const top = (px) => COLUMN_BOTTOM - px;
  const wilting = top(column.wiltingPointPx), capacity = top(column.fieldCapacityPx), saturation = top(column.saturationPx);
  const expected = [[COLUMN_BOTTOM - 2, 'navy']];
  if (wilting - 1 > capacity) expected.push([wilting - 1, 'blue']);
  if (capacity - 1 > saturation) expected.push([capacity - 1, 'skyBlue']);
  expected.push([Math.min(saturation, capacity) - 2, 'maroon']);
  return expected;
}

// Pixels of a PNG given as bytes, decoded by the browser.
async function pixelsAt(page, bytes, points) {
  return page.evaluate(async ([data, pts]) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(data)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return pts.map(([x, y]) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)]);
  }, [[...bytes], points]);
}

async function checkPicture(page, bytes, texture, column) {
  assert.deepEqual(pngSize(bytes), CLIENT, `${texture}: picture size`);
  const expected = expectedColumnColours(column);
  const got = await pixelsAt(page, bytes, expected.map(([y]) => [COLUMN_X, y]));
  const wrong = expected.filter(([, name], i) => got[i].join() !== RGB[name].join())
    .map(([y, name], i) => `row ${y}: ${name} ${RGB[name]} expected, got ${got[expected.findIndex((e) => e[0] === y)]}`);
  assert.deepEqual(wrong, [], `${texture}: the soil column in the picture`);
}

for (const [clay, sand] of [[10, 70], [20, 40], [45, 15]]) {
  test(`copy and save after clay ${clay}, sand ${sand}`, async () => {
    const { context, page } = await openPage(browser, { viewport: { width: 1280, height: 900 }, acceptDownloads: true });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    try {
      await computeTyped(page, clay, sand);
      const column = await page.evaluate(async ([c, s]) => JSON.parse((await createTexwater()).calculate(String(c), String(s))).column, [clay, sand]);
      const texture = `clay ${clay}, sand ${sand}`;

      await page.getByRole('button', { name: 'Copy picture' }).click();
      await page.waitForFunction(() => /copied/.test(document.getElementById('picture-message').textContent), null, { timeout: WAIT_LIMIT });
      const copied = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        return [...new Uint8Array(await (await item.getType('image/png')).arrayBuffer())];
      });
      await checkPicture(page, Uint8Array.from(copied), `${texture}, copied`, column);

      const [download] = await Promise.all([page.waitForEvent('download', { timeout: WAIT_LIMIT }),
        page.getByRole('button', { name: 'Save picture' }).click()]);
      assert.match(download.suggestedFilename(), /\.png$/);
      await checkPicture(page, readFileSync(await download.path()), `${texture}, saved`, column);
    } finally {
      await context.close();
    }
  });
}
