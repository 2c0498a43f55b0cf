// `quillmere preview` in headless Chromium: the demo flow (copied to a scratch folder, so that
// Save leaves the repository alone) is opened, the Duplicate node's panel is used, and what the
// page and the saved flow show afterwards is checked; requests without the run's token or from
// a foreign host are refused.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const program = process.env.QUILLMERE_PROGRAM;
const screenshot = process.env.PREVIEW_SCREENSHOT;
if (!program) throw new Error('QUILLMERE_PROGRAM names no quillmere program');

let folder, flowFile, server, serverExit, browser, page, url, port, token;

function firstUrl(child, ms) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no URL within ${ms} ms`)), ms);
    let text = '';
    child.stdout.on('data', (d) => {
      text += d;
      const m = text.match(/^(http:\/\/127\.0\.0\.1:(\d+)\/\?token=([0-9a-f]{32}))\n/);
      if (m) { clearTimeout(timer); resolve(m); }
    });
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`preview exited early (${code})`)); });
  });
}

// A raw request, so that the Host and Origin headers are ours to choose.
function request(method, path, headers = {}, body = '') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, method, path, headers }, (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, text }));
    });
    req.on('error', reject);
    req.end(body);
  });
}

const row = (pageName, label) => page.locator(`.page[data-page="${pageName}"] .row[data-label="${label}"]`);
const digest = () => page.locator('#view').getAttribute('data-digest');
const settled = () => page.waitForSelector('body:not([data-busy])', { state: 'attached' });
async function nextImage(previous) {
  await page.waitForFunction((d) => {
    const img = document.getElementById('view');
    return img.dataset.digest && img.dataset.digest !== d;
  }, previous);
  return digest();
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'quillmere-preview-'));
  flowFile = join(folder, 'demo.json');
  copyFileSync(join(here, '..', '..', 'examples', 'demo.json'), flowFile);
  server = spawn(program, ['preview', flowFile], { stdio: ['ignore', 'pipe', 'inherit'] });
  serverExit = new Promise((resolve) => server.on('exit', (code, signal) => resolve({ code, signal })));
  const m = await firstUrl(server, 20_000);
  [, url, port, token] = m;
  port = Number(port);
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', timeout: 30_000 });
  console.log(`# chromium ${browser.version()}`);
  page = await browser.newPage({ viewport: { width: 1180, height: 640 } });
  page.setDefaultTimeout(10_000);
  page.setDefaultNavigationTimeout(15_000);
  page.on('pageerror', (e) => console.log(`# page error: ${e.message}`));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="1"]');
});

after(async () => {
  await browser?.close();
  if (server && server.exitCode === null) server.kill('SIGTERM');
  if (folder) rmSync(folder, { recursive: true, force: true });
});

test('requests without the token, from a foreign host or another site are refused', async () => {
  const host = `127.0.0.1:${port}`;
  const refused = [
    ['no token', 'GET', '/', { Host: host }],
    ['a wrong token', 'GET', `/?token=${'0'.repeat(32)}`, { Host: host }],
    ['the flow without a token', 'GET', '/api/flow', { Host: host }],
    ['a foreign Host header', 'GET', `/?token=${token}`, { Host: `rebound.example:${port}` }],
    ['the token only in the query of a POST', 'POST', `/api/save?token=${token}`,
      { Host: host, 'Content-Type': 'application/json' }],
    ['a POST from another site', 'POST', '/api/save',
      { Host: host, Origin: 'http://evil.example', 'X-Quillmere-Token': token }],
  ];
  for (const [what, method, path, headers] of refused) {
    const res = await request(method, path, headers, method === 'POST' ? '{}' : '');
    assert.equal(res.status, 403, what);
    assert.match(res.text, /refused/, what);
  }
  const allowed = await request('GET', `/api/flow?token=${token}`, { Host: `localhost:${port}` });
  assert.equal(allowed.status, 200);
  assert.ok(JSON.parse(allowed.text).nodes.some((n) => n.name === 'trail'));
  // What is not the page's own is not served, whatever the path.
  const outside = await request('GET', `/../../etc/passwd?token=${token}`, { Host: host });
  assert.equal(outside.status, 404);
});

test('the Duplicate node shows its panel; Polygon shows "Shape sides"', async () => {
  await page.locator('#nodes button[data-node="trail"]').click();
  await page.waitForFunction(() => document.getElementById('view').dataset.node === 'trail');
  assert.equal(await page.locator('#node-title').textContent(), 'trail — Duplicate');
  const sides = row('First shape', 'Shape sides');
  assert.equal(await sides.isHidden(), true, 'Shape sides is hidden for a Line');
  assert.equal(await row('First shape', 'Shape').locator('select').inputValue(), '1');
  await row('First shape', 'Shape').locator('select').selectOption({ label: 'Polygon' });
  await sides.waitFor({ state: 'visible' });
  assert.equal(await sides.locator('input[type=number]').inputValue(), '6');
  assert.equal(await row('Second shape', 'Shape sides').isVisible(), true, 'the second shape is a Polygon');
});

// The mean centre of the markers the figure control of the first shape drew, in page pixels.
async function markerCentre() {
  const boxes = await page.locator('#overlay g.drawing[data-input="0x6d6d7544"] rect').evaluateAll(
    (rects) => rects.map((r) => { const b = r.getBoundingClientRect(); return [b.x + b.width / 2, b.y + b.height / 2]; }));
  assert.ok(boxes.length > 0, 'the figure control drew no markers');
  return [boxes.reduce((a, b) => a + b[0], 0) / boxes.length, boxes.reduce((a, b) => a + b[1], 0) / boxes.length];
}

test('dragging the centre moves the crosshair, the figure markers and the image', async () => {
  await settled();
  const cross = page.locator('#overlay .crosshair[data-input="0x31536543"]');
  const stage = await page.locator('#overlay').boundingBox();
  const box = await cross.boundingBox();
  const before = await digest();
  // Shape size is 0 at frame 1: every copy, and so every marker, sits on the centre.
  const [mx, my] = await markerCentre();
  assert.ok(Math.abs(mx - (stage.x + stage.width * 0.5)) < 3 && Math.abs(my - (stage.y + stage.height * 0.5)) < 3,
    `markers at ${mx},${my} before the drag`);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(stage.x + stage.width * 0.3, stage.y + stage.height * 0.4, { steps: 8 });
  await page.mouse.up();
  await nextImage(before);
  await settled();
  const centre = row('First shape', 'Centre').locator('input[type=number]');
  const x = Number(await centre.nth(0).inputValue()), y = Number(await centre.nth(1).inputValue());
  assert.ok(Math.abs(x - 0.3) < 0.02, `centre x ${x}`);
  assert.ok(Math.abs(y - 0.4) < 0.02, `centre y ${y}`);
  const moved = await cross.boundingBox();
  assert.ok(Math.abs(moved.x + moved.width / 2 - (stage.x + stage.width * 0.3)) < 3);
  assert.ok(Math.abs(moved.y + moved.height / 2 - (stage.y + stage.height * 0.4)) < 3);
  const [nx, ny] = await markerCentre();
  assert.ok(Math.abs(nx - (stage.x + stage.width * 0.3)) < 3 && Math.abs(ny - (stage.y + stage.height * 0.4)) < 3,
    `markers at ${nx},${ny} after the drag`);
});

test('moving a slider renders a new image', async () => {
  await settled();
  const slider = row('First shape', 'Shape size').locator('input[type=range]');
  const times = [];
  let previous = await digest();
  for (const value of ['0.3', '0.2', '0.35', '0.25', '0.3']) {
    await slider.fill(value);
    previous = await nextImage(previous);
    times.push(Number(await page.locator('#view').getAttribute('data-latency')));
  }
  assert.equal(await row('First shape', 'Shape size').locator('input[type=number]').inputValue(), '0.3');
  times.sort((a, b) => a - b);
  console.log(`# slider change to new image, 640 x 360: min ${times[0].toFixed(1)} ms, median ${times[2].toFixed(1)} ms, max ${times[4].toFixed(1)} ms`);
});

test('the half-size proxy gives an image of half the size', async () => {
  await settled();
  const before = await digest();
  await page.locator('#proxy').selectOption('2');
  await nextImage(before);
  assert.deepEqual(await page.locator('#view').evaluate((i) => [i.naturalWidth, i.naturalHeight]), [320, 180]);
  const back = await digest();
  await page.locator('#proxy').selectOption('1');
  await nextImage(back);
  assert.deepEqual(await page.locator('#view').evaluate((i) => [i.naturalWidth, i.naturalHeight]), [640, 360]);
});

test('the frame slider shows the animated values of the frame', async () => {
  const morph = row('Duplicates', 'Shape morph').locator('input[type=number]');
  assert.equal(await morph.inputValue(), '0');
  const before = await digest();
  await page.locator('#frame').fill('24');
  await page.waitForFunction(() => document.getElementById('view').dataset.frame === '24');
  await nextImage(before);
  assert.equal(await morph.inputValue(), '0.6');
  const at24 = await digest();
  await page.locator('#frame').fill('1');
  await page.waitForFunction(() => document.getElementById('view').dataset.frame === '1');
  await nextImage(at24);
});

test('Save writes the changed values into the flow file', async () => {
  if (screenshot) await page.screenshot({ path: screenshot });
  await settled();
  await page.locator('#save').click();
  await page.waitForFunction(() => document.getElementById('status').textContent === 'saved demo.json');
  const flow = JSON.parse(readFileSync(flowFile, 'utf8'));
  const trail = flow.nodes.find((n) => n.name === 'trail');
  assert.equal(trail.inputs.ShS1, 2);
  const [x, y] = trail.inputs.CeS1;
  assert.ok(Math.abs(x - 0.3) < 0.02 && Math.abs(y - 0.4) < 0.02, `saved centre ${x},${y}`);
  // Shape size is animated: the change at frame 1 is its keyframe there.
  assert.deepEqual(trail.inputs.OfS1, [[1, 0.3], [24, 0.04]]);
  // Only the flow is in the folder: the temporary file was renamed over it.
  assert.deepEqual(readdirSync(folder), ['demo.json']);
});

test("the identity header's button blanks its text, the logo stays", async () => {
  const text = page.locator('#identity .text[data-child="1003"]');
  assert.equal(await text.textContent(), 'Quillmere v2.2o');
  const logo = page.locator('#identity .bitmap[data-child="1001"] img');
  await page.waitForFunction(() => document.querySelector('#identity .bitmap img')?.complete);
  assert.deepEqual(await logo.evaluate((i) => [i.naturalWidth, i.naturalHeight]), [276, 30]);
  await page.locator('#identity button[data-child="1002"]').click();
  await page.waitForFunction(() => document.querySelector('#identity .text[data-child="1003"]')?.textContent === '');
  assert.deepEqual(await page.locator('#identity .bitmap[data-child="1001"] img')
    .evaluate((i) => [i.naturalWidth, i.naturalHeight]), [276, 30]);
  // The header is the node's own: it stays blank when the node is opened again.
  await page.locator('#nodes button[data-node="glow"]').click();
  await page.waitForFunction(() => document.getElementById('node-title').textContent.startsWith('glow'));
  assert.equal(await page.locator('#identity .text[data-child="1003"]').textContent(), 'Quillmere v2.2o');
  await page.locator('#nodes button[data-node="trail"]').click();
  await page.waitForFunction(() => document.getElementById('node-title').textContent.startsWith('trail'));
  assert.equal(await page.locator('#identity .text[data-child="1003"]').textContent(), '');
});

test('the server ends on SIGTERM', async () => {
  server.kill('SIGTERM');
  const { code, signal } = await serverExit;
  assert.equal(signal, null);
  assert.equal(code, 130);
});
