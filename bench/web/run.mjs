// The page's budgets, measured in headless Chromium (a benchmark, not a test: it prints figures).
//
//   node bench/web/run.mjs [BUILD]      BUILD: the web preset's folder, build/web by default
//
// - first diagram: from the start of the navigation to the first complete diagram (the page's
//   window.kannen.ready), served over loopback and opened from disk, each with an empty cache;
// - update: the work of one keystroke, from the key's arrival to the end of the frame that shows
//   the new lists and diagram: the event's own handling plus the frame's scripts, layout and
//   paint, without the idle wait for the frame (so a fast update is not rounded up to 16.7 ms);
//   at small volumes and with a list of two billion lines, and on a page with one bare input for
//   the floor of this measure on the machine at the time;
// - download: HTML, JavaScript, CSS and WebAssembly as gzip -9 sends them.

import { readdirSync, readFileSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const build = resolve(process.argv[2] ?? 'build/web');
process.env.KANNEN_WEB_NODE_MODULES ??= join(build, 'tests/web/npm/node_modules');
const { launchBrowser } = await import('../../tests/web/browser.mjs');
const { serveFolder } = await import('../../tests/web/serve.mjs');

const site = join(build, 'web/site');
const singleFile = join(build, 'web/kannenspiel.html');
const budgets = { firstDiagram: 300, update: 16, download: 300 * 1024 };

function summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return { n: sorted.length, median: at(0.5), p90: at(0.9), max: sorted.at(-1) };
}

function row(label, stats, budget, unit = 'ms') {
    const f = (v) => v.toFixed(1).padStart(7);
    const verdict = stats.max <= budget ? 'within' : stats.median <= budget ? 'median within' : 'OVER';
    console.log(`${label.padEnd(44)} ${f(stats.median)} ${f(stats.p90)} ${f(stats.max)} ${unit}` +
                `   (n=${stats.n}, budget ${budget} ${unit}: ${verdict})`);
}

// Installed before the page's scripts: notes when window.kannen.ready resolves, and times every
// keystroke as described above. The listeners on window run after the page's own of the same
// event; what those queue for the next frame runs before the frame ends.
function instrument() {
    let kannen;
    Object.defineProperty(window, 'kannen', {
        configurable: true,
        get: () => kannen,
        set: (value) => {
            kannen = value;
            Promise.resolve(value?.ready).then(() => { window.benchReadyAt = performance.now(); });
        },
    });
    window.benchUpdates = [];
    let pending = null;
    const finish = (key) => {
        if (key.closed && key.done === key.handlers && !key.recorded) {
            key.recorded = true;
            window.benchUpdates.push(key.syncEnd - key.start + key.frameWork);
        }
    };
    // A message is handled as soon as the frame in which it was posted is done.
    const frameDone = new MessageChannel();
    const waiting = [];
    frameDone.port1.onmessage = () => waiting.shift()?.();
    // After the page's handlers of an event: the frame that follows shows what they changed. Its
    // work is counted from the first animation callback of the key (queued before the page's)
    // to the end of the frame's scripts, style, layout and paint.
    const afterFrame = (key) => {
        key.handlers += 1;
        requestAnimationFrame(() => {
            waiting.push(() => {
                key.frameWork = Math.max(key.frameWork, performance.now() - key.frameStart);
                key.done += 1;
                finish(key);
            });
            frameDone.port2.postMessage(0);
        });
    };
    window.addEventListener('keydown', () => {
        const key = pending = { start: performance.now(), handlers: 0, done: 0, frameWork: 0 };
        key.syncEnd = key.start;
        requestAnimationFrame(() => { key.frameStart = performance.now(); });
    }, true);
    for (const type of ['keydown', 'input']) {
        window.addEventListener(type, () => {
            if (!pending)
                return;
            pending.syncEnd = performance.now();
            afterFrame(pending);
        });
    }
    window.addEventListener('keyup', () => {
        if (!pending)
            return;
        if (pending.handlers === 0) // the page kept the key to itself
            afterFrame(pending);
        pending.closed = true;
        finish(pending);
    }, true);
}

// A tab with the timing installed, at `url`, ready.
async function instrumentedPage(browser, url, ready = true) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(instrument);
    await page.goto(url);
    if (ready)
        await page.waitForFunction(() => window.benchReadyAt !== undefined, { timeout: 30_000 });
    return page;
}

// Presses key `i % keys.length` for i < count, one at a time, and gives the timed updates.
async function pressAndTime(page, keys, count) {
    await page.evaluate(() => { window.benchUpdates = []; });
    for (let i = 0; i < count; ++i) {
        await page.keyboard.press(keys[i % keys.length]);
        await page.waitForFunction((n) => window.benchUpdates.length >= n, {}, i + 1);
    }
    return page.evaluate(() => window.benchUpdates);
}

// The same keystrokes on a page with nothing but an input: what the measure gives for no work.
async function floor(browser, count) {
    const page = await instrumentedPage(browser, 'data:text/html,<input aria-label="Leer">', false);
    await page.focus('input');
    const values = await pressAndTime(page, ['Digit1', 'Backspace'], count);
    await page.close();
    return values;
}

// A page with one line of text, in a new context each time: what navigation costs by itself.
async function bareLoads(browser, runs) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto('data:text/html,<p>Kannenspiel</p>');
        times.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0]?.loadEventEnd ??
                                             performance.now()));
        await context.close();
    }
    return times;
}

async function firstDiagram(browser, url, runs) {
    const times = [];
    const reported = [];
    const stages = { parsed: [], wasm: [] };
    for (let i = 0; i < runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setCacheEnabled(false);
        await page.setViewport({ width: 1280, height: 800 });
        await page.evaluateOnNewDocument(instrument);
        await page.goto(url);
        await page.waitForFunction(() => window.benchReadyAt !== undefined, { timeout: 30_000 });
        times.push(await page.evaluate(() => window.benchReadyAt));
        reported.push(await page.evaluate(() => window.kannen.timing?.firstDiagram ?? NaN));
        const [parsed, wasm] = await page.evaluate(() => [
            performance.getEntriesByType('navigation')[0]?.domContentLoadedEventEnd ?? NaN,
            performance.getEntriesByType('resource').find((r) => r.name.endsWith('.wasm'))?.responseEnd ?? NaN]);
        stages.parsed.push(parsed);
        stages.wasm.push(wasm);
        await context.close();
    }
    return { times, reported, stages };
}

// Keystrokes into the edit `name` of a page showing `hash`, `keys` pressed in turn.
async function updates(browser, url, hash, name, keys, count) {
    const page = await instrumentedPage(browser, url + hash);
    const edit = await page.$(`aria/${name}[role="textbox"]`);
    await edit.click();
    await page.keyboard.press('End');
    await page.waitForFunction(() => window.benchUpdates.length >= 1);
    const values = await pressAndTime(page, keys, count);
    const own = await page.evaluate(() => window.kannen.timing?.lastUpdate ?? NaN);
    const lines = await page.evaluate(() => window.kannen.state().solutionCount);
    await page.close();
    return { values, own, lines };
}

// Choosing lines with the arrow keys: new steps, new path.
async function choices(browser, url, hash, count) {
    const page = await instrumentedPage(browser, url + hash);
    await (await page.$('aria/Lösungsmöglichkeiten[role="listbox"]')).focus();
    const values = await pressAndTime(page, ['ArrowDown', 'ArrowUp'], count);
    await page.close();
    return values;
}

function download() {
    const files = readdirSync(site).filter((file) => ['.html', '.js', '.css', '.wasm'].includes(extname(file)));
    let raw = 0;
    let gzip = 0;
    const parts = [];
    for (const file of files) {
        const data = readFileSync(join(site, file));
        const packed = gzipSync(data, { level: 9 }).length;
        raw += data.length;
        gzip += packed;
        parts.push(`${file} ${(packed / 1024).toFixed(1)}`);
    }
    const single = readFileSync(singleFile);
    return { raw, gzip, parts, single: single.length, singleGzip: gzipSync(single, { level: 9 }).length };
}

const server = await serveFolder(site);
const browser = await launchBrowser();
try {
    console.log(`Chromium ${await browser.version()}, node ${process.version}, page from ${build}`);
    console.log(`load average ${loadavg().map((v) => v.toFixed(1)).join(' ')} (the figures grow with it)\n`);
    console.log(`${''.padEnd(44)} ${'median'.padStart(7)} ${'p90'.padStart(7)} ${'max'.padStart(7)}`);
    // One navigation first, so that the browser's own start-up is not counted.
    await firstDiagram(browser, server.url, 1);
    const served = await firstDiagram(browser, server.url, 15);
    row('first diagram, served (loopback)', summary(served.times), budgets.firstDiagram);
    row('  as the page reports it', summary(served.reported), budgets.firstDiagram);
    row('  of which: HTML parsed (DOMContentLoaded)', summary(served.stages.parsed), budgets.firstDiagram);
    row('  of which: WebAssembly downloaded', summary(served.stages.wasm), budgets.firstDiagram);
    row('load of a bare page (floor)', summary(await bareLoads(browser, 15)), budgets.firstDiagram);
    const fromDisk = await firstDiagram(browser, pathToFileURL(singleFile).href, 15);
    row('first diagram, single file from disk', summary(fromDisk.times), budgets.firstDiagram);

    row('keystroke into a bare input (floor)', summary(await floor(browser, 40)), budgets.update);
    const scenarios = [
        ['edit, 8 5 3 4 (goal 4 <-> 41)', '#8,5,3,4', 'Zielvolumen', ['Digit1', 'Backspace']],
        ['edit, 15 13 7 (goal 1 <-> 15)', '#15,13,7,1', 'Zielvolumen', ['Digit5', 'Backspace']],
        ['edit, 2e9 lines (A 2000000000 <-> 200000000)', '#2000000000,1999999999,1,1', 'Volumen Kanne A',
         ['Backspace', 'Digit0']],
        ['edit, largest (2147483647 4 2147483646 goal)', '#2147483647,4,2147483646,2147483647',
         'Zielvolumen', ['Backspace', 'Digit7']],
    ];
    for (const [label, hash, edit, keys] of scenarios) {
        const result = await updates(browser, server.url, hash, edit, keys, 40);
        row(`${label}`, summary(result.values), budgets.update);
        console.log(`${''.padEnd(44)} (page's own last update ${result.own.toFixed(1)} ms; ` +
                    `${result.lines} lines at the end)`);
    }
    row('choose a line, 8 5 3 4', summary(await choices(browser, server.url, '#8,5,3,4', 20)), budgets.update);
    row('choose a line, 2e9 lines',
        summary(await choices(browser, server.url, '#2000000000,1999999999,1,1', 20)), budgets.update);
    row('choose a line, 2147483647 1073741824 1073741823 1',
        summary(await choices(browser, server.url, '#2147483647,1073741824,1073741823,1', 20)), budgets.update);

    const size = download();
    console.log(`\ndownload: ${(size.gzip / 1024).toFixed(1)} KB gzip of ${(size.raw / 1024).toFixed(1)} KB ` +
                `(budget ${budgets.download / 1024} KB: ${size.gzip <= budgets.download ? 'within' : 'OVER'})`);
    console.log(`  ${size.parts.join(', ')} (KB gzip)`);
    console.log(`single file: ${(size.singleGzip / 1024).toFixed(1)} KB gzip of ` +
                `${(size.single / 1024).toFixed(1)} KB`);
} finally {
    await browser.close();
    await server.close();
}
