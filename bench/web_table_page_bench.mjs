// The Table view in the page, in headless Debian chromium, run as a user
// runs it: the table chosen with the file input, model and numbers chosen,
// Compute pressed, the run waited for. Its rates against native
// texwater-batch on the same file, and the memory of the browser during a
// run on a table of a million rows. A report, never a pass or fail.
//
//   node bench/web_table_page_bench.mjs BUILD_DIR [ROWS] [BIG_ROWS]
//
// ROWS (default 100,000) rows for the rates, BIG_ROWS (default 1,000,000)
// for the memory; the table is bench/web_table_bench.mjs's, so that the
// figures compare with the engine's under node. The page is copied from
// BUILD_DIR/web/texwater.html to a folder of its own first (a rebuild
// while the benchmark runs does not touch the copy). CHROMIUM names another
// browser. The page requests nothing: whatever is not the page's file, a
// data: or a blob: URL is aborted and reported.
//
// A page run is timed inside the page (performance.now()): from the click
// reaching the page (a capture listener on window, ahead of the page's own)
// to document.body's data-table-runs changing (a MutationObserver, called
// right after the page's handler of the worker's last message). The first
// run in a fresh page also makes the worker and compiles the module in it;
// it is reported on its own, the rates are the best of three later runs.
// texwater-batch's time includes starting the process. Page and native
// runs alternate; wall time, best of three (load only ever slows a run).
//
// The page's output is hashed inside the page (SHA-256 of the Blob behind
// #table-download, kept as the page makes its URL: URL.createObjectURL is
// wrapped before the page's scripts run. Fetching the URL would not do: the
// page's Content-Security-Policy lets it fetch nothing, blob: URLs
// included.) It is compared with the native output's hash.
//
// Memory: every 100 ms during the big run, the resident size (VmRSS) and
// proportional size (Pss, /proc/PID/smaps_rollup) of every chromium process
// (the processes under this node process), the browser process's and the
// largest renderer's (the page and its dedicated worker share that one),
// and the JS heaps of the page and of the worker (Runtime.getHeapUsage over
// CDP; the worker answers while it runs, since the inspector's requests
// interrupt its JavaScript and WebAssembly). Then where the output's bytes
// are (chrome://blob-internals) and the output's hash against the native's.
import { chromium } from 'playwright-core';
import * as fs from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { kRunKinds, nativeRun as nativeIn, writeTable } from './table_bench_kit.mjs';

const buildDir = resolve(process.argv[2] ?? 'build');
const rows = Number(process.argv[3] ?? 100000);
const bigRows = Number(process.argv[4] ?? 1000000);
const kRuns = 3;
// Generous limits for a run: 2006 in WebAssembly takes about 15 s per
// 100,000 rows on a busy machine of 2 CPUs.
const kRunLimit = Math.max(300000, rows * 10);
const kBigRunLimit = Math.max(1800000, bigRows * 5);
const kSampleEvery = 100;  // ms between memory samples
const kStartRows = 10;     // the table for the worker's start
const kStartPages = 3;



// ---- the browser's processes, from /proc ----

function readOr(path, otherwise = '') {
  try { return fs.readFileSync(path, 'utf8'); } catch { return otherwise; }
}

// Every process under this one (chromium and its children), with its kind
// (browser, renderer, gpu-process, utility, zygote, ...), VmRSS and Pss in
// bytes. A process that ends while it is read is left out.
function chromiumProcesses() {
  const parent = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = readOr(`/proc/${name}/stat`);
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.length > 1) parent.set(Number(name), Number(fields[1]));
  }
  const mine = new Set([process.pid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, ppid] of parent) {
      if (!mine.has(pid) && mine.has(ppid)) { mine.add(pid); grew = true; }
    }
  }
  mine.delete(process.pid);
  const list = [];
  for (const pid of mine) {
    // A child process rewrites its command line as one string: its kind
    // is the --type= within.
    const cmdline = readOr(`/proc/${pid}/cmdline`).replace(/\0/g, ' ');
    if (!/chrom/.test(cmdline)) continue;
    const type = /--type=(\S+)/.exec(cmdline)?.[1] ?? 'browser';
    const rss = /VmRSS:\s+(\d+) kB/.exec(readOr(`/proc/${pid}/status`));
    const pss = /Pss:\s+(\d+) kB/.exec(readOr(`/proc/${pid}/smaps_rollup`));
    if (!rss) continue;
    list.push({ pid, type, rss: Number(rss[1]) * 1024, pss: pss ? Number(pss[1]) * 1024 : 0 });
  }
  return list;
}

function memorySample() {
  const list = chromiumProcesses();
  const sum = (key, of = list) => of.reduce((a, p) => a + p[key], 0);
  const renderers = list.filter((p) => p.type === 'renderer');
  const biggest = renderers.reduce((a, p) => (p.rss > (a?.rss ?? -1) ? p : a), null);
  return {
    processes: list.length, rss: sum('rss'), pss: sum('pss'),
    browser: sum('rss', list.filter((p) => p.type === 'browser')),
    renderer: biggest?.rss ?? 0, rendererPss: biggest?.pss ?? 0,
  };
}

// ---- the page ----

// Runs in the page before its own scripts: the press and the end of each
// run timed, the output Blobs reachable from their blob: URLs (the page
// revokes a run's URLs on the next run, and the map lets go of them then),
// and the main thread's animation frames counted during a run.
const INSTRUMENT = () => {
  const blobs = new Map();
  const create = URL.createObjectURL, revoke = URL.revokeObjectURL;
  URL.createObjectURL = function (object) {
    const url = create.call(URL, object);
    if (object instanceof Blob) blobs.set(url, object);
    return url;
  };
  URL.revokeObjectURL = function (url) {
    blobs.delete(url);
    return revoke.call(URL, url);
  };
  const bench = window.texwaterBench = { runs: [], pressed: null, frames: null, longTasks: [] };
  bench.hash = async (url) => {
    const blob = blobs.get(url);
    if (!blob) return { error: `no Blob behind ${url}` };
    const digest = await crypto.subtle.digest('SHA-256', await blob.arrayBuffer());
    return { size: blob.size, hash: [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('') };
  };
  addEventListener('click', (event) => {
    if (event.target?.id !== 'table-run') return;
    bench.pressed = performance.now();
    const frames = bench.frames = { count: 0, last: performance.now(), longest: 0 };
    const frame = (now) => {
      if (bench.frames !== frames) return;
      frames.longest = Math.max(frames.longest, now - frames.last);
      frames.last = now;
      frames.count++;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, true);
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) bench.longTasks.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: 'longtask' });
  } catch { /* no long-task timing in this browser */ }
  new MutationObserver(() => {
    const runs = Number(document.body.dataset.tableRuns || 0);
    if (runs === bench.runs.length) return;
    const ended = performance.now();
    const frames = bench.frames;
    bench.frames = null;
    bench.runs.push({
      pressed: bench.pressed, ended, state: document.body.dataset.tableState,
      frames: frames?.count ?? 0, longestFrame: frames?.longest ?? 0,
      longTasks: bench.longTasks.filter((t) => t.start >= bench.pressed).map((t) => t.duration),
    });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-table-runs'] });
};

async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

const notes = { blocked: [], errors: [] };

// A fresh context and page on the copy, in the Table view, the table chosen.
async function openTable(browser, pageFile, table) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const pageUrl = pathToFileURL(pageFile).href;
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url === pageUrl || url.startsWith('data:') || url.startsWith('blob:')) return route.continue();
    notes.blocked.push(url);
    return route.abort();
  });
  const page = await context.newPage();
  page.on('pageerror', (error) => notes.errors.push(`page error: ${error}`));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') notes.errors.push(`console ${message.type()}: ${message.text()}`);
  });
  page.on('worker', (worker) => worker.on('console', (message) => {
    if (message.type() === 'error') notes.errors.push(`worker console: ${message.text()}`);
  }));
  await page.addInitScript(INSTRUMENT);
  await page.goto(pageUrl + '#table');
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { timeout: 60000 });
  const reads = await headerReads(page);
  await page.setInputFiles('#table-file', table);
  await waitHeader(page, reads);
  return { context, page };
}

const headerReads = (page) => page.evaluate(() => Number(document.body.dataset.headerReads || 0));
const waitHeader = (page, before) => page.waitForFunction(
  (n) => Number(document.body.dataset.headerReads || 0) > n, before, { timeout: 60000 });

// Chooses the model and the numbers as a user would (a new model reads the
// header again), presses Compute and waits for the run's end. Returns its
// time in seconds, how it ended, the page's summary and the main thread's
// frames during the run; the output's hash when hash is set.
async function pageRun(page, { model = '1986', mode = 'exact' }, { limit = kRunLimit, hash = true, during = null } = {}) {
  if (await page.inputValue('#table-model') !== model) {
    const reads = await headerReads(page);
    await page.selectOption('#table-model', model);
    await waitHeader(page, reads);
  }
  await page.selectOption('#table-mode', mode);
  const before = await page.evaluate(() => window.texwaterBench.runs.length);
  await page.click('#table-run');
  const ended = page.waitForFunction((n) => window.texwaterBench.runs.length > n, before, { timeout: limit, polling: 100 });
  if (during) await during(ended);
  await ended;
  const run = await page.evaluate((n) => window.texwaterBench.runs[n], before);
  const result = {
    seconds: (run.ended - run.pressed) / 1000, state: run.state, frames: run.frames,
    longestFrame: run.longestFrame, longTasks: run.longTasks,
    summary: await page.evaluate(() => document.getElementById(
      document.body.dataset.tableState === 'done' ? 'table-summary' : 'table-message').textContent),
  };
  if (run.state === 'done' && hash) {
    Object.assign(result, await page.evaluate(() => window.texwaterBench.hash(document.getElementById('table-download').href)));
  }
  return result;
}

// ---- the report ----

function best(runs) { return runs.reduce((a, b) => (b.seconds < a.seconds ? b : a)); }
const rate = (count, run) => Math.round(count / run.seconds);
const mib = (bytes) => (bytes / (1 << 20)).toFixed(1);
const ms = (seconds) => (seconds * 1000).toFixed(0);
const loadAverage = () => readOr('/proc/loadavg').split(' ').slice(0, 3).join(' ');

const dir = fs.mkdtempSync(join(tmpdir(), 'texwater-table-page-bench-'));
let browser = null;
try {
  const pageFile = join(dir, 'texwater.html');
  fs.copyFileSync(join(buildDir, 'web', 'texwater.html'), pageFile);
  browser = await launch();
  console.log(`page ${join(buildDir, 'web', 'texwater.html')} (${fs.statSync(pageFile).size} bytes, copied), ` +
    `chromium ${browser.version()}, load average ${loadAverage()}`);

  // The worker's start: a table of a few rows, twice, in fresh pages.
  const small = join(dir, 'small.csv');
  writeTable(small, kStartRows);
  const starts = [];
  for (let i = 0; i < kStartPages; i++) {
    const { context, page } = await openTable(browser, pageFile, small);
    starts.push([await pageRun(page, {}), await pageRun(page, {})]);
    await context.close();
  }
  console.log(`\n${kStartRows}-row table in ${kStartPages} fresh pages, first run (worker made, module compiled in it) ` +
    `and second: ${starts.map(([a, b]) => `${ms(a.seconds)} and ${ms(b.seconds)} ms`).join('; ')}`);

  const input = join(dir, 'table.csv');
  writeTable(input, rows);
  const kinds = kRunKinds;
  const { context, page } = await openTable(browser, pageFile, input);
  const first = await pageRun(page, {});
  console.log(`\n${rows} rows (${mib(fs.statSync(input).size)} MiB), best of ${kRuns}, page and native alternating`);
  console.log('| run | native rows/s | page rows/s | ratio page/native | same output | output |');
  console.log('|---|---:|---:|---:|---|---:|');
  const lines = [];
  for (const [name, options, settings] of kinds) {
    const pageRuns = [], nativeRuns = [];
    for (let i = 0; i < kRuns; i++) {
      pageRuns.push(await pageRun(page, settings));
      nativeRuns.push(nativeIn(buildDir, dir, input, options));
    }
    const failed = pageRuns.filter((r) => r.state !== 'done');
    if (failed.length) lines.push(`${name}: ${failed.length} page runs ended ${failed[0].state}: ${failed[0].summary}`);
    const native = best(nativeRuns), inPage = best(pageRuns.filter((r) => r.state === 'done'));
    const same = [...pageRuns, first].filter((r) => r.hash && (name === '1986 exact' || r !== first));
    console.log(`| ${name} | ${rate(rows, native)} | ${rate(rows, inPage)} | ${(native.seconds / inPage.seconds).toFixed(2)} | ` +
      `${same.every((r) => r.hash === native.hash) ? 'yes' : 'NO'} (${same.length} runs) | ${mib(native.size)} MiB |`);
    if (name === '1986 exact') {
      lines.push(`first run in the fresh page (1986 exact, worker made and module compiled): ${ms(first.seconds)} ms ` +
        `(${rate(rows, first)} rows/s), best later run ${ms(inPage.seconds)} ms; ` +
        `output ${first.hash === native.hash ? 'the same' : 'NOT the same'}`);
    }
    const frames = pageRuns.map((r) => r.longestFrame);
    const longTasks = pageRuns.flatMap((r) => r.longTasks);
    lines.push(`${name}: the page's own summary "${inPage.summary}"; main thread during the runs: longest gap between ` +
      `frames ${Math.max(...frames).toFixed(0)} ms, ${longTasks.length} long tasks` +
      (longTasks.length ? ` (longest ${Math.max(...longTasks).toFixed(0)} ms)` : ''));
  }
  console.log(lines.join('\n'));
  await context.close();
  fs.rmSync(input);

  // Memory during a run of the big table, in a fresh page.
  const big = join(dir, 'big.csv');
  writeTable(big, bigRows);
  const bigTable = await openTable(browser, pageFile, big);
  const cdp = await bigTable.context.newCDPSession(bigTable.page);
  // The worker's target, attached as it is made; its messages go through
  // the page's session (Target.sendMessageToTarget).
  let workerSession = null, nextId = 1;
  const waiting = new Map();
  cdp.on('Target.attachedToTarget', (e) => { if (e.targetInfo.type === 'worker') workerSession = e.sessionId; });
  cdp.on('Target.receivedMessageFromTarget', (e) => {
    const message = JSON.parse(e.message);
    waiting.get(message.id)?.(message.result ?? null);
    waiting.delete(message.id);
  });
  await cdp.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: false, flatten: false });
  const askWorker = (method, params = {}) => {
    if (!workerSession) return Promise.resolve(null);
    const id = nextId++;
    const answer = new Promise((done) => waiting.set(id, done));
    // A worker the page ended (a failed or cancelled run) answers nothing.
    cdp.send('Target.sendMessageToTarget', { sessionId: workerSession, message: JSON.stringify({ id, method, params }) })
      .catch(() => { workerSession = null; waiting.get(id)?.(null); waiting.delete(id); });
    return Promise.race([answer, new Promise((done) => setTimeout(() => done(null), 2000))]);
  };
  const sample = async () => {
    const [state, pageHeap, workerHeap] = await Promise.all([
      bigTable.page.evaluate(() => {
        const label = document.getElementById('table-progress-label').textContent;
        return { rows: Number((/^([\d,]+) rows/.exec(label)?.[1] ?? '0').replace(/,/g, '')),
          read: Number(document.getElementById('table-progress').value) };
      }),
      cdp.send('Runtime.getHeapUsage'), askWorker('Runtime.getHeapUsage'),
    ]);
    return { ...state, ...memorySample(), pageHeap: pageHeap.usedSize, workerHeap: workerHeap?.usedSize ?? null,
      workerStores: workerHeap?.backingStorageSize ?? null, t: performance.now() };
  };
  const pause = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));
  const before = await sample();
  const samples = [];
  let over = false;
  const run = await pageRun(bigTable.page, {}, {
    limit: kBigRunLimit, hash: false,
    during: async (ended) => {
      ended.then(() => { over = true; }, () => { over = true; });
      while (!over) {
        samples.push(await sample());
        await pause(kSampleEvery);
      }
    },
  });
  const end = await sample();
  const wasmMemory = await askWorker('Runtime.evaluate', {
    expression: 'texwaterStarting.then((m) => m.HEAP8.buffer.byteLength)', awaitPromise: true, returnByValue: true });
  await pause(2000);
  const settled = await sample();
  const peak = (key) => Math.max(...samples.concat([end]).map((s) => s[key] ?? 0));
  const at = (fraction) => samples.find((s) => s.read >= fraction) ?? end;
  const show = (s) => `| ${s.label} | ${s.rows} | ${mib(s.rss)} | ${mib(s.pss)} | ${mib(s.browser)} | ${mib(s.renderer)} | ` +
    `${mib(s.pageHeap)} | ${s.workerHeap === null ? '' : mib(s.workerHeap)} | ${s.workerStores === null ? '' : mib(s.workerStores)} |`;
  console.log(`\n${bigRows} rows (${mib(fs.statSync(big).size)} MiB), 1986 exact in the page: ${run.state}, ` +
    `${ms(run.seconds)} ms, ${rate(bigRows, run)} rows/s, ${samples.length} samples; "${run.summary}"`);
  console.log('MiB; RSS and PSS summed over chromium\'s processes; the browser process; the largest renderer (page and worker); ' +
    'JS heaps used; the worker\'s array buffers (backing stores; its WebAssembly memory is apart, below)');
  console.log('| when | rows | RSS sum | PSS sum | browser | renderer | page heap | worker heap | worker buffers |');
  console.log('|---|---:|---:|---:|---:|---:|---:|---:|---:|');
  for (const row of [{ label: 'before', ...before }, { label: '10 % read', ...at(0.1) }, { label: '50 % read', ...at(0.5) },
    { label: '90 % read', ...at(0.9) }, { label: 'run ended', ...end }, { label: '2 s later', ...settled }]) console.log(show(row));
  console.log(`| peak | | ${mib(peak('rss'))} | ${mib(peak('pss'))} | ${mib(peak('browser'))} | ${mib(peak('renderer'))} | ` +
    `${mib(peak('pageHeap'))} | ${mib(peak('workerHeap'))} | ${mib(peak('workerStores'))} |`);
  console.log(`the worker's WebAssembly memory after the run: ${wasmMemory?.result?.value ? `${mib(wasmMemory.result.value)} MiB` : 'not known'}`);
  console.log(`main thread during the run: ${run.frames} frames, longest gap ${run.longestFrame.toFixed(0)} ms, ` +
    `${run.longTasks.length} long tasks${run.longTasks.length ? ` (longest ${Math.max(...run.longTasks).toFixed(0)} ms)` : ''}`);

  // Where the output's bytes are: the context's blob registry, as
  // chrome://blob-internals lists it (items held in memory are "data",
  // those spilled to disk "file").
  const internals = await bigTable.context.newPage();
  await internals.goto('chrome://blob-internals');
  const listing = await internals.evaluate(() => document.body.innerText);
  await internals.close();
  // Each blob's own line (its id) is followed by its items; the output is
  // the blob whose items add up to the most (its parts are listed too, as
  // blobs of their own that share the same bytes).
  const blobs = listing.split(/\n(?=[0-9a-f]{8}-[0-9a-f]{4}-)/).map((text) => {
    const items = {};
    for (const m of text.matchAll(/Type: (\w+)\s*\n\s*Length: ([\d,]+)/g)) {
      items[m[1]] = items[m[1]] ?? { count: 0, bytes: 0 };
      items[m[1]].count++;
      items[m[1]].bytes += Number(m[2].replace(/,/g, ''));
    }
    return { items, bytes: Object.values(items).reduce((a, i) => a + i.bytes, 0) };
  });
  const largest = blobs.reduce((a, b) => (b.bytes > a.bytes ? b : a), { bytes: 0, items: {} });
  console.log(`blob registry (chrome://blob-internals): ${blobs.length} blobs; the largest, ${mib(largest.bytes)} MiB, in ` +
    `${Object.entries(largest.items).map(([type, i]) => `${i.count} items of type ${type} (${mib(i.bytes)} MiB)`).join(', ')}` +
    ' (data: held in memory by the browser process; file: spilled to disk)');

  // Then the output checked against texwater-batch's (after the sampling:
  // the hash reads the whole output into the renderer).
  const output = await bigTable.page.evaluate(() => window.texwaterBench.hash(document.getElementById('table-download').href));
  const after = memorySample();
  const native = nativeIn(buildDir, dir, big, []);
  console.log(`output ${mib(output.size ?? 0)} MiB, ${output.hash === native.hash ? 'the same bytes as' : 'NOT the same as'} ` +
    `texwater-batch's (${rate(bigRows, native)} rows/s); reading it whole for the hash took the renderer to ${mib(after.renderer)} MiB`);
  await bigTable.context.close();

  console.log(`\nload average at the end ${loadAverage()}`);
  if (notes.blocked.length) console.log(`requests aborted: ${[...new Set(notes.blocked)].join(', ')}`);
  if (notes.errors.length) console.log(`the page said:\n  ${[...new Set(notes.errors)].join('\n  ')}`);
} finally {
  if (browser) await browser.close();
  fs.rmSync(dir, { recursive: true, force: true });
}
