// The model's rate in the page's WebAssembly module under node against the
// native model on the same textures (every whole-percent texture, the same
// loop: web/answers.h ModelChecksum), and the module's size. A report, never
// a pass or fail.
//
//   node bench/web_bench.mjs BUILD_DIR [ROUNDS]
//
// Each side runs ROUNDS passes over the 5,151 textures (default 20) three
// times; the best of the three is given, as load only ever slows a run.
import { execFileSync } from 'node:child_process';
import { statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const buildDir = resolve(process.argv[2] ?? 'build');
const rounds = Number(process.argv[3] ?? 20);
const kTextures = 5151;
const kRuns = 3;

const nodeModule = join(buildDir, 'web', 'texwater_web_node.js');
const pageModule = join(buildDir, 'web', 'texwater_web.js');
const dumpProgram = join(buildDir, 'web', 'texwater_web_dump');

function nativeRun() {
  return JSON.parse(execFileSync(dumpProgram, ['rate', String(rounds)], { encoding: 'utf8' }));
}

function wasmRun(m) {
  const start = process.hrtime.bigint();
  const checksum = m.modelRate(rounds);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  return { checksum, seconds, texturesPerSecond: (kTextures * rounds) / seconds };
}

function best(runs) {
  return runs.reduce((a, b) => (b.seconds < a.seconds ? b : a));
}

const created = process.hrtime.bigint();
const m = await createRequire(import.meta.url)(nodeModule)();
const createMs = Number(process.hrtime.bigint() - created) / 1e6;
const firstPressStart = process.hrtime.bigint();
m.press(184, 200);
const firstPressMs = Number(process.hrtime.bigint() - firstPressStart) / 1e6;
m.modelRate(1);  // compiled and warmed before timing

// Milliseconds per call of answer, the mean of calls calls.
function perCall(answer, calls) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < calls; ++i) answer(i);
  return Number(process.hrtime.bigint() - start) / 1e6 / calls;
}
const pressMs = perCall((i) => m.press(100 + (i % 150), 200), 500);
const calculate2006Ms = perCall(() => m.calculate2006('{"clay":"20","sand":"40","organicMatter":"2.5"}'), 200);
const native = best(Array.from({ length: kRuns }, nativeRun));
const wasm = best(Array.from({ length: kRuns }, () => wasmRun(m)));
if (native.checksum !== wasm.checksum) {
  console.error(`checksums differ: native ${native.checksum}, wasm ${wasm.checksum}`);
  process.exitCode = 1;
}
const perTexture = (r) => ((r.seconds / (kTextures * rounds)) * 1e6).toFixed(2);
console.log(`model, every texture x ${rounds}, best of ${kRuns}:`);
console.log(`  native      ${Math.round(native.texturesPerSecond)} textures/s (${perTexture(native)} us each)`);
console.log(`  WebAssembly ${Math.round(wasm.texturesPerSecond)} textures/s (${perTexture(wasm)} us each)`);
console.log(`  ratio       ${(wasm.texturesPerSecond / native.texturesPerSecond).toFixed(3)} of native (goal >= 0.5)`);
console.log(`module made (createTexwater) ${createMs.toFixed(1)} ms; first press ${firstPressMs.toFixed(2)} ms`);
console.log(`press() with its JSON ${pressMs.toFixed(3)} ms; calculate2006() ${calculate2006Ms.toFixed(3)} ms`);
console.log(`module size: ${statSync(pageModule).size} bytes (page's), ${statSync(nodeModule).size} bytes (node's)`);
