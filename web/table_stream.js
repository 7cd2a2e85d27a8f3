// The Table view's streaming glue around the module's runTable() and
// headerColumns(): the table's bytes pulled in chunks, decoded to UTF-8
// where they are in another encoding, and the output collected in parts.
// A classic script (a dedicated worker loads it with importScripts or as
// text in its blob) and a CommonJS module for node (tests, benchmark).
//
// Encodings: "" reads UTF-8, or UTF-16 when the file starts with its
// byte-order mark (FF FE little-endian, FE FF big-endian), as texwater-batch
// does with no --encoding. Any other name is a TextDecoder label
// ("windows-1252", "iso-8859-2", "shift_jis", "utf-16le"); the text is
// decoded here, as a stream, and handed to the engine as UTF-8.
(function (root) {
  'use strict';

  // Raw bytes read ahead for decoding, per call.
  const kRawChunk = 64 * 1024;
  // First bytes read for headerColumns(): the header line must lie within.
  const kHeaderBytes = 64 * 1024;

  // readRaw(n): at most n more bytes of the file as a Uint8Array, empty at
  // the end. Returns the input object runTable() takes: read(maxBytes),
  // decoded, utf16ByteOrderMark, encoding; or {error} for an unknown name.
  function openInput(readRaw, encoding) {
    let head = readRaw(kRawChunk);
    const utf16 = !encoding && head.length >= 2 &&
      ((head[0] === 0xff && head[1] === 0xfe) || (head[0] === 0xfe && head[1] === 0xff));
    if (!encoding && !utf16) return passThrough(readRaw, head);
    const label = utf16 ? (head[0] === 0xff ? 'UTF-16LE' : 'UTF-16BE') : encoding;
    if (utf16) head = head.subarray(2);
    let decoder;
    try {
      // ignoreBOM: a byte-order mark in the text is kept, for the engine to
      // see, as texwater-batch's iconv keeps it.
      decoder = new TextDecoder(label.toLowerCase(), { fatal: true, ignoreBOM: true });
    } catch (e) {
      return { error: `unknown encoding "${encoding}": choose one from the encoding choice` };
    }
    return decoding(readRaw, head, decoder, label, utf16);
  }

  // UTF-8 as it is: the engine checks it and finds a UTF-8 byte-order mark.
  function passThrough(readRaw, head) {
    let pending = head;
    return {
      decoded: false, utf16ByteOrderMark: false, encoding: 'UTF-8',
      read(maxBytes) {
        if (pending.length === 0) pending = readRaw(Math.max(maxBytes, 1));
        const out = pending.subarray(0, maxBytes);
        pending = pending.subarray(out.length);
        return out;
      },
    };
  }

  function decoding(readRaw, head, decoder, label, utf16) {
    const encoder = new TextEncoder();
    let pending = new Uint8Array(0), raw = head, ended = false;
    // More UTF-8 into pending; false at the end. A string: the label of an
    // encoding the text is not valid in.
    function refill() {
      while (pending.length === 0 && !ended) {
        if (raw.length === 0) raw = readRaw(kRawChunk);
        const last = raw.length === 0;
        try {
          pending = encoder.encode(last ? decoder.decode() : decoder.decode(raw, { stream: true }));
        } catch (e) {
          return label;
        }
        ended = last;
        raw = new Uint8Array(0);
      }
      return pending.length > 0;
    }
    return {
      decoded: true, utf16ByteOrderMark: utf16, encoding: label,
      read(maxBytes) {
        const more = refill();
        if (typeof more === 'string') return more;
        const out = pending.subarray(0, maxBytes);
        pending = pending.subarray(out.length);
        return out;
      },
    };
  }

  // Runs the table through module.runTable(). settings: the object of
  // web/table_settings.h; options: encoding, onChunk(Uint8Array) (default:
  // the chunks are kept in result.parts, e.g. for a Blob), or onView(view)
  // for a caller that copies the chunk itself (the view lies in the
  // module's memory, valid during the call only), onProgress(rows).
  // Returns the module's answer as an object.
  function runTable(module, readRaw, settings, options = {}) {
    const input = openInput(readRaw, options.encoding || '');
    if (input.error) return { ok: false, error: input.error, line: 0, parts: [] };
    const parts = [];
    const keep = options.onChunk || ((chunk) => parts.push(chunk));
    const write = options.onView || ((view) => keep(view.slice()));
    const answer = JSON.parse(module.runTable(input, JSON.stringify(settings), write,
      options.onProgress || null));
    answer.parts = parts;
    return answer;
  }

  // The header's columns for each quantity, closest first (the module's
  // headerColumns()), from the first bytes readRaw gives.
  function headerColumns(module, readRaw, settings, encoding = '') {
    const input = openInput(readRaw, encoding);
    if (input.error) return { ok: false, error: input.error, line: 0 };
    const first = [];
    let size = 0;
    while (size < kHeaderBytes) {
      const chunk = input.read(kHeaderBytes - size);
      if (typeof chunk === 'string') break;  // the bytes before it may hold the header
      if (chunk.length === 0) break;
      first.push(chunk.slice());
      size += chunk.length;
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of first) { bytes.set(chunk, at); at += chunk.length; }
    return JSON.parse(module.headerColumns(bytes, JSON.stringify(settings)));
  }

  // readRaw over a File in a dedicated worker: FileReaderSync reads a slice
  // synchronously, which the engine's pull needs (File.stream() is async).
  function fileReader(file) {
    const reader = new FileReaderSync();
    let at = 0;
    return (n) => {
      const end = Math.min(file.size, at + n);
      const bytes = new Uint8Array(reader.readAsArrayBuffer(file.slice(at, end)));
      at = end;
      return bytes;
    };
  }

  // readRaw over a file descriptor in node; chunkLimit: at most this many
  // bytes per call (tests feed small chunks).
  function fdReader(fs, fd, chunkLimit = Infinity) {
    return (n) => {
      const buffer = new Uint8Array(Math.min(n, chunkLimit));
      const got = fs.readSync(fd, buffer, 0, buffer.length, null);
      return buffer.subarray(0, got);
    };
  }

  const api = { openInput, runTable, headerColumns, fileReader, fdReader };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.TexwaterTableStream = api;
})(typeof self !== 'undefined' ? self : globalThis);
