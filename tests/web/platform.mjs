// A learning platform's side for the tests and the pictures in docs/: scorm-again's SCORM 1.2
// runtime as window.API in a page of its own, and a package's page in a frame of it, as Moodle or
// ILIAS show it.

import { copyFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { serveFolder } from './serve.mjs';

// The platform's side: scorm-again's SCORM 1.2 runtime as window.API (or `fakeApi`, an API that
// answers with errors), what an earlier visit left (`kept`, as the platform loads it), every
// value the page sets recorded, and the package's page in a frame. `browserNote` is what this
// browser kept of the series, as another pupil on a shared computer would leave it; `caption` a
// line above the frame.
function hostPage({ kept = null, fakeApi = null, browserNote = null, caption = '' } = {}) {
    const api = fakeApi ?? `new Scorm12API({ autocommit: false, logLevel: 5 });
      API.on('LMSSetValue.cmi.*', (element, value) => sent.push([element, value]));
      API.on('LMSFinish', () => sent.push(['LMSFinish', '']));
      ${kept ? `API.loadFromJSON(${JSON.stringify(kept)});` : ''}`;
    return `<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Lernplattform</title>
<script src="scorm12.min.js"></script>
<script>
  window.sent = [];
  window.API = ${api};
  ${browserNote ? `localStorage.setItem(${JSON.stringify(browserNote[0])}, ${JSON.stringify(browserNote[1])});` : ''}
</script></head>
<body style="margin:0;display:flex;flex-direction:column;height:100vh;font:14px sans-serif">
${caption ? `<header style="padding:8px 12px;background:#2b3a4a;color:#fff">${caption}</header>` : ''}
<iframe id="sco" title="Kannenspiel" src="index.html" style="flex:1;width:100%;border:0"></iframe></body></html>`;
}

export class Platform {
    // Writes the package's `files` and the platform's page into `folder`, serves it and opens it
    // in a tab of the test `t` (or a browser's tab, `t.newPage` as run.mjs gives it).
    static async open(t, folder, files, options = {}) {
        for (const [name, text] of Object.entries(files))
            writeFileSync(join(folder, name), text);
        writeFileSync(join(folder, 'host.html'), hostPage(options));
        const { npmFile } = await import('./browser.mjs');
        copyFileSync(npmFile('scorm-again/dist/scorm12.min.js'), join(folder, 'scorm12.min.js'));
        const server = await serveFolder(folder);
        const page = await t.newPage({ viewport: options.viewport ?? { width: 1280, height: 1000 } });
        await page.page.goto(`${server.url}host.html`, { waitUntil: 'load' });
        const frame = await (await page.page.$('#sco')).contentFrame();
        await frame.waitForFunction(() => window.kannen?.ready !== undefined, { timeout: 30_000 });
        await frame.evaluate(() => window.kannen.ready);
        return Object.assign(new Platform(), { page, frame, server });
    }

    async close() {
        await this.server.close();
    }

    async task() {
        return this.frame.$eval('#memo1', (element) => element.textContent);
    }

    async edits() {
        return this.frame.$$eval('#volumes input', (inputs) => inputs.map((input) => input.value));
    }

    async notice() {
        return this.frame.$eval('#platform-status', (element) => (element.hidden ? '' : element.textContent));
    }

    // Pours by clicking the cans, as a pupil does: the one to pour from, then the one to pour into.
    async pour(ways) {
        for (const [from, into] of ways) {
            const cans = await this.frame.$$('#can-buttons .can');
            await cans[from].click();
            await cans[into].click();
        }
    }

    // What this browser keeps under `key` in the local storage the package's page shares.
    async stored(key) {
        return this.page.page.evaluate((name) => localStorage.getItem(name), key);
    }

    async click(id) {
        await (await this.frame.$(`#${id}`)).click();
    }

    // The last value the page set for each element, and whether it closed its session.
    async sent() {
        const sent = await this.page.page.evaluate(() => window.sent);
        return Object.fromEntries(sent);
    }

    // The pupil leaves: the frame goes elsewhere, and the page ends its visit.
    async leave() {
        await this.page.page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
        await this.page.page.waitForFunction(() => window.sent.some(([element]) => element === 'LMSFinish'),
                                             { timeout: 10_000 }).catch(() => {});
    }
}

