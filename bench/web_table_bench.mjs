// The Table view's engine in the page's WebAssembly module under node
// (runTable through web/table_stream.js, the file read in 64 KiB chunks)
// against native texwater-batch on the same file, and the memory of a run
// on a table of a million rows. A report, never a pass or fail.
//
//   node bench/web_table_bench.mjs BUILD_DIR [ROWS] [BIG_ROWS]
//
// ROWS (default 100,000) rows for the rates, BIG_ROWS (default 1,000,000)
// for the memory. Each rate is the best of three runs, wall time (load only
// ever slows a run); texwater-batch's includes starting the process (a few
// milliseconds). Both outputs are hashed: the same bytes or a report of it.
import { createHash } from 'node:crypto';
import * as fs from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { kRunKinds, nativeRun as nativeIn, writeTable } from './table_bench_kit.mjs';

const buildDir = resolve(process.argv[2] ?? 'build');
const rows = Number(process.argv[3] ?? 100000);
const bigRows = Number(process.argv[4] ?? 1000000);
const kRuns = 3;
const kRead = 64 * 1024;

const require = createRequire(import.meta.url);
const stream = require(join(buildDir, 'web', 'table_stream.js'));


// A run of the module; every progress call samples the memory.
function wasmRun(m, input, settings, samples = null) {
  const fd = fs.openSync(input, 'r');
  const hash = createHash('sha256');
  const start = process.hrtime.bigint();
  const answer = stream.runTable(m, stream.fdReader(fs, fd, kRead), settings, {
    onChunk: (chunk) => hash.update(chunk),
    onProgress: (done) => samples?.push({ rows: done, rss: process.memoryUsage().rss, heap: m.HEAP8.buffer.byteLength }),
  });
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  fs.closeSync(fd);
  if (!answer.ok) throw new Error(answer.error);
  return { seconds, hash: hash.digest('hex') };
}

function best(runs) { return runs.reduce((a, b) => (b.seconds < a.seconds ? b : a)); }
const rate = (count, run) => Math.round(count / run.seconds);
const mib = (bytes) => (bytes / (1 << 20)).toFixed(1);

const dir = fs.mkdtempSync(join(tmpdir(), 'texwater-table-bench-'));
try {
  const m = await require(join(buildDir, 'web', 'texwater_web_node.js'))();
  const input = join(dir, 'table.csv');
  writeTable(input, rows);
  const kinds = kRunKinds;
  console.log(`${rows} rows, best of ${kRuns}`);
  console.log('| run | native rows/s | WebAssembly rows/s | ratio | same output |');
  console.log('|---|---:|---:|---:|---|');
  for (const [name, options, settings] of kinds) {
    const native = best(Array.from({ length: kRuns }, () => nativeIn(buildDir, dir, input, options)));
    const wasm = best(Array.from({ length: kRuns }, () => wasmRun(m, input, settings)));
    console.log(`| ${name} | ${rate(rows, native)} | ${rate(rows, wasm)} | ${(native.seconds / wasm.seconds).toFixed(2)} | ` +
      `${native.hash === wasm.hash ? 'yes' : 'NO'} |`);
  }
  fs.rmSync(input);

  const big = join(dir, 'big.csv');
  writeTable(big, bigRows);
  const samples = [];
  const before = process.memoryUsage().rss;
  const run = wasmRun(m, big, {}, samples);
  const peak = samples.reduce((a, s) => ({ rss: Math.max(a.rss, s.rss), heap: Math.max(a.heap, s.heap) }), { rss: 0, heap: 0 });
  const at = (n) => samples.find((s) => s.rows >= n) ?? samples[samples.length - 1];
  console.log(`\n${bigRows} rows (${mib(fs.statSync(big).size)} MiB), 1986 exact: ${rate(bigRows, run)} rows/s`);
  console.log(`node RSS before ${mib(before)} MiB; at ${at(bigRows / 10).rows} rows ${mib(at(bigRows / 10).rss)} MiB, ` +
    `peak ${mib(peak.rss)} MiB; wasm heap at ${at(bigRows / 10).rows} rows ${mib(at(bigRows / 10).heap)} MiB, ` +
    `peak ${mib(peak.heap)} MiB`);
} finally {
  fs.rmSync(dir, { recursive: true, force: true });
}
