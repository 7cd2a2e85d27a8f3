// The Table view's worker driver (web/page/table_worker.js) under node, in a
// scope of its own with the browser's parts it uses stood in for: a File
// read with FileReaderSync, postMessage. It runs a table through the real
// module and posts progress and one Blob of the output, texwater-batch's
// bytes; a Blob part the browser could not keep stops the run as a failure,
// never as results that cannot be read; a table the engine refuses comes
// back refused, with no output.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import vm from 'node:vm';
import { loadModule, nativeTableRun } from './web_kit.mjs';
import { assertSameBytes, wholePercentTable } from './table_fixtures.mjs';

const require = createRequire(import.meta.url);
const kSources = [require.resolve(process.env.TEXWATER_TABLE_STREAM ?? '../../web/table_stream.js'),
  new URL('../../web/page/table_worker.js', import.meta.url)].map((path) => readFileSync(path, 'utf8'));

// A File as FileReaderSync reads it: slices of bytes.
class FakeFile {
  constructor(bytes) { this.bytes = bytes; this.size = bytes.length; }
  slice(begin, end) { return new FakeFile(this.bytes.subarray(begin, end)); }
}

// The worker's scope. failingPart: the output part (1, 2, ...) whose
// read-back fails, as a browser without room for it fails it; 0: none.
function workerScope(failingPart = 0) {
  const posted = [];
  let partsRead = 0;
  class FileReaderSync {
    readAsArrayBuffer(blob) {
      if (blob instanceof FakeFile) return blob.bytes.buffer.slice(blob.bytes.byteOffset, blob.bytes.byteOffset + blob.size);
      if (++partsRead === failingPart) throw new DOMException('The requested file could not be read', 'NotReadableError');
      return new ArrayBuffer(blob.size);
    }
  }
  const scope = vm.createContext({ Blob, DOMException, FileReaderSync, TextDecoder, TextEncoder, texwaterStarting: loadModule(),
    postMessage: (message) => posted.push(message) });
  scope.self = scope;
  for (const source of kSources) vm.runInContext(source, scope);
  return { scope, posted };
}

// Posts one run to the worker and waits for its last message.
async function runInWorker(bytes, settings, failingPart = 0) {
  const { scope, posted } = workerScope(failingPart);
  scope.onmessage({ data: { file: new FakeFile(bytes), settings, encoding: '' } });
  while (!posted.some((m) => m.type !== 'progress')) await new Promise((resolve) => setTimeout(resolve, 10));
  return posted;
}

const kTable = wholePercentTable(25000);

test('a run posts progress by rows and bytes read, then one Blob of texwater-batch\'s output', async () => {
  const posted = await runInWorker(kTable, { fileName: 'input.csv' });
  const progress = posted.filter((m) => m.type === 'progress');
  assert.deepEqual(progress.map((m) => m.rows), [10000, 20000]);
  assert.ok(progress[0].bytes > 0 && progress[0].bytes < progress[1].bytes && progress[1].bytes <= kTable.length,
    JSON.stringify(progress));
  const [done] = posted.filter((m) => m.type !== 'progress');
  assert.equal(done.type, 'done');
  assert.equal(done.answer.ok, true);
  assert.equal(done.answer.parts, undefined, 'the chunks went into the Blob, not into the answer');
  assert.equal(done.output.type, 'text/csv');
  assertSameBytes(nativeTableRun(kTable, []).out, Buffer.from(await done.output.arrayBuffer()), 'the output');
});

// Parts are read back some parts after they are made, the last ones at the
// end: a failure in any of them fails the run.
const kPartCount = Math.ceil(nativeTableRun(kTable, []).out.length / (1 << 20));
for (const [why, part] of [['an early part', 3], ['the last part', kPartCount]]) {
  test(`${why} of the output the browser could not keep stops the run as a failure`, async () => {
    const posted = await runInWorker(kTable, {}, part);
    const last = posted.at(-1);
    assert.equal(last.type, 'failed');
    assert.equal(last.error, `the browser has no room left to keep the results (${part - 1} MiB kept so far, then ` +
      'NotReadableError): split the table, or use a window that is not private, where the browser keeps them on disk');
    assert.equal(posted.filter((m) => m.type === 'done').length, 0);
  });
}

test('a table the engine refuses comes back refused, with no output', async () => {
  const posted = await runInWorker(Buffer.from([0x50, 0x4b, 0x03, 0x04, 0x14, 0, 6, 0]), {});
  const [done] = posted;
  assert.equal(done.type, 'done');
  assert.equal(done.answer.ok, false);
  assert.match(done.answer.error, /binary/);
  assert.equal(done.output, null);
});
