// The native program's texts, the reference the page must show: one run of
// texwater-batch (TEXWATER_BATCH) over a small CSV of textures, read back.
// --as-shown writes every quantity as the window shows it, without the unit
// the window's label adds after it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function batchPath() {
  const path = process.env.TEXWATER_BATCH;
  if (!path) throw new Error('TEXWATER_BATCH must name the native texwater-batch');
  return path;
}

// Fields in a line of the batch's CSV output (comma separated; quoted
// fields may hold commas and doubled quotes).
function csvFields(line) {
  const fields = [];
  let field = '', quoted = false;
  for (let i = 0; i < line.length; i++) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') { field += '"'; i++; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { fields.push(field); field = ''; }
    else field += c;
  }
  fields.push(field);
  return fields;
}

// Runs the batch on rows (objects of input column -> text) and returns one
// object of output column -> text per row.
export function runBatch(rows, options) {
  const dir = mkdtempSync(join(tmpdir(), 'texwater-web-'));
  try {
    const columns = Object.keys(rows[0]);
    const input = [columns.join(',')].concat(rows.map((r) => columns.map((c) => r[c]).join(','))).join('\n') + '\n';
    writeFileSync(join(dir, 'in.csv'), input);
    try {
      execFileSync(batchPath(), options.concat(['-o', join(dir, 'out.csv'), join(dir, 'in.csv')]), { stdio: 'pipe' });
    } catch (error) {
      if (error.status !== 2) throw error;  // 2: some rows refused, with the reason in their error column
    }
    const lines = readFileSync(join(dir, 'out.csv'), 'utf8').split(/\r?\n/).filter((l) => l !== '');
    const header = csvFields(lines[0]);
    return lines.slice(1).map((line) => {
      const values = csvFields(line);
      return Object.fromEntries(header.map((name, i) => [name, values[i]]));
    });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// What the window shows for each texture: its texts with the window's units.
// Keys are the page's result rows (the ids of its results table).
export function windowTexts(textures) {
  const rows = runBatch(textures.map(([clay, sand]) => ({ clay, sand })),
    ['--as-shown', '--classes', 'usda,hypres,uk,ka5']);
  return rows.map((r) => ({
    texture: `clay ${r.clay_used}, sand ${r.sand_used}`,
    results: {
      clay: r.clay_used,
      sand: r.sand_used,
      silt: r.silt,
      usdaClass: r.texture_class,
      saturation: `${r.saturation_pct} %`,
      fieldCapacity: `${r.field_capacity_pct} %`,
      wiltingPoint: `${r.wilting_point_pct} %`,
      availableWater: `${r.available_water_pct} %`,
      columnWater: `${r.available_water_l} liters`,
      // Empty where the window hides its drainage readouts.
      drainageRate: r.drainage_l_h === '' ? null : `${r.drainage_l_h} liters/h`,
      drainageTime: r.drainage_h === '' ? null : `${r.drainage_h} h`,
    },
    classes: [r.texture_class, r.class_hypres, r.class_uk, r.class_ka5],
    tension: Array.from({ length: 15 }, (_, i) => {
      const v = 15 * (i + 1);
      return [String(v), r[`water_${v}_pct`], r[`air_${v}_pct`]];
    }),
  }));
}

// The batch's --model 2006 answer for one set of input texts: its outputs
// (column -> text, the inputs echoed and the error column left out), its
// warning and its refusal.
export function model2006Texts(inputs, options = []) {
  const rows = runBatch(inputs.map((i) => ({
    clay: i.clay, sand: i.sand, om: i.organicMatter, density_factor: i.densityFactor, gravel: i.gravel, ec: i.ec,
  })), ['--model', '2006', ...options]);
  const echoed = new Set(['clay', 'sand', 'om', 'density_factor', 'gravel', 'ec', 'error', 'warning']);
  return rows.map((r) => ({
    error: r.error,
    warning: r.warning || '',
    outputs: r.error ? [] : Object.keys(r).filter((k) => !echoed.has(k)).map((k) => [k, r[k]]),
  }));
}
