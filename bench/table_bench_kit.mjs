// What the Table view's benchmarks share: their table and native
// texwater-batch on it.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import * as fs from 'node:fs';
import { join } from 'node:path';

// The four runs the benchmarks time: a name, texwater-batch's options and
// the page's settings for the same run.
export const kRunKinds = [
  ['1986 exact', [], {}],
  ['1986 as shown', ['--as-shown'], { mode: 'shown' }],
  ['2006 exact', ['--model', '2006'], { model: '2006' }],
  ['2006 as shown', ['--model', '2006', '--as-shown'], { model: '2006', mode: 'shown' }],
];

// A field table of count rows: measured textures with one decimal, and for
// 2006 organic matter, a density factor, gravel and EC.
export function writeTable(path, count) {
  const fd = fs.openSync(path, 'w');
  fs.writeSync(fd, 'sample,clay,sand,om,density_factor,gravel,ec\n');
  let block = '';
  for (let i = 0; i < count; ++i) {
    const clay = 5 + ((i * 37) % 550) / 10, sand = 5 + ((i * 53) % Math.round((90 - clay) * 10)) / 10;
    block += `p${i},${clay.toFixed(1)},${sand.toFixed(1)},${(0.5 + (i % 40) / 10).toFixed(1)},` +
      `${(0.95 + (i % 30) / 100).toFixed(2)},${i % 25},${(i % 16) / 2}\n`;
    if (block.length > 1 << 20) { fs.writeSync(fd, block); block = ''; }
  }
  fs.writeSync(fd, block);
  fs.closeSync(fd);
}

// BUILD_DIR's texwater-batch on input with options, its output written in
// dir: wall time (starting the process included), the output's SHA-256 and
// size. Exit code 2 (some rows bad, written all the same) counts as done.
export function nativeRun(buildDir, dir, input, options) {
  const out = join(dir, `texwater-table-bench-${process.pid}.csv`);
  const start = process.hrtime.bigint();
  try {
    execFileSync(join(buildDir, 'batch', 'texwater-batch'), [...options, '-o', out, input],
      { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (e) {
    if (e.status !== 2) throw e;
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const { hash, size } = fileHash(out);
  fs.rmSync(out);
  return { seconds, hash, size };
}

// SHA-256 and size of a file read in 16 MiB pieces (outputs can pass the
// 2 GiB a Buffer holds).
function fileHash(path) {
  const hash = createHash('sha256'), piece = Buffer.alloc(16 << 20), fd = fs.openSync(path, 'r');
  let size = 0;
  for (let got; (got = fs.readSync(fd, piece, 0, piece.length, null)) > 0; size += got) hash.update(piece.subarray(0, got));
  fs.closeSync(fd);
  return { hash: hash.digest('hex'), size };
}
