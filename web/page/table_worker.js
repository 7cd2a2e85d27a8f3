// The Table view's worker. The page makes it from a blob of three texts:
// the module (which starts texwaterStarting), table_stream.js
// (TexwaterTableStream) and this driver, so that it works from file://.
// One message runs one table: {file, settings, encoding}. The engine pulls
// the file's bytes synchronously (FileReaderSync, 64 KiB slices) and never
// holds it whole; its output goes into Blob parts of about 1 MiB, which the
// browser keeps (and may spill to disk), so the worker's own memory stays
// flat however long the table. Cancel is the page terminating the worker.
//
// Messages to the page:
//   {type: 'progress', rows, bytes}   every 10,000 rows: rows done, bytes read
//   {type: 'done', answer, output}    the module's answer (see web/README.md)
//                                     and the output as one Blob (null when
//                                     the run stopped: answer.ok false)
//   {type: 'failed', error}           the worker itself failed (a file that
//                                     can no longer be read, the model not
//                                     loading)
/* global texwaterStarting, TexwaterTableStream */
(function () {
  'use strict';

  // Bytes of output in one Blob part (the module hands on 64 KiB at a time).
  const kPartBytes = 1 << 20;
  // Parts made before the oldest one not yet read back.
  const kCheckLag = 8;

  // The output's parts. The browser keeps a Blob's bytes in memory or on
  // disk; where it has no room left (a private window keeps them in memory
  // only, about 2 GiB) the Blob is made all the same and only reading it
  // fails. So each part's last byte is read back: a part the browser could
  // not keep stops the run, instead of results that cannot be downloaded.
  // A part is read back kCheckLag parts after it was made, when the browser
  // has long taken it (reading the newest part would wait for its transfer
  // on every part, a third of a fast run's time), and the last ones at the
  // end. The module's chunks are copied into one buffer, reused, and each
  // full buffer into a part: one copy a byte on this side, no garbage.
  function outputParts() {
    const parts = [], reader = new FileReaderSync(), buffer = new Uint8Array(kPartBytes);
    let filled = 0, checked = 0, kept = 0;
    const check = (part) => {
      try {
        reader.readAsArrayBuffer(part.slice(part.size - 1));
      } catch (error) {
        throw new Error('the browser has no room left to keep the results (' + Math.round(kept / (1 << 20)) +
          ' MiB kept so far, then ' + error.name + '): split the table, or use a window that is not private, ' +
          'where the browser keeps them on disk');
      }
      kept += part.size;
    };
    const checkUpTo = (end) => {
      for (; checked < end; ++checked) check(parts[checked]);
    };
    const flush = () => {
      if (filled === 0) return;
      parts.push(new Blob([buffer.subarray(0, filled)]));
      filled = 0;
      checkUpTo(parts.length - kCheckLag);
    };
    return {
      add(view) {
        for (let at = 0; at < view.length;) {
          const piece = view.subarray(at, at + kPartBytes - filled);
          buffer.set(piece, filled);
          filled += piece.length;
          at += piece.length;
          if (filled === kPartBytes) flush();
        }
      },
      blob() {
        flush();
        checkUpTo(parts.length);
        return new Blob(parts, { type: 'text/csv' });
      },
    };
  }

  function run(module, request) {
    let bytes = 0;
    const readFile = TexwaterTableStream.fileReader(request.file);
    const readRaw = (n) => {
      const chunk = readFile(n);
      bytes += chunk.length;
      return chunk;
    };
    const output = outputParts();
    let lost = null;  // thrown inside the module's write; the module may catch it
    const answer = TexwaterTableStream.runTable(module, readRaw, request.settings, {
      encoding: request.encoding,
      onView: (view) => {
        try {
          output.add(view);
        } catch (error) {
          lost = error;
          throw error;
        }
      },
      onProgress: (rows) => postMessage({ type: 'progress', rows, bytes }),
    });
    if (lost) throw lost;
    const blob = answer.ok ? output.blob() : null;  // its last part is checked too
    delete answer.parts;
    postMessage({ type: 'done', answer, output: blob });
  }

  self.onmessage = (event) => {
    texwaterStarting.then((module) => {
      try {
        run(module, event.data);
      } catch (error) {
        postMessage({ type: 'failed', error: String(error && error.message || error) });
      }
    }, (error) => postMessage({ type: 'failed', error: 'the model could not be loaded: ' + error }));
  };
})();
