// What the web tests share: the WebAssembly module built for node, the
// native programs it is compared with (texwater_web_dump, texwater-batch),
// a CSV reader for their output, and a description of where two JSON
// answers differ. Paths come from CTest's environment.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (CTest sets it)`);
  return value;
}

let modulePromise;
// The module's instance, made once per test file.
export function loadModule() {
  if (!modulePromise) {
    const require = createRequire(import.meta.url);
    const create = require(required('TEXWATER_WEB_NODE_MODULE'));
    modulePromise = create();
  }
  return modulePromise;
}

// texwater_web_dump's output lines for args.
export function dump(...args) {
  const out = execFileSync(required('TEXWATER_WEB_DUMP'), args.map(String), {
    encoding: 'utf8', maxBuffer: 256 << 20 });
  return out.split('\n').filter((line) => line !== '');
}

// texwater-batch on the CSV text csv with options: its exit code, output
// and standard error. The input is a file in a scratch folder of its own.
export function batch(csv, options = []) {
  const dir = mkdtempSync(join(tmpdir(), 'texwater-web-'));
  try {
    const input = join(dir, 'input.csv');
    writeFileSync(input, csv);
    try {
      const out = execFileSync(required('TEXWATER_BATCH'), [...options, input], {
        encoding: 'utf8', maxBuffer: 256 << 20, stdio: ['ignore', 'pipe', 'pipe'] });
      return { code: 0, out, err: '' };
    } catch (e) {
      if (typeof e.status !== 'number') throw e;
      return { code: e.status, out: e.stdout, err: e.stderr };
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// texwater-batch on a table's bytes, in a scratch folder, the input named
// name (the plot's default title names it): exit code, output bytes,
// standard error lines and the plot's SVG when asked with --plot.
export function nativeTableRun(bytes, options, plot = false, name = 'input.csv') {
  const dir = mkdtempSync(join(tmpdir(), 'texwater-table-'));
  try {
    writeFileSync(join(dir, name), bytes);
    const args = [...options, ...(plot ? ['--plot', 'plot.svg'] : []), '-o', 'out.csv', name];
    let code = 0, err = '';
    try {
      execFileSync(required('TEXWATER_BATCH'), args, { cwd: dir, stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (e) {
      if (typeof e.status !== 'number') throw e;
      code = e.status;
      err = e.stderr.toString();
    }
    const read = (file) => { try { return readFileSync(join(dir, file)); } catch { return null; } };
    return { code, out: read('out.csv'), err: err.split('\n').filter((l) => l !== ''), svg: read('plot.svg') };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Records of comma-separated text (RFC 4180 quoting), each an array of fields.
export function readCsv(text) {
  const records = [];
  let record = [], field = '', quoted = false, any = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') { quoted = true; any = true; }
    else if (c === ',') { record.push(field); field = ''; any = true; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') ++i;
      record.push(field); records.push(record); record = []; field = ''; any = false;
    } else { field += c; any = true; }
  }
  if (any) { record.push(field); records.push(record); }
  return records;
}

// A field as CSV writes it: quoted when it holds a comma, quote or line end.
export function csvField(text) {
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// The first place two JSON texts differ, as "path: native <a> / wasm <b>",
// or null when they are the same text.
export function firstDifference(nativeText, wasmText) {
  if (nativeText === wasmText) return null;
  let a, b;
  try { a = JSON.parse(nativeText); b = JSON.parse(wasmText); }
  catch { return `texts differ: native ${nativeText} / wasm ${wasmText}`; }
  const walk = (x, y, path) => {
    if (typeof x !== 'object' || x === null || typeof y !== 'object' || y === null) {
      return Object.is(x, y) ? null : `${path}: native ${JSON.stringify(x)} / wasm ${JSON.stringify(y)}`;
    }
    const keys = new Set([...Object.keys(x), ...Object.keys(y)]);
    for (const k of keys) {
      const d = walk(x[k], y[k], path ? `${path}.${k}` : k);
      if (d) return d;
    }
    return null;
  };
  return walk(a, b, '') ?? `same values, texts differ: native ${nativeText} / wasm ${wasmText}`;
}
