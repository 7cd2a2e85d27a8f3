// texwater's Table view: a CSV table of samples computed by the table
// engine, as texwater-batch computes it, in a worker so that the page never
// freezes. The file is chosen or dropped; its header's columns are read here
// with the module's headerColumns() and offered for each quantity, closest
// first; the settings are texwater-batch's options as controls (web/README.md,
// runTable). The run's output comes back as one Blob, byte for byte the
// batch's; the first bad rows are listed; the triangle plot is the SVG
// --plot writes, shown as a picture and offered as SVG and PNG.
//
// Also the page's two views, Calculator and Table, as tabs.
/* global texwaterStarting, TexwaterTableStream */
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const announcer = $('announcer');

  // ---- the two views ----

  const TABS = [$('tab-calculator'), $('tab-table')];

  function showView(tab, focus) {
    TABS.forEach((t) => {
      const chosen = t === tab;
      t.setAttribute('aria-selected', String(chosen));
      t.tabIndex = chosen ? 0 : -1;
      $(t.getAttribute('aria-controls')).hidden = !chosen;
    });
    if (focus) tab.focus();
    const hash = tab === TABS[1] ? '#table' : '';
    if (location.hash !== hash) history.replaceState(null, '', hash || location.pathname + location.search);
  }

  // Arrow keys, Home and End move between the tabs (the tabs pattern).
  function onTabKey(event) {
    const at = TABS.indexOf(event.currentTarget);
    const next = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: TABS.length - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    showView(TABS[(next + TABS.length) % TABS.length], true);
  }

  TABS.forEach((tab) => {
    tab.addEventListener('click', () => showView(tab, false));
    tab.addEventListener('keydown', onTabKey);
  });
  if (location.hash === '#table') showView(TABS[1], false);

  // ---- the chosen file and its header ----

  // Bytes read for the header's columns: the header line lies within.
  const kHeaderBytes = 64 * 1024;
  // What a quantity's column list is called.
  const QUANTITY_NAMES = {
    clay: 'Clay', sand: 'Sand', silt: 'Silt', om: 'Organic matter', density_factor: 'Density factor',
    gravel: 'Gravel', ec: 'Salinity (EC)', oc: 'Organic carbon', bulk_density: 'Bulk density',
  };

  const state = {
    file: null,
    header: null,       // headerColumns()'s answer for the file and its settings
    headerReads: 0,     // a newer read makes an older one's answer stale
    worker: null,
    running: false,
    urls: [],           // blob: URLs of the last results, revoked on the next run
    plotImage: null,
  };

  function sizeText(bytes) {
    if (bytes < 1024) return bytes + ' bytes';
    if (bytes < 1024 * 1024) return (bytes / 1024).toFixed(1) + ' KiB';
    return (bytes / 1024 / 1024).toFixed(1) + ' MiB';
  }

  function chooseFile(file) {
    if (state.running) cancel();
    state.file = file;
    $('table-file-name').textContent = file.name + ' (' + sizeText(file.size) + ')';
    clearResults();
    readHeader();
  }

  // The settings the header's reading depends on.
  function headerSettings() {
    const settings = { model: $('table-model').value, separator: $('table-separator').value };
    if (settings.model === '2006') settings.omFromOc = $('table-om-from-oc').checked;
    return settings;
  }

  function bytesReader(bytes) {
    let at = 0;
    return (n) => {
      const chunk = bytes.subarray(at, at + n);
      at += chunk.length;
      return chunk;
    };
  }

  async function readHeader() {
    const read = ++state.headerReads;
    const file = state.file;
    if (!file) return;
    let answer;
    try {
      const [module, buffer] = await Promise.all([texwaterStarting, file.slice(0, kHeaderBytes).arrayBuffer()]);
      if (read !== state.headerReads) return;
      answer = TexwaterTableStream.headerColumns(module, bytesReader(new Uint8Array(buffer)), headerSettings(),
        $('table-encoding').value);
    } catch (error) {
      // A file moved or removed since it was chosen, or a model that never loaded.
      if (read !== state.headerReads) return;
      answer = { ok: false, error: 'the file is no longer there or cannot be opened (' + (error.message || error) + ')', line: 0 };
    }
    showColumns(answer);
    document.body.dataset.headerReads = String(Number(document.body.dataset.headerReads || 0) + 1);
  }

  function option(value, text) {
    const o = document.createElement('option');
    o.value = value;
    o.textContent = text;
    return o;
  }

  // A column list for one quantity: the header's own match (or a prompt,
  // or "None"), then the other columns closest first. A choice made before
  // is kept while the list still has it.
  function columnField(quantity, previous) {
    const name = QUANTITY_NAMES[quantity.quantity] || quantity.quantity;
    const field = document.createElement('div');
    field.className = 'field';
    const label = document.createElement('label');
    const select = document.createElement('select');
    select.id = 'table-column-' + quantity.quantity;
    select.dataset.quantity = quantity.quantity;
    select.dataset.required = String(quantity.required && !quantity.column);
    label.htmlFor = select.id;
    label.textContent = name + ' column' + (quantity.required ? '' : ' (optional)');
    if (quantity.column) select.appendChild(option('', quantity.column + ' (found by its name)'));
    else select.appendChild(option('', quantity.required ? 'Choose the ' + name.toLowerCase() + ' column' : 'None'));
    quantity.closest.forEach((column) => select.appendChild(option(column, column)));
    if (previous && [...select.options].some((o) => o.value === previous)) select.value = previous;
    field.append(label, select);
    return field;
  }

  function showColumns(answer) {
    const box = $('table-columns'), message = $('table-header-message');
    const previous = {};
    box.querySelectorAll('select').forEach((s) => { previous[s.dataset.quantity] = s.value; });
    box.textContent = '';
    state.header = answer.ok ? answer : null;
    const group = $('table-plot-group'), groupChoice = group.value;
    group.replaceChildren(option('', 'Their class'));
    if (!answer.ok) {
      message.textContent = 'The table cannot be read: ' + answer.error + (answer.line > 0 ? ' (line ' + answer.line + ')' : '');
      message.hidden = false;
      $('table-columns-help').textContent = 'Choose a table file: its header\'s columns are listed here for each quantity.';
      announcer.textContent = message.textContent;
      updateRunButton();
      return;
    }
    answer.quantities.forEach((q) => box.appendChild(columnField(q, previous[q.quantity])));
    answer.columns.forEach((c) => group.appendChild(option(c, c)));
    if ([...group.options].some((o) => o.value === groupChoice)) group.value = groupChoice;
    const unnamed = answer.quantities.filter((q) => q.required && !q.column).map((q) => QUANTITY_NAMES[q.quantity].toLowerCase());
    $('table-columns-help').textContent = 'The header\'s ' + answer.columns.length + ' columns, for each quantity the closest first.';
    message.hidden = unnamed.length === 0;
    message.textContent = unnamed.length ?
      'The header names no ' + unnamed.join(' or ') + ' column: choose ' + (unnamed.length > 1 ? 'them' : 'it') +
      ' under Columns.' : '';
    if (unnamed.length) announcer.textContent = message.textContent;
    updateRunButton();
  }

  // ---- the settings, as runTable() takes them ----

  function tableSettings() {
    const value = (id) => $(id).value;
    const settings = {
      fileName: state.file.name,
      model: value('table-model'),
      mode: value('table-mode'),
      classes: ['usda'].concat(['hypres', 'uk', 'ka5'].filter((s) => $('table-class-' + s).checked)).join(','),
      sandLimit: value('table-sand-limit'),
      units: $('table-fractions').checked ? 'fraction' : value('table-units'),
      normalize: $('table-normalize').checked,
      decimal: value('table-decimal'),
      separator: value('table-separator'),
      bom: { '': null, yes: true, no: false }[value('table-bom')],
      plot: $('table-plot').checked,
      plotSystem: value('table-plot-system'),
      plotGroup: value('table-plot-group'),
    };
    if (settings.model === '2006') settings.omFromOc = $('table-om-from-oc').checked;
    if (value('table-plot-title').trim()) settings.plotTitle = value('table-plot-title');
    $('table-columns').querySelectorAll('select').forEach((s) => {
      if (s.value) settings['column.' + s.dataset.quantity] = s.value;
    });
    return settings;
  }

  // The first required column the header does not name and no list chose.
  function unchosenColumn() {
    return [...$('table-columns').querySelectorAll('select')].find((s) => s.dataset.required === 'true' && !s.value);
  }

  function updateRunButton() {
    $('table-run').disabled = state.running || !state.file || !state.header;
  }

  // ---- the run ----

  function workerSource() {
    return [$('texwater-module').textContent, $('table-stream').textContent, $('table-worker').textContent]
      .join('\n;\n');
  }

  let workerUrl = null;
  function worker() {
    if (!state.worker) {
      if (!workerUrl) workerUrl = URL.createObjectURL(new Blob([workerSource()], { type: 'text/javascript' }));
      state.worker = new Worker(workerUrl);
    }
    return state.worker;
  }

  function setRunning(running) {
    state.running = running;
    $('table-cancel').disabled = !running;
    $('table-progress').hidden = !running;
    $('table-progress-label').hidden = !running;
    document.body.dataset.tableState = running ? 'running' : document.body.dataset.tableState;
    updateRunButton();
  }

  function clearResults() {
    state.urls.forEach((url) => URL.revokeObjectURL(url));
    state.urls = [];
    $('table-results').hidden = true;
    $('table-message').hidden = true;
  }

  function run() {
    if (state.running || !state.file || !state.header || pointedToUnchosenColumn()) return;
    clearResults();
    let w;
    try {
      w = worker();
    } catch (error) {
      showMessage('This browser cannot compute the table in the background: ' + error.message);
      return;
    }
    const job = { file: state.file, settings: tableSettings(), started: performance.now(), announced: performance.now() };
    const hadFocus = document.activeElement === $('table-run');
    setRunning(true);
    if (hadFocus) $('table-cancel').focus();
    showProgress(0, 0, job.file.size);
    announcer.textContent = 'Computing the table ' + job.file.name + '.';
    w.onmessage = (event) => onWorkerMessage(job, event.data);
    w.onerror = onWorkerError;
    w.postMessage({ file: job.file, settings: job.settings, encoding: $('table-encoding').value });
  }

  // Compute with a required column neither named nor chosen: its list is
  // pointed out instead.
  function pointedToUnchosenColumn() {
    const missing = unchosenColumn();
    if (!missing) return false;
    showMessage('Choose the ' + QUANTITY_NAMES[missing.dataset.quantity].toLowerCase() + ' column first, under Columns.');
    missing.focus();
    return true;
  }

  function onWorkerMessage(job, message) {
    if (message.type === 'progress') {
      showProgress(message.rows, message.bytes, job.file.size);
      // A screen reader hears the count now and then, not every update.
      if (performance.now() - job.announced > 5000) {
        announcer.textContent = $('table-progress-label').textContent;
        job.announced = performance.now();
      }
    } else if (message.type === 'done' && message.answer.ok) {
      finish('done');
      showResults(job.file, message.answer, message.output, performance.now() - job.started);
    } else if (message.type === 'done') {
      finish('failed');
      showMessage('The table could not be computed: ' + message.answer.error +
        (message.answer.line > 0 ? ' (line ' + message.answer.line + ')' : '') + '. No results were written.');
    } else {
      stopWorker();  // its module may be unusable now: the next run starts afresh
      finish('failed');
      showMessage('The table could not be computed: ' + message.error + '.');
    }
  }

  function onWorkerError(event) {
    event.preventDefault();
    stopWorker();
    finish('failed');
    showMessage('The table could not be computed: ' + (event.message || 'the worker stopped') + '.');
  }

  function stopWorker() {
    if (state.worker) state.worker.terminate();
    state.worker = null;
  }

  function cancel() {
    if (!state.running) return;
    stopWorker();
    finish('cancelled');
    showMessage('Cancelled: no results were written. ' + $('table-progress-label').textContent);
  }

  // The run is over: the buttons back, focus where the user can go on.
  function finish(how) {
    const focusWasOnCancel = document.activeElement === $('table-cancel');
    setRunning(false);
    document.body.dataset.tableState = how;
    document.body.dataset.tableRuns = String(Number(document.body.dataset.tableRuns || 0) + 1);
    if (focusWasOnCancel) (how === 'done' ? $('table-summary') : $('table-run')).focus();
  }

  function showProgress(rows, bytes, size) {
    const fraction = size > 0 ? Math.min(1, bytes / size) : 0;
    $('table-progress').value = fraction;
    $('table-progress-label').textContent = rows.toLocaleString('en') + ' rows computed (' +
      Math.floor(100 * fraction) + ' % of the file read).';
  }

  function showMessage(text) {
    const message = $('table-message');
    message.textContent = text;
    message.hidden = false;
    announcer.textContent = text;
  }

  function stem(name) { return name.replace(/\.[^.]*$/, '') || 'table'; }

  function blobUrl(blob) {
    const url = URL.createObjectURL(blob);
    state.urls.push(url);
    return url;
  }

  function count(n, one, many) { return n.toLocaleString('en') + ' ' + (n === 1 ? one : many); }

  function summaryText(answer, seconds) {
    let text = count(answer.rows, 'row', 'rows') + ' computed in ' + seconds.toFixed(1) + ' s';
    if (answer.bad) text += '; ' + count(answer.bad, 'row has errors', 'rows have errors') + ' (see the error column)';
    if (answer.warned) text += '; ' + count(answer.warned, 'row has a warning', 'rows have warnings');
    return text + '.';
  }

  function showResults(file, answer, output, milliseconds) {
    $('table-summary').textContent = summaryText(answer, milliseconds / 1000);
    const download = $('table-download');
    download.href = blobUrl(output);
    download.download = stem(file.name) + '-texwater.csv';
    showRowErrors(answer);
    showPlot(file, answer.plot);
    $('table-results').hidden = false;
    announcer.textContent = 'Table computed: ' + $('table-summary').textContent;
  }

  function showRowErrors(answer) {
    const list = $('table-errors');
    list.textContent = '';
    answer.rowErrors.forEach((e) => {
      const item = document.createElement('li');
      item.textContent = 'Line ' + e.line + ': ' + e.message;
      list.appendChild(item);
    });
    $('table-errors-block').hidden = answer.rowErrors.length === 0;
    const more = $('table-more-errors');
    more.hidden = answer.moreRowErrors === 0;
    more.textContent = answer.moreRowErrors ?
      'and ' + count(answer.moreRowErrors, 'more row', 'more rows') + ' with errors, named in the results\' error column.' : '';
  }

  function showPlot(file, svg) {
    const figure = $('table-plot-figure');
    figure.hidden = !svg;
    state.plotImage = null;
    if (!svg) return;
    const url = blobUrl(new Blob([svg], { type: 'image/svg+xml' }));
    const image = $('table-plot-image');
    image.alt = 'Texture triangle with the table\'s samples: ' + plotDescription(svg);
    image.src = url;
    state.plotImage = image;
    const link = $('table-download-svg');
    link.href = url;
    link.download = stem(file.name) + '-plot.svg';
  }

  // The plot's title and subtitle (how many samples it shows), as the
  // picture's own elements say them.
  function plotDescription(svg) {
    const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
    const texts = [doc.querySelector('title'), doc.getElementById('subtitle')]
      .map((e) => (e ? e.textContent.trim() : '')).filter(Boolean);
    return texts.length ? texts.join('. ') : 'the plot';
  }

  // The plot drawn by the browser into a canvas at twice its size.
  function downloadPng() {
    const image = state.plotImage;
    if (!image) return;
    image.decode().then(() => {
      const canvas = document.createElement('canvas');
      canvas.width = 2 * image.naturalWidth;
      canvas.height = 2 * image.naturalHeight;
      const context = canvas.getContext('2d');
      context.fillStyle = '#fff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
      canvas.toBlob((blob) => {
        if (!blob) return showMessage('The plot could not be drawn as PNG.');
        const link = document.createElement('a');
        link.href = blobUrl(blob);
        link.download = $('table-download-svg').download.replace(/\.svg$/, '.png');
        document.body.appendChild(link);
        link.click();
        link.remove();
      }, 'image/png');
    });
  }

  // ---- wiring ----

  $('table-file').addEventListener('change', (event) => {
    if (event.target.files.length) chooseFile(event.target.files[0]);
  });
  // A file dropped anywhere on the page is the table (the browser would
  // otherwise leave the page to show the file); the Table view opens.
  const draggingFiles = (event) => [...event.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!draggingFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    $('table-drop').classList.add('dragging');
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) $('table-drop').classList.remove('dragging');
  });
  document.addEventListener('drop', (event) => {
    $('table-drop').classList.remove('dragging');
    if (!draggingFiles(event)) return;
    event.preventDefault();
    if (!event.dataTransfer.files.length) return;
    showView(TABS[1], false);
    chooseFile(event.dataTransfer.files[0]);
  });
  ['table-encoding', 'table-separator', 'table-model', 'table-om-from-oc'].forEach((id) =>
    $(id).addEventListener('change', () => { clearResults(); readHeader(); }));
  $('table-model').addEventListener('change', () => {
    $('table-om-from-oc-label').hidden = $('table-model').value !== '2006';
  });
  $('table-fractions').addEventListener('change', () => { $('table-units').disabled = $('table-fractions').checked; });
  // Results computed with other settings are withdrawn, not left to be
  // downloaded as if they were this table's.
  const settingsChanged = (event) => {
    if (state.running || event.target.id === 'table-file' || $('table-results').hidden) return;
    clearResults();
    showMessage('The settings changed: Compute the table again for results with them.');
  };
  ['table-file-panel', 'table-settings-panel', 'table-columns-panel'].forEach((id) => {
    $(id).addEventListener('change', settingsChanged);
    $(id).addEventListener('input', settingsChanged);
  });
  $('table-run').addEventListener('click', run);
  $('table-cancel').addEventListener('click', cancel);
  $('table-download-png').addEventListener('click', downloadPng);
})();
