// Tables the Table view's tests feed both the engine (under node and in the
// page) and texwater-batch, and the byte-for-byte comparison of their
// outputs.
import assert from 'node:assert/strict';

export function lines(...rows) { return rows.map((r) => r + '\n').join(''); }

// Every whole-percent texture, then again, to `rows` data rows: 1986's
// cache and, past 10,000 rows, the progress calls.
export function wholePercentTable(rows = 25000) {
  const out = ['sample,clay,sand'];
  for (let i = 0; out.length <= rows; ++i) {
    const clay = i % 101, sand = (i * 7) % (101 - clay);
    out.push(`s${i},${clay},${sand}`);
  }
  return Buffer.from(out.join('\n') + '\n');
}

// text in UTF-16 with its byte-order mark.
export function utf16(text, littleEndian) {
  const le = Buffer.from('\ufeff' + text, 'utf16le');
  return littleEndian ? le : Buffer.from(le).swap16();
}

// A spreadsheet's export in a decimal-comma locale: semicolons, CR LF,
// names with units, accented text and a quoted field holding the separator.
export const kFrenchTable = 'Échantillon;Argile (%);Sable (%);Remarque\r\n' +
  'Bœuf;20,5;40,25;prés salés\r\nÉté;12;70;"sable; fin"\r\nKöln;45,5;10;Ton über 45 %\r\n';

// The 2006 model's optional columns, some left empty, a blank row and a row
// without organic matter.
export const k2006Table = Buffer.from(lines('clay,sand,om,density_factor,gravel,ec', '20,40,2.5,1.1,10,2',
  '35.5,20,4,,25,', '8,80,0.5,0.95,,8', '70,10,1,1.2,5,1', ',,,,,', '30,30,,1,0,0'));

// Textures in several classes of every system, a repeated one, a bad row and
// a blank one, with a column to group the plot's dots by.
export const kClassesTable = Buffer.from(lines('clay,sand,site', '20,40,north', '20,40,north', '5.5,85,south',
  '60,10,north', '33,33,east', 'x,40,east', ',,west'));

// Where two outputs first differ: the line, and both lines.
function firstLineDifference(native, got) {
  const a = native.toString('utf8').split('\n'), b = got.toString('utf8').split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    if (a[i] !== b[i]) return `line ${i + 1}: native ${JSON.stringify(a[i])} / page ${JSON.stringify(b[i])}`;
  }
  return `same lines, bytes differ (native ${native.length} bytes, page ${got.length})`;
}

export function assertSameBytes(native, got, what) {
  assert.ok(native, `${what}: texwater-batch wrote none`);
  if (!native.equals(got)) assert.fail(`${what} differs from texwater-batch's: ${firstLineDifference(native, got)}`);
}
