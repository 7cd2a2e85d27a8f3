// texwater's page: lays out and draws what the WebAssembly model returns.
//
// Every number shown comes from the module (createTexwater, a classic
// SINGLE_FILE build): press(x, y) for a pixel of the 378 x 335 triangle
// picture, calculate(clay, sand) for typed texts, locate(clay, sand) for the
// pixel of a texture, calculate2006(json) for the 2006 model; the page's
// head starts it (texwaterStarting) before the body is read. This script
// keeps the window's controls as the window's layout table describes them
// (SITE.controls, in stacking order, client pixels of a 96-dpi screen),
// moves them as one press moves them in the window, and paints them twice:
// as SVG in the page and into a canvas for the PNG picture.
(function () {
  'use strict';

  var SITE = JSON.parse(document.getElementById('site').textContent);

  // RGB of the window's named colours; the desktop-scheme ones as the
  // window maps them on a desktop without such a scheme.
  var COLORS = {
    clBlack: 'rgb(0,0,0)', clMaroon: 'rgb(128,0,0)', clGreen: 'rgb(0,128,0)',
    clNavy: 'rgb(0,0,128)', clBlue: 'rgb(0,0,255)', clWhite: 'rgb(255,255,255)',
    clMedGray: 'rgb(160,160,164)', clSkyBlue: 'rgb(166,202,240)', clCream: 'rgb(255,251,240)',
    LightGrey: 'rgb(221,221,221)', clActiveCaption: 'rgb(153,180,209)',
    clBtnFace: 'rgb(239,239,239)', clMenuText: 'rgb(0,0,0)', clWindowText: 'rgb(0,0,0)'
  };
  var FONT_FAMILIES = {
    MSSansSerif: '"MS Sans Serif", "Liberation Sans", Arial, Helvetica, sans-serif',
    Courier: '"Courier New", Courier, "Liberation Mono", monospace'
  };
  var SURFACE_FONT = { face: 'MSSansSerif', size: 11, bold: false, underline: false };  // 8 pt at 96 dpi
  var BASELINE = 0.8;          // text baseline below a label's top, in font pixel heights
  var CLIENT_HEIGHT = 600;     // the window's client area below its title bar, px
  // The soil column drawing: the window's rows and columns that hold the
  // column, its captions, side marks, arrow and drainage readouts.
  var COLUMN_VIEW = { left: 336, top: 370, width: 512, height: 216 };
  var COLUMN_CONTROLS = ['Image2', 'Shape1', 'ShapeSAT', 'ShapeCC', 'ShapeMP', 'Label6', 'Label7', 'Label8',
    'LabLitAU', 'Label1', 'Label9', 'Label10', 'Label11', 'Shape3', 'Shape4', 'Shape5', 'Shape6',
    'Label12', 'LabTiemPerco', 'LabVP'];
  // Tension table and chart (drawn surfaces): column lefts of the table's
  // three texts, bar width, pixels per percent, and the bars' base above the
  // surface's bottom edge.
  var TABLE_COLUMNS = [10, 45, 80];
  var BAR_WIDTH = 10, BAR_PIXELS_PER_PERCENT = 5, CHART_BASE_RISE = 10;
  var SVG_NS = 'http://www.w3.org/2000/svg';

  // Every picture the window paints, by its layout name, as a data: URL.
  var PICTURE_URLS = {
    Triangle: document.getElementById('triangle-picture').src,
    Logo: document.getElementById('logo').src,
    Arrow: SITE.pictures.Arrow
  };

  var byName = {};
  SITE.controls.forEach(function (c) { byName[c.Name] = c; });
  var PICTURE_WIDTH = byName.Image1.Width, PICTURE_HEIGHT = byName.Image1.Height;

  // ---- the window's controls and what a press does to them ----

  var measureContext = document.createElement('canvas').getContext('2d');

  function fontText(font) {
    return (font.bold ? 'bold ' : '') + font.size + 'px ' + FONT_FAMILIES[font.face];
  }

  // A label takes the width of its caption in its font; an empty caption is
  // measured as one blank.
  function labelWidth(control) {
    measureContext.font = fontText(control.Font);
    return Math.ceil(measureContext.measureText(control.Caption || ' ').width);
  }

  function freshControls() {
    var state = {};
    SITE.controls.forEach(function (c) {
      state[c.Name] = Object.assign({}, c);
    });
    return state;
  }

  var win = {
    controls: freshControls(),
    surface: null  // the tension rows and available water once a press drew them
  };

  function set(name, settings) { Object.assign(win.controls[name], settings); }

  // The marker and the three texture labels as a press at picture pixel
  // (x, y) places them; label positions from the module, in picture pixels.
  function placeTextureReadout(press, texture) {
    var image = win.controls.Image1;
    set('Shape2', { Left: image.Left + press.x - 4, Top: image.Top + press.y - 4 });
    set('LabArcilla', { Caption: String(texture.clay), Top: image.Top + press.labels.clayTop, Left: image.Left });
    set('LabArena', { Caption: String(texture.sand), Left: image.Left + press.labels.sandLeft,
      Top: image.Top + image.Height - win.controls.LabArena.Height });
    set('LabLimo', { Top: image.Top + press.labels.siltTop, Caption: String(texture.silt) });
    set('LabLimo', { Left: image.Left + image.Width - labelWidth(win.controls.LabLimo) });
  }

  // The results panel and the soil column: bars of the module's pixel
  // heights stand on the column's bottom, their marks and captions hang at
  // the window's fixed distances from the levels.
  function placeResults(result) {
    var shown = result.shown, column = result.column;
    var bottom = win.controls.Shape1.Top + win.controls.Shape1.Height;  // one below the column
    set('LabCC', { Caption: shown.fieldCapacity });
    set('LabMP', { Caption: shown.wiltingPoint });
    set('LabAU', { Caption: shown.availableWater });
    set('LabSat', { Caption: shown.saturation });
    set('LabVP', { Caption: shown.drainageRate });
    var saturationTop = bottom - column.saturationPx;
    var capacityTop = bottom - column.fieldCapacityPx;
    var wiltingTop = bottom - column.wiltingPointPx;
    set('ShapeSAT', { Top: saturationTop, Height: column.saturationPx });
    set('Shape4', { Top: saturationTop, Height: bottom + 1 - saturationTop });
    set('Label1', { Top: saturationTop - 10 });
    set('ShapeCC', { Top: capacityTop, Height: column.fieldCapacityPx });
    set('Label9', { Top: capacityTop - 11 });
    set('Shape3', { Top: capacityTop, Height: bottom + 1 - capacityTop });
    set('Label11', { Top: capacityTop });
    set('ShapeMP', { Top: wiltingTop, Height: column.wiltingPointPx });
    set('Label10', { Top: wiltingTop - 11 });
    set('Shape5', { Top: wiltingTop, Height: bottom + 1 - wiltingTop });
    set('Shape6', { Top: capacityTop, Height: wiltingTop - capacityTop });
    set('LabLitAU', { Top: capacityTop + 13, Caption: shown.columnWater });
    set('Image2', { Visible: result.drainageShown });
    set('LabTiemPerco', { Visible: result.drainageShown });
    set('LabVP', { Visible: result.drainageShown });
    if (result.drainageShown) set('LabTiemPerco', { Caption: shown.drainageTime });
    win.surface = { rows: result.tension, available: result.chart.availablePercent };
  }

  // ---- painting: one scene, two painters (SVG elements, canvas) ----

  function SvgPainter(svg) {
    this.svg = svg;
    while (svg.firstChild) svg.removeChild(svg.firstChild);
  }
  SvgPainter.prototype.add = function (tag, attributes, parent) {
    var element = document.createElementNS(SVG_NS, tag);
    Object.keys(attributes).forEach(function (k) { element.setAttribute(k, attributes[k]); });
    (parent || this.svg).appendChild(element);
    return element;
  };
  SvgPainter.prototype.fill = function (x, y, w, h, fill) {
    this.add('rect', { x: x, y: y, width: w, height: h, fill: fill });
  };
  // A rectangle covering columns x..x+w-1 and rows y..y+h-1, filled, with a
  // one-pixel outline inside those bounds.
  SvgPainter.prototype.rect = function (x, y, w, h, fill, pen) {
    if (w <= 0 || h <= 0) return;
    this.add('rect', { x: x + 0.5, y: y + 0.5, width: Math.max(0, w - 1), height: Math.max(0, h - 1),
      fill: fill, stroke: pen, 'stroke-width': 1 });
  };
  SvgPainter.prototype.ellipse = function (x, y, w, h, fill, pen) {
    this.add('ellipse', { cx: x + w / 2, cy: y + h / 2, rx: w / 2 - 0.5, ry: h / 2 - 0.5, fill: fill, stroke: pen });
  };
  SvgPainter.prototype.text = function (x, top, text, font, color) {
    var t = this.add('text', { x: x, y: top + BASELINE * font.size, fill: color,
      'font-family': FONT_FAMILIES[font.face], 'font-size': font.size,
      'font-weight': font.bold ? 'bold' : 'normal',
      'text-decoration': font.underline ? 'underline' : 'none', 'xml:space': 'preserve' });
    t.textContent = text;
  };
  // Shows the top-left w x h pixels of a picture at (x, y), unscaled.
  SvgPainter.prototype.picture = function (url, naturalWidth, naturalHeight, x, y, w, h) {
    var clip = this.add('svg', { x: x, y: y, width: w, height: h, viewBox: '0 0 ' + w + ' ' + h, overflow: 'hidden' });
    this.add('image', { href: url, width: naturalWidth, height: naturalHeight, preserveAspectRatio: 'none' }, clip);
  };

  function CanvasPainter(context) { this.context = context; }
  CanvasPainter.prototype.fill = function (x, y, w, h, fill) {
    this.context.fillStyle = fill;
    this.context.fillRect(x, y, w, h);
  };
  CanvasPainter.prototype.rect = function (x, y, w, h, fill, pen) {
    if (w <= 0 || h <= 0) return;
    var c = this.context;
    c.fillStyle = fill;
    c.fillRect(x, y, w, h);
    c.strokeStyle = pen;
    c.lineWidth = 1;
    c.strokeRect(x + 0.5, y + 0.5, Math.max(0, w - 1), Math.max(0, h - 1));
  };
  CanvasPainter.prototype.ellipse = function (x, y, w, h, fill, pen) {
    var c = this.context;
    c.beginPath();
    c.ellipse(x + w / 2, y + h / 2, w / 2 - 0.5, h / 2 - 0.5, 0, 0, 2 * Math.PI);
    c.fillStyle = fill;
    c.fill();
    c.strokeStyle = pen;
    c.lineWidth = 1;
    c.stroke();
  };
  CanvasPainter.prototype.text = function (x, top, text, font, color) {
    var c = this.context, y = top + BASELINE * font.size;
    c.font = fontText(font);
    c.fillStyle = color;
    c.textBaseline = 'alphabetic';
    c.fillText(text, x, y);
    if (font.underline) c.fillRect(x, y + 1, c.measureText(text).width, 1);
  };
  CanvasPainter.prototype.picture = function (url, naturalWidth, naturalHeight, x, y, w, h) {
    this.context.drawImage(pictures[url], 0, 0, w, h, x, y, w, h);
  };

  function paintLabel(p, c) {
    var width = labelWidth(c);
    if (c.Background !== 'Transparent') {
      p.fill(c.Left, c.Top, width, c.Height, COLORS[c.Background === 'Stored' ? c.Color : SITE.window.Color]);
    }
    p.text(c.Left, c.Top, c.Caption, c.Font, COLORS[c.FontColor]);
  }

  function paintShape(p, c) {
    if (c.Shape === 'Circle') p.ellipse(c.Left, c.Top, c.Width, c.Height, COLORS[c.Brush], COLORS[c.Pen]);
    else p.rect(c.Left, c.Top, c.Width, c.Height, COLORS[c.Brush], COLORS[c.Pen]);
  }

  var PICTURE_SIZES = { Triangle: [378, 335], Arrow: [113, 89], Logo: [215, 85] };

  // The tension table surface (Image3): black tensions, blue water and white
  // air on light grey, a line per tension at y = the tension.
  function paintTableSurface(p, x0, y0, w, h) {
    p.rect(x0, y0, w, h, COLORS.LightGrey, COLORS.clBtnFace);
    win.surface.rows.forEach(function (row) {
      var y = y0 + row.row;
      p.text(x0 + TABLE_COLUMNS[0], y, row.tension, SURFACE_FONT, COLORS.clBlack);
      p.text(x0 + TABLE_COLUMNS[1], y, row.water, SURFACE_FONT, COLORS.clBlue);
      p.text(x0 + TABLE_COLUMNS[2], y, row.air, SURFACE_FONT, COLORS.clWhite);
    });
  }

  // The drainage chart surface (Image4): per tension v a bar at x = v,
  // white to the available water, blue to the water still held, 5 px a
  // percent, standing on the row above h - 10.
  function paintChartSurface(p, x0, y0, w, h) {
    p.rect(x0, y0, w, h, COLORS.LightGrey, COLORS.clBtnFace);
    var base = y0 + h - CHART_BASE_RISE, available = win.surface.available;
    win.surface.rows.forEach(function (row) {
      var x = x0 + row.row;
      var full = BAR_PIXELS_PER_PERCENT * available;
      var held = BAR_PIXELS_PER_PERCENT * (available - row.airPercent);
      p.rect(x, base - full, BAR_WIDTH, full, COLORS.clWhite, COLORS.clBtnFace);
      p.rect(x, base - held, BAR_WIDTH, held, COLORS.clBlue, COLORS.clBtnFace);
    });
  }

  function paintControl(p, c) {
    if (!c.Visible) return;
    if (c.Kind === 'label') paintLabel(p, c);
    else if (c.Kind === 'shape') paintShape(p, c);
    else if (c.Picture && c.Picture !== 'None') {
      var size = PICTURE_SIZES[c.Picture];
      p.picture(PICTURE_URLS[c.Picture], size[0], size[1], c.Left, c.Top, c.Width, c.Height);
    } else if (win.surface && c.Name === 'Image3') paintTableSurface(p, c.Left, c.Top, c.Width, c.Height);
    else if (win.surface && c.Name === 'Image4') paintChartSurface(p, c.Left, c.Top, c.Width, c.Height);
  }

  function drawColumn() {
    var svg = document.getElementById('column');
    svg.setAttribute('viewBox', [COLUMN_VIEW.left, COLUMN_VIEW.top, COLUMN_VIEW.width, COLUMN_VIEW.height].join(' '));
    svg.setAttribute('width', COLUMN_VIEW.width);
    svg.setAttribute('height', COLUMN_VIEW.height);
    var p = new SvgPainter(svg);
    SITE.controls.forEach(function (layout) {
      if (COLUMN_CONTROLS.indexOf(layout.Name) >= 0) paintControl(p, win.controls[layout.Name]);
    });
  }

  function drawChart() {
    var chart = win.controls.Image4, p = new SvgPainter(document.getElementById('chart'));
    if (win.surface) paintChartSurface(p, 0, 0, chart.Width, chart.Height);
  }

  // The whole client area as the window paints it, for the PNG.
  function paintWindow(canvas) {
    canvas.width = SITE.window.Width;
    canvas.height = CLIENT_HEIGHT;
    var context = canvas.getContext('2d'), p = new CanvasPainter(context);
    p.fill(0, 0, canvas.width, canvas.height, COLORS[SITE.window.Color]);
    SITE.controls.forEach(function (layout) { paintControl(p, win.controls[layout.Name]); });
  }

  var pictures = {};
  var picturesReady = Promise.all(Object.keys(PICTURE_URLS).map(function (key) {
    var image = new Image();
    image.src = PICTURE_URLS[key];
    pictures[PICTURE_URLS[key]] = image;
    return image.decode();
  }));

  function pictureBlob() {
    return picturesReady.then(function () {
      var canvas = document.createElement('canvas');
      paintWindow(canvas);
      return new Promise(function (resolve, reject) {
        canvas.toBlob(function (blob) { return blob ? resolve(blob) : reject(new Error('no picture')); }, 'image/png');
      });
    });
  }

  // ---- the page around the drawings ----

  var $ = function (id) { return document.getElementById(id); };
  var announcer = $('announcer');
  var model = null;
  var current = null;  // the texture last computed: {clay, sand, silt}

  function caption(name) { return byName[name].Caption.trim(); }

  // One row per quantity: the window's caption (or, for values without one,
  // the name a screen reader gives the window's label) and its value text.
  var RESULT_ROWS = [
    { key: 'clay', name: byName.LabArcilla.ReadableName },
    { key: 'sand', name: byName.LabArena.ReadableName },
    { key: 'silt', name: byName.LabLimo.ReadableName },
    { key: 'usdaClass', name: 'USDA class' },
    { key: 'saturation', name: caption('Label2'), swatch: COLORS.clSkyBlue, css: 'saturation-text' },
    { key: 'fieldCapacity', name: caption('Label3'), swatch: COLORS.clBlue, css: 'field-capacity-text' },
    { key: 'wiltingPoint', name: caption('Label4'), swatch: COLORS.clNavy, css: 'wilting-point-text' },
    { key: 'availableWater', name: caption('Label5'), swatch: COLORS.clGreen, css: 'available-water-text' },
    { key: 'columnWater', name: byName.LabLitAU.ReadableName + ' (' + caption('Label11') + ')' },
    { key: 'drainageRate', name: byName.LabVP.ReadableName + ' ' + caption('Label12') },
    { key: 'drainageTime', name: byName.LabTiemPerco.ReadableName }
  ];

  function buildResultsTable() {
    var body = $('results-body');
    RESULT_ROWS.forEach(function (row) {
      var tr = document.createElement('tr');
      var th = document.createElement('th');
      th.scope = 'row';
      if (row.swatch) {
        var swatch = document.createElement('span');
        swatch.className = 'swatch';
        swatch.style.background = row.swatch;
        swatch.setAttribute('aria-hidden', 'true');
        th.appendChild(swatch);
      }
      var name = document.createElement('span');
      name.textContent = row.name;
      if (row.css) name.className = row.css;
      th.appendChild(name);
      var td = document.createElement('td');
      td.id = 'result-' + row.key;
      td.textContent = '–';
      tr.appendChild(th);
      tr.appendChild(td);
      body.appendChild(tr);
    });
  }

  function resultTexts(result) {
    var t = result.texture, s = result.shown;
    var none = 'none: no water above field capacity';
    return {
      clay: String(t.clay), sand: String(t.sand), silt: String(t.silt), usdaClass: result.usdaClass,
      saturation: s.saturation, fieldCapacity: s.fieldCapacity, wiltingPoint: s.wiltingPoint,
      availableWater: s.availableWater, columnWater: s.columnWater,
      drainageRate: result.drainageShown ? s.drainageRate : none,
      drainageTime: result.drainageShown ? s.drainageTime : none
    };
  }

  function fillTable(bodyId, rows, cells) {
    var body = $(bodyId);
    body.textContent = '';
    rows.forEach(function (row) {
      var tr = document.createElement('tr');
      cells(row).forEach(function (cell, i) {
        var el = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0) el.scope = 'row';
        el.textContent = cell.text;
        if (cell.css) el.className = cell.css;
        tr.appendChild(el);
      });
      body.appendChild(tr);
    });
  }

  function showTextureReadout(press, texture) {
    var marker = $('marker');
    marker.classList.remove('pending');
    var labels = { clay: $('clay-label'), sand: $('sand-label'), silt: $('silt-label') };
    if (!press) {
      marker.hidden = true;
      Object.keys(labels).forEach(function (k) { labels[k].hidden = true; });
      return;
    }
    placeMarker(press.x, press.y);
    labels.clay.textContent = texture.clay;
    labels.clay.style.top = percent(press.labels.clayTop, PICTURE_HEIGHT);
    labels.sand.textContent = texture.sand;
    labels.sand.style.left = percent(press.labels.sandLeft, PICTURE_WIDTH);
    labels.silt.textContent = texture.silt;
    labels.silt.style.top = percent(press.labels.siltTop, PICTURE_HEIGHT);
    Object.keys(labels).forEach(function (k) { labels[k].hidden = false; });
  }

  function percent(value, whole) { return (100 * value / whole) + '%'; }

  function placeMarker(x, y) {
    var marker = $('marker');
    marker.style.left = percent(x - 4, PICTURE_WIDTH);
    marker.style.top = percent(y - 4, PICTURE_HEIGHT);
    marker.hidden = false;
  }

  // Shows one computed texture everywhere: press is the module's answer for
  // the pixel that marks it (null when no pixel of the picture gives it).
  function showResult(result, press) {
    current = result.texture;
    if (press) placeTextureReadout(press, result.texture);
    placeResults(result);
    showTextureReadout(press, result.texture);

    var texts = resultTexts(result);
    RESULT_ROWS.forEach(function (row) { $('result-' + row.key).textContent = texts[row.key]; });
    // The model works in whole percents; typed decimals are rounded first.
    $('results-texture').textContent = 'clay ' + texts.clay + ' %, sand ' + texts.sand + ' %, silt ' + texts.silt + ' %' +
      (result.rounded ? ' (typed values rounded to whole percents)' : '');
    fillTable('classes-body', result.classes, function (c) { return [{ text: c.name }, { text: c.class }]; });
    fillTable('tension-body', result.tension, function (r) {
      return [{ text: r.tension }, { text: r.water, css: 'water' }, { text: r.air, css: 'air' }];
    });
    drawChart();
    drawColumn();
    $('column-description').textContent = columnDescription(texts);
    $('clay').value = texts.clay;
    $('sand').value = texts.sand;
    clearFieldMessages();
    $('copy-picture').disabled = false;
    $('save-picture').disabled = false;
    announcer.textContent = announcement(texts);
    document.body.dataset.results = String(Number(document.body.dataset.results || 0) + 1);
  }

  function columnDescription(t) {
    return 'Water at saturation ' + t.saturation + ', at field capacity ' + t.fieldCapacity +
      ', at the wilting point ' + t.wiltingPoint + '; available water ' + t.columnWater +
      '; drainage rate ' + t.drainageRate + ', drainage time ' + t.drainageTime + '.';
  }

  function announcement(t) {
    return 'USDA class ' + t.usdaClass + '. Clay ' + t.clay + ' %, sand ' + t.sand + ' %, silt ' + t.silt +
      ' %. Saturation ' + t.saturation + ', field capacity ' + t.fieldCapacity + ', wilting point ' +
      t.wiltingPoint + ', available water ' + t.availableWater + ', in the soil column ' + t.columnWater +
      (t.drainageRate.indexOf('none') === 0 ? ', no drainage.' :
        ', drainage rate ' + t.drainageRate + ', drainage time ' + t.drainageTime + '.');
  }

  // ---- input: presses, typed textures, keys ----

  function pressPixel(x, y) {
    var answer = JSON.parse(model.press(x, y));
    if (answer.inside) showResult(answer, answer);
  }

  function onPicturePress(event) {
    if (!model || !event.isPrimary) return;
    var picture = event.currentTarget;
    var x = Math.floor(event.offsetX * PICTURE_WIDTH / picture.clientWidth);
    var y = Math.floor(event.offsetY * PICTURE_HEIGHT / picture.clientHeight);
    pressPixel(x, y);
  }

  var FIELDS = ['clay', 'sand'];

  function clearFieldMessages() {
    FIELDS.forEach(function (field) {
      $(field + '-message').textContent = '';
      $(field).removeAttribute('aria-invalid');
    });
  }

  function computeTyped() {
    if (!model) return;
    var result = JSON.parse(model.calculate($('clay').value, $('sand').value));
    if (!result.ok) {
      clearFieldMessages();
      result.errors.forEach(function (e) {
        var message = $(e.field + '-message');
        message.textContent = message.textContent ? message.textContent + ' ' + e.message : e.message;
        $(e.field).setAttribute('aria-invalid', 'true');
      });
      announcer.textContent = result.errors.map(function (e) { return e.message; }).join(' ');
      return false;
    }
    var spot = JSON.parse(model.locate(result.texture.clay, result.texture.sand));
    var press = spot.found ? JSON.parse(model.press(spot.x, spot.y)) : null;
    showResult(result, press && press.inside ? press : null);
    return true;
  }

  // Arrow keys move the texture one percent: Up/Down clay +1/-1, Left/Right
  // sand +1/-1 (left is toward the sand corner); silt = 100 - clay - sand
  // must stay >= 0. The marker follows, dashed until Enter computes.
  var KEY_STEPS = { ArrowUp: [1, 0], ArrowDown: [-1, 0], ArrowLeft: [0, 1], ArrowRight: [0, -1] };

  function wholeField(id) {
    var text = $(id).value.trim();
    return /^\d{1,3}$/.test(text) ? Number(text) : null;
  }

  function onTriangleKey(event) {
    if (!model) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      computeTyped();
      return;
    }
    var step = KEY_STEPS[event.key];
    if (!step) return;
    event.preventDefault();
    var clay = wholeField('clay'), sand = wholeField('sand');
    if (clay === null || sand === null || clay + sand > 100) {
      clay = current ? Math.round(current.clay) : 0;
      sand = current ? Math.round(current.sand) : 0;
    }
    clay += step[0];
    sand += step[1];
    if (clay < 0 || sand < 0 || clay + sand > 100) return;
    $('clay').value = clay;
    $('sand').value = sand;
    clearFieldMessages();
    var spot = JSON.parse(model.locate(clay, sand));
    if (spot.found) {
      placeMarker(spot.x, spot.y);
      $('marker').classList.add('pending');
    }
    announcer.textContent = 'Clay ' + clay + ' %, sand ' + sand + ' %, silt ' + (100 - clay - sand) + ' %. Enter computes.';
  }

  // ---- the picture of the results ----

  var savedUrl = null;

  function pictureMessage(text) {
    $('picture-message').textContent = text;
    announcer.textContent = text;
  }

  function copyPicture() {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
      pictureMessage('This browser cannot put pictures on the clipboard; Save picture downloads it.');
      return;
    }
    // The item takes the promise, so the write starts within the click.
    navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]).then(function () {
      pictureMessage('Picture of the results copied to the clipboard.');
    }, function (error) {
      pictureMessage('The picture could not be copied: ' + error.message);
    });
  }

  function savePicture() {
    pictureBlob().then(function (blob) {
      if (savedUrl) URL.revokeObjectURL(savedUrl);
      savedUrl = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = savedUrl;
      link.download = 'texwater-clay' + current.clay + '-sand' + current.sand + '.png';
      document.body.appendChild(link);
      link.click();
      link.remove();
      pictureMessage('Picture of the results saved as ' + link.download + '.');
    });
  }

  // ---- the 2006 model ----

  var FIELDS_2006 = { clay: 'clay2006', sand: 'sand2006', organicMatter: 'om2006',
    densityFactor: 'density2006', gravel: 'gravel2006', ec: 'ec2006' };

  function compute2006() {
    if (!model) return;
    var texts = {};
    Object.keys(FIELDS_2006).forEach(function (k) { texts[k] = $(FIELDS_2006[k]).value; });
    texts.fractions = $('fractions2006').checked;
    var answer = JSON.parse(model.calculate2006(JSON.stringify(texts)));
    var refusal = $('refusal2006'), warnings = $('warnings2006'), table = $('outputs2006');
    document.body.dataset.answers2006 = String(Number(document.body.dataset.answers2006 || 0) + 1);
    refusal.hidden = answer.ok;
    warnings.hidden = !answer.ok || !answer.warnings;
    table.hidden = !answer.ok;
    if (!answer.ok) {
      refusal.textContent = 'Not computed: ' + answer.error;
      announcer.textContent = refusal.textContent;
      return;
    }
    warnings.textContent = answer.warnings ? 'Warning: ' + answer.warnings : '';
    fillTable('outputs2006-body', answer.outputs, function (o) { return [{ text: o.column }, { text: o.text }]; });
    announcer.textContent = 'Saxton and Rawls (2006) results for clay ' + texts.clay + ' %, sand ' + texts.sand +
      ' %: ' + answer.outputs.map(function (o) { return o.column + ' ' + o.text; }).join(', ') +
      (answer.warnings ? '. Warning: ' + answer.warnings : '.');
  }

  // ---- start ----

  function start() {
    buildResultsTable();
    drawColumn();
    $('triangle-picture').addEventListener('pointerdown', onPicturePress);
    $('triangle').addEventListener('keydown', onTriangleKey);
    $('texture-form').addEventListener('submit', function (event) { event.preventDefault(); computeTyped(); });
    $('form2006').addEventListener('submit', function (event) { event.preventDefault(); compute2006(); });
    $('copy-picture').addEventListener('click', copyPicture);
    $('save-picture').addEventListener('click', savePicture);
    // A failure while the module starts may surface outside its promise.
    window.addEventListener('error', function (event) {
      if (!model) $('loading').textContent = 'The model could not be loaded: ' + event.message;
    });
    (window.texwaterStarting || createTexwater()).then(function (module) {
      model = module;
      $('loading').hidden = true;
      document.documentElement.dataset.ready = 'true';
      performance.mark('texwater-ready');  // for the benchmark: opening to a model that answers
    }, function (error) {
      $('loading').textContent = 'The model could not be loaded: ' + error;
    });
  }

  start();
})();
