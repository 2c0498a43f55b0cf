// The preview page: the node list, the chosen node's panel built from its declarations, and a
// viewer of its output at the current frame. Every request carries the run's token; requests
// that change something carry it in a header.
'use strict';

const token = document.querySelector('meta[name="quillmere-token"]').content;
const $ = (id) => document.getElementById(id);

const state = {
  flow: null,
  node: null,       // name of the chosen node
  panel: null,      // the node's panel as the server last gave it
  rows: new Map(),  // input hex ID -> {row, update(input)}
  frame: 1,
  rendering: false, // an image request is in flight
  renderAgain: false,
  changedAt: 0,     // when the value that the next image shows was changed
  shown: 0,         // images shown so far
};

function query(params) {
  const q = new URLSearchParams({ token, ...params });
  return q.toString();
}

async function getJson(path, params) {
  const res = await fetch(`${path}?${query(params)}`);
  const body = await res.json();
  if (!res.ok) throw new Error(body.error || res.statusText);
  return body;
}

async function post(path, body) {
  const res = await fetch(path, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Quillmere-Token': token },
    body: JSON.stringify(body),
  });
  const answer = await res.json();
  if (!res.ok) throw new Error(answer.error || res.statusText);
  return answer;
}

// The page is busy while a change is on its way or an image is made; tests wait for it.
function showBusy() {
  if (setting || state.rendering) document.body.dataset.busy = '1';
  else delete document.body.dataset.busy;
}

// A change whose answer is the panel's JSON, a line feed, then the node's new PNG.
async function postForImage(path, body) {
  const res = await fetch(path, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'X-Quillmere-Token': token },
    body: JSON.stringify(body),
  });
  const bytes = new Uint8Array(await res.arrayBuffer());
  const end = bytes.indexOf(10);
  const text = new TextDecoder().decode(end < 0 ? bytes : bytes.subarray(0, end));
  const answer = JSON.parse(text);
  if (!res.ok) throw new Error(answer.error || res.statusText);
  return { panel: answer, png: end < 0 ? new Uint8Array() : bytes.subarray(end + 1) };
}

function status(text, error = false) {
  const s = $('status');
  s.textContent = text;
  s.classList.toggle('error', error);
}

function message(text) { $('message').textContent = text || ''; }

// ---- node list ---------------------------------------------------------------------------

function buildNodeList() {
  const nav = $('nodes');
  nav.replaceChildren();
  for (const node of state.flow.nodes) {
    const b = document.createElement('button');
    b.type = 'button';
    b.dataset.node = node.name;
    b.textContent = node.name;
    const tool = document.createElement('small');
    tool.textContent = node.tool;
    b.append(tool);
    b.addEventListener('click', () => chooseNode(node.name));
    nav.append(b);
  }
}

async function chooseNode(name) {
  state.node = name;
  for (const b of $('nodes').children) b.classList.toggle('chosen', b.dataset.node === name);
  try {
    const panel = await getJson('/api/node', { node: name, frame: state.frame });
    buildPanel(panel);
    refreshView();
  } catch (e) { status(e.message, true); }
}

// ---- panel -------------------------------------------------------------------------------

function numberText(v) {
  if (typeof v !== 'number') return '';
  return String(Math.round(v * 1e6) / 1e6);
}

function shownRange(input) {
  let min = input.shown_min ?? input.limit_min ?? 0;
  let max = input.shown_max ?? input.limit_max ?? (input.integer ? min + 100 : min + 1);
  if (!(max > min)) max = min + 1;
  return [min, max];
}

function sliderStep(input, min, max) {
  if (input.integer) return 1;
  if (input.steps > 1) return (max - min) / (input.steps - 1);
  return (max - min) / 1000;
}

// Sends a value change; changes that come while one is on its way are merged into the latest.
const pendingSets = new Map();
let setting = false;
function setValue(input, text) {
  pendingSets.set(input.hex, text);
  state.changedAt = performance.now();
  if (!setting) sendSets();
}

async function sendSets() {
  setting = true;
  showBusy();
  try {
    while (pendingSets.size) {
      const [hex, value] = pendingSets.entries().next().value;
      pendingSets.delete(hex);
      const node = state.node, frame = state.frame, since = state.changedAt;
      const seq = ++imageSeq;
      try {
        // The answer brings the node's new image along when the node makes one.
        const withImage = nodeMakesImage(node);
        const body = { node, input: hex, value, frame };
        if (!withImage) {
          updatePanel(await post('/api/set', body));
          state.renderAgain = true;
          continue;
        }
        const { panel, png } = await postForImage('/api/set', { ...body, proxy: Number($('proxy').value) });
        updatePanel(panel.panel);
        message(panel.png_error || '');
        if (png.length) await showPng(png, { node, frame, since, seq });
      } catch (e) { message(e.message); }
    }
  } finally { setting = false; }
  if (state.renderAgain && !state.rendering) { state.renderAgain = false; refreshView(); }
  showBusy();
}

async function press(input) {
  try {
    state.changedAt = performance.now();
    updatePanel(await post('/api/press', { node: state.node, input: input.hex, frame: state.frame }));
    refreshView();
  } catch (e) { message(e.message); }
}

function makeRow(input, labelText) {
  const row = document.createElement('div');
  row.className = 'row';
  row.dataset.input = input.hex;
  row.dataset.label = input.label;
  const label = document.createElement('label');
  const name = document.createElement('span');
  name.className = 'name';
  name.textContent = labelText;
  const caption = document.createElement('span');
  caption.className = 'caption';
  label.append(name, caption);
  const editor = document.createElement('div');
  editor.className = 'editor';
  row.append(label, editor);
  return { row, name, caption, editor };
}

function numberEditor(input, editor) {
  const box = document.createElement('input');
  box.type = 'number';
  box.step = input.integer ? '1' : 'any';
  box.addEventListener('change', () => setValue(input, box.value));
  editor.append(box);
  return box;
}

function sliderEditor(input, editor) {
  const [min, max] = shownRange(input);
  const slider = document.createElement('input');
  slider.type = 'range';
  slider.min = min;
  slider.max = max;
  slider.step = sliderStep(input, min, max);
  const box = numberEditor(input, editor);
  slider.addEventListener('input', () => { box.value = slider.value; setValue(input, slider.value); });
  editor.prepend(slider);
  return (v) => {
    if (document.activeElement !== slider) slider.value = v;
    if (document.activeElement !== box) box.value = numberText(v);
  };
}

function curveEditor(input, editor) {
  const holder = document.createElement('div');
  holder.className = 'curve-table';
  const table = document.createElement('table');
  table.className = 'curve';
  holder.append(table);
  editor.append(holder);
  let entries = [];
  return (v) => {
    if (!Array.isArray(v)) return;
    if (holder.contains(document.activeElement) && v.length === entries.length) return;
    entries = v.slice();
    table.replaceChildren();
    const head = table.insertRow();
    head.innerHTML = '<th>entry</th><th>value</th>';
    entries.forEach((e, i) => {
      const tr = table.insertRow();
      tr.insertCell().textContent = i;
      const cell = document.createElement('input');
      cell.type = 'number';
      cell.min = 0; cell.max = 65535; cell.step = 1;
      cell.value = e;
      cell.addEventListener('change', () => {
        entries[i] = Number(cell.value);
        setValue(input, entries.join(','));
      });
      tr.insertCell().append(cell);
    });
  };
}

// The editor of one input; returns the function that shows a new value in it.
function editorFor(input, editor) {
  if (input.from !== null) {
    const from = document.createElement('span');
    from.className = 'from';
    from.textContent = `from ${input.from}`;
    editor.append(from);
    return () => {};
  }
  if (input.type === 'Imag') {
    const none = document.createElement('span');
    none.className = 'from';
    none.textContent = 'not connected';
    editor.append(none);
    return () => {};
  }
  switch (input.control) {
    case 'SliC':
    case 'ColC':
      return sliderEditor(input, editor);
    case 'ChBC': {
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.addEventListener('change', () => setValue(input, box.checked ? '1' : '0'));
      editor.append(box);
      return (v) => { box.checked = v >= 0.5; };
    }
    case 'ComC': {
      const select = document.createElement('select');
      (input.items || []).forEach((item, i) => select.add(new Option(item, String(i))));
      select.addEventListener('change', () => setValue(input, select.value));
      editor.append(select);
      return (v) => { select.value = String(Math.round(v)); };
    }
    case 'BtnC': {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Press';
      button.addEventListener('click', () => press(input));
      editor.append(button);
      return () => {};
    }
    case 'SplC':
      return curveEditor(input, editor);
  }
  if (input.type === 'Poin') {
    const x = document.createElement('input'), y = document.createElement('input');
    for (const box of [x, y]) {
      box.type = 'number';
      box.step = 'any';
      box.addEventListener('change', () => setValue(input, `${x.value},${y.value}`));
      editor.append(box);
    }
    return (v) => {
      if (!Array.isArray(v)) return;
      if (document.activeElement !== x) x.value = numberText(v[0]);
      if (document.activeElement !== y) y.value = numberText(v[1]);
    };
  }
  if (input.type === 'Text') {
    const box = document.createElement('input');
    box.type = 'text';
    box.addEventListener('change', () => setValue(input, box.value));
    editor.append(box);
    return (v) => { if (document.activeElement !== box) box.value = v ?? ''; };
  }
  if (input.type === 'LUT!') return curveEditor(input, editor);
  const box = numberEditor(input, editor);
  return (v) => { if (document.activeElement !== box) box.value = numberText(v); };
}

function hex2(v) { return Math.round(Math.min(Math.max(v, 0), 1) * 255).toString(16).padStart(2, '0'); }

// A colour group: the caption of its first member, a swatch for red, green and blue, and one
// slider per member.
function colourSwatch(group, members) {
  const swatch = document.createElement('input');
  swatch.type = 'color';
  swatch.className = 'swatch';
  swatch.addEventListener('change', () => {
    const c = swatch.value;
    [1, 3, 5].forEach((at, m) => {
      const member = members.find((i) => i.member === m);
      if (member) setValue(member, String(parseInt(c.slice(at, at + 2), 16) / 255));
    });
  });
  group.editor.append(swatch);
  return () => {
    const v = [0, 1, 2].map((m) => members.find((i) => i.member === m)?.value ?? 0);
    swatch.value = `#${v.map(hex2).join('')}`;
  };
}

function buildPanel(panel) {
  state.panel = panel;
  state.rows.clear();
  $('node-title').textContent = `${panel.name} — ${panel.tool}`;
  const controls = $('controls');
  controls.replaceChildren();
  const pages = new Map();
  const pageOf = (name) => {
    if (!pages.has(name)) {
      const section = document.createElement('div');
      section.className = 'page';
      section.dataset.page = name;
      const h = document.createElement('h3');
      h.textContent = name || panel.tool;
      section.append(h);
      controls.append(section);
      pages.set(name, section);
    }
    return pages.get(name);
  };
  const groups = new Map();
  for (const input of panel.inputs) {
    if (input.header) continue;
    const parts = makeRow(input, input.shown_label);
    const show = editorFor(input, parts.editor);
    let groupUpdate = null;
    if (input.control === 'ColC' && input.group >= 0) {
      const key = `${input.page}|${input.group}`;
      if (!groups.has(key)) {
        const head = makeRow(input, input.shown_label);
        head.row.classList.add('colour');
        head.row.dataset.group = input.group;
        pageOf(input.page).append(head.row);
        const members = [];
        groups.set(key, { head, members, update: colourSwatch(head, members) });
      }
      const group = groups.get(key);
      group.members.push(input);
      parts.name.textContent = ['red', 'green', 'blue', 'alpha'][input.member] ?? input.shown_label;
      parts.row.classList.add('member');
      groupUpdate = group;
    }
    pageOf(input.page).append(parts.row);
    state.rows.set(input.hex, { ...parts, show, group: groupUpdate });
  }
  updatePanel(panel);
}

function updatePanel(panel) {
  if (panel.name !== state.node) return;
  state.panel = panel;
  const groups = new Set();
  for (const input of panel.inputs) {
    const entry = state.rows.get(input.hex);
    if (!entry) continue;
    entry.row.hidden = !input.visible;
    if (!entry.row.classList.contains('member')) entry.name.textContent = input.shown_label;
    entry.caption.textContent = input.caption ? `(${input.caption})` : '';
    entry.row.title = input.animated ? 'animated: a change sets a keyframe at this frame' : '';
    entry.show(input.value);
    if (entry.group) {
      const member = entry.group.members.find((m) => m.hex === input.hex);
      if (member) member.value = input.value;
      if (input.member === 0) {
        entry.group.head.name.textContent = input.shown_label;
        entry.group.head.row.hidden = !input.visible;
      }
      groups.add(entry.group);
    }
  }
  for (const g of groups) g.update();
  drawIdentity(panel.identity);
  drawOverlay();
}

// ---- identity header ---------------------------------------------------------------------

// The identity header as the window layer recorded it: the control's window and its child
// windows (bitmap, text, button) at their rectangles.
function drawIdentity(tree) {
  const strip = $('identity');
  strip.replaceChildren();
  strip.classList.toggle('open', !!tree);
  if (!tree) {
    strip.removeAttribute('style');
    return;
  }
  const [left, top, right, bottom] = tree.rect;
  Object.assign(strip.style, { width: `${right - left}px`, height: `${bottom - top}px` });
  for (const w of tree.children || []) {
    if (!w.visible) continue;
    let el;
    if (w.kind === 'button') {
      el = document.createElement('button');
      el.type = 'button';
      el.textContent = w.text;
      el.addEventListener('click', () => pressIdentity(w.id));
    } else if (w.kind === 'bitmap') {
      el = document.createElement('div');
      if (w.bitmap) {
        const img = document.createElement('img');
        img.alt = '';
        img.src = `/api/bitmap?${query({ node: state.node, child: w.id })}`;
        el.append(img);
      }
    } else {
      el = document.createElement('div');
      el.textContent = w.text;
      if (w.font) Object.assign(el.style, { fontFamily: w.font.family, fontSize: `${w.font.size}px` });
    }
    el.classList.add('window', w.kind);
    el.dataset.child = w.id;
    const [l, t, r, b] = w.rect;
    Object.assign(el.style, { left: `${l}px`, top: `${t}px`, width: `${r - l}px`, height: `${b - t}px` });
    strip.append(el);
  }
}

async function pressIdentity(child) {
  try {
    updatePanel(await post('/api/identity', { node: state.node, child, frame: state.frame }));
  } catch (e) { message(e.message); }
}

// ---- viewer ------------------------------------------------------------------------------

function svg(name, attrs) {
  const el = document.createElementNS('http://www.w3.org/2000/svg', name);
  for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, v);
  return el;
}

let dragging = null;

// The overlay keeps one crosshair element per point input and moves it in place, so that an
// element being dragged is never replaced under the pointer.
function drawOverlay() {
  const overlay = $('overlay');
  const img = $('view');
  const w = img.naturalWidth || 640, h = img.naturalHeight || 360;
  overlay.setAttribute('viewBox', `0 0 ${w} ${h}`);
  overlay.setAttribute('preserveAspectRatio', 'none');
  let markers = overlay.querySelector('g.markers');
  if (!markers) {
    markers = svg('g', { class: 'markers' });
    overlay.prepend(markers);
  }
  markers.replaceChildren();
  const panel = state.panel;
  const wanted = new Set();
  if (panel) {
    for (const d of panel.drawings || []) markers.append(drawing(d, w, h));
    // In reverse order, so that where two crosshairs meet the first declared lies on top.
    for (const input of [...panel.inputs].reverse()) {
      if (input.type !== 'Poin' || !input.view_control || !input.visible || !input.view_visible) continue;
      if (input.from !== null || !Array.isArray(input.value)) continue;
      wanted.add(input.hex);
      let g = overlay.querySelector(`g.crosshair[data-input="${input.hex}"]`);
      // Appended only when new: moving an element in the tree would end its pointer capture.
      if (!g) {
        g = newCrosshair(input, Math.max(w, h) / 40);
        overlay.append(g);
      }
      g.input = input;
      const [x, y] = dragging?.hex === input.hex ? dragging.at : input.value;
      g.setAttribute('transform', `translate(${x * w} ${y * h})`);
    }
  }
  for (const g of overlay.querySelectorAll('g.crosshair'))
    if (!wanted.has(g.dataset.input)) g.remove();
}

// An on-screen control's recorded drawing operations, replayed in the view's pixels scaled to
// the image shown. Exclusive-or drawing is shown as a difference blend, which like it stays
// visible on light and dark pixels alike.
function drawing(d, w, h) {
  const g = svg('g', {
    class: 'drawing', 'data-input': d.input,
    transform: `scale(${w / d.view.width} ${h / d.view.height})`,
  });
  for (const op of d.ops) {
    if (!['rectangle', 'ellipse', 'line'].includes(op.op)) continue;
    const [x0, y0] = op.from, [x1, y1] = op.to;
    const style = {
      stroke: op.pen.null ? 'none' : op.pen.colour,
      'stroke-width': Math.max(op.pen.width, 1),
      fill: op.brush.null || op.op === 'line' ? 'none' : op.brush.colour,
      'vector-effect': 'non-scaling-stroke',
      'shape-rendering': 'crispEdges',
      class: `shape ${op.op}`,
    };
    if (op.mix === 'xor') style.style = 'mix-blend-mode: difference';
    // The outline runs through the middle of the pixels of the box's edge.
    if (op.op === 'rectangle')
      g.append(svg('rect', { ...style, x: x0 + 0.5, y: y0 + 0.5, width: x1 - x0 - 1, height: y1 - y0 - 1 }));
    else if (op.op === 'ellipse')
      g.append(svg('ellipse', { ...style, cx: (x0 + x1) / 2, cy: (y0 + y1) / 2, rx: (x1 - x0 - 1) / 2, ry: (y1 - y0 - 1) / 2 }));
    else
      g.append(svg('line', { ...style, x1: x0 + 0.5, y1: y0 + 0.5, x2: x1 + 0.5, y2: y1 + 0.5 }));
  }
  return g;
}

function newCrosshair(input, arm) {
  const g = svg('g', { class: 'crosshair', 'data-input': input.hex });
  g.append(svg('circle', { r: arm * 0.8 }),
    svg('line', { x1: -arm, y1: 0, x2: arm, y2: 0 }),
    svg('line', { x1: 0, y1: -arm, x2: 0, y2: arm }));
  const title = svg('title', {});
  title.textContent = input.shown_label;
  g.append(title);
  g.addEventListener('pointerdown', (e) => startDrag(e, g));
  return g;
}

function pointAt(e) {
  const r = $('overlay').getBoundingClientRect();
  return [(e.clientX - r.left) / r.width, (e.clientY - r.top) / r.height];
}

function startDrag(e, g) {
  const input = g.input;
  e.preventDefault();
  g.setPointerCapture(e.pointerId);
  dragging = { hex: input.hex, at: pointAt(e) };
  const move = (ev) => {
    dragging.at = pointAt(ev);
    const img = $('view');
    g.setAttribute('transform',
      `translate(${dragging.at[0] * (img.naturalWidth || 640)} ${dragging.at[1] * (img.naturalHeight || 360)})`);
    setValue(input, `${dragging.at[0]},${dragging.at[1]}`);
  };
  const up = (ev) => {
    move(ev);
    dragging = null;
    g.removeEventListener('pointermove', move);
    g.removeEventListener('pointerup', up);
    g.removeEventListener('pointercancel', up);
  };
  g.addEventListener('pointermove', move);
  g.addEventListener('pointerup', up);
  g.addEventListener('pointercancel', up);
}

// A short digest of an image's bytes, so that a change of picture can be told apart from a
// reload of the same one.
function digest(bytes) {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
  return h.toString(16).padStart(8, '0');
}

function nodeMakesImage(name) {
  return !!state.flow.nodes.find((n) => n.name === name)?.image;
}


// Images are numbered as they are asked for; one that arrives after a later one was shown is
// dropped.
let imageSeq = 0, shownSeq = 0;

async function showPng(bytes, { node, frame, since, seq }) {
  if (seq < shownSeq || node !== state.node) return;
  const img = $('view');
  const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  await new Promise((resolve, reject) => {
    img.onload = resolve;
    img.onerror = () => reject(new Error('the preview image cannot be shown'));
    img.src = url;
  });
  shownSeq = seq;
  const old = img.dataset.url;
  if (old) URL.revokeObjectURL(old);
  img.dataset.url = url;
  img.dataset.digest = digest(bytes);
  img.dataset.node = node;
  img.dataset.frame = String(frame);
  state.shown += 1;
  img.dataset.shown = String(state.shown);
  if (since) {
    const ms = performance.now() - since;
    $('latency').textContent = `${Math.round(ms)} ms`;
    img.dataset.latency = String(ms);
  }
  drawOverlay();
}

async function refreshView() {
  if (!state.node) return;
  if (state.rendering) { state.renderAgain = true; return; }
  state.rendering = true;
  showBusy();
  const node = state.node, frame = state.frame, since = state.changedAt;
  const seq = ++imageSeq;
  try {
    if (!nodeMakesImage(node)) {
      const values = await getJson('/api/values', { node, frame });
      $('view').removeAttribute('src');
      message(values.map((v) => `${v.label} = ${JSON.stringify(v.value)}`).join('\n'));
      return;
    }
    const res = await fetch(`/api/image?${query({ node, frame, proxy: $('proxy').value })}`);
    if (!res.ok) {
      const body = await res.json().catch(() => ({}));
      message(body.error || res.statusText);
      return;
    }
    await showPng(new Uint8Array(await res.arrayBuffer()), { node, frame, since, seq });
    if (node === state.node) message('');
  } catch (e) {
    message(e.message);
  } finally {
    state.rendering = false;
    if (state.renderAgain) { state.renderAgain = false; refreshView(); }
    showBusy();
  }
}

// ---- frame, proxy, save ------------------------------------------------------------------

$('frame').addEventListener('input', async () => {
  state.frame = Number($('frame').value);
  $('frame-value').textContent = String(state.frame);
  if (!state.node) return;
  try {
    updatePanel(await getJson('/api/node', { node: state.node, frame: state.frame }));
  } catch (e) { message(e.message); }
  state.changedAt = 0;
  refreshView();
});

$('proxy').addEventListener('change', () => { state.changedAt = 0; refreshView(); });

$('save').addEventListener('click', async () => {
  try {
    const answer = await post('/api/save', {});
    status(`saved ${answer.saved}`);
  } catch (e) { status(e.message, true); }
});

async function start() {
  try {
    state.flow = await getJson('/api/flow', {});
    $('file').textContent = state.flow.file;
    const frame = $('frame');
    frame.min = state.flow.first;
    frame.max = state.flow.last;
    frame.value = state.flow.first;
    state.frame = state.flow.first;
    $('frame-value').textContent = String(state.frame);
    buildNodeList();
    if (state.flow.nodes.length) await chooseNode(state.flow.nodes[state.flow.nodes.length - 1].name);
    document.body.dataset.ready = '1';
  } catch (e) { status(e.message, true); }
}

start();
