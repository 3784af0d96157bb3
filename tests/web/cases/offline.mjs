// The served page installs and works offline: its manifest names the program with icons made
// from its own, and after one visit a reload without a network shows the start lines.

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { names } from '../page.mjs';
import { serveFolder } from '../serve.mjs';

export const cases = {
    async installableAndOffline(t) {
        const page = await t.newPage();
        await page.open('');
        const manifest = await page.page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            const response = await fetch(link.href);
            const parsed = await response.json();
            const icons = [];
            for (const icon of parsed.icons) {
                const image = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
                icons.push({ sizes: icon.sizes, width: image.width, height: image.height });
            }
            return { parsed, icons, type: response.headers.get('content-type') };
        });
        assert.match(manifest.type, /manifest\+json/);
        assert.equal(manifest.parsed.name, 'Kannenspiel');
        assert.equal(manifest.parsed.short_name, 'Kannenspiel');
        assert.equal(manifest.parsed.display, 'standalone');
        assert.equal(manifest.parsed.start_url, './');
        assert.ok(manifest.parsed.theme_color);
        assert.deepEqual(manifest.icons, [{ sizes: '192x192', width: 192, height: 192 },
                                          { sizes: '512x512', width: 512, height: 512 }]);

        // The worker takes the page over, then the network goes.
        await page.page.waitForFunction(() => navigator.serviceWorker?.controller !== null &&
                                              navigator.serviceWorker?.controller !== undefined,
                                        { timeout: 20_000 });
        const online = await page.allLines(names.solutions);
        await page.page.setOfflineMode(true);
        await page.page.reload({ waitUntil: 'load' });
        await page.ready();
        assert.deepEqual(await page.allLines(names.solutions), online, 'the start lines, offline');
        assert.deepEqual(online, t.kannen('8', '5', '3', '4').lines);
        await t.shot('offline');
        await page.page.setOfflineMode(false);
        // Offline the reload's own request fails by design: only what the page itself logged counts.
        assert.deepEqual(page.errors().filter((line) => !line.includes('ERR_INTERNET_DISCONNECTED')), []);
    },

    // Behind a plain server (no cache headers, as Python's http.server serves), where the browser
    // guesses how long its copy of a file is fresh: the first visit fetches the page once, and a
    // new build's worker asks the server for each file, so that the page shows the new build
    // after the update rather than the old one for good.
    async newBuildBehindAPlainServer(t) {
        const folder = mkdtempSync(join(tmpdir(), 'kannen-builds-'));
        let server = null;
        try {
            cpSync(process.env.KANNEN_WEB_SITE_DIR, folder, { recursive: true });
            // Build A, a month old: a guess keeps it fresh for days.
            const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
            for (const file of readdirSync(folder))
                utimesSync(join(folder, file), monthAgo, monthAgo);
            server = await serveFolder(folder, 0, { plain: true });
            const page = await t.newPage();
            await page.open('', server.url);
            await page.page.waitForFunction(() => Boolean(navigator.serviceWorker?.controller), { timeout: 20_000 });
            const whole = server.requests.filter((r) => ['/', '/index.html'].includes(r.path) && r.status === 200);
            assert.equal(whole.length, 1, `the page moved once: ${JSON.stringify(server.requests)}`);

            // Build B: a changed page and its worker with a new cache, as a new build writes them.
            const html = readFileSync(join(folder, 'index.html'), 'utf8');
            writeFileSync(join(folder, 'index.html'),
                          html.replace('<title>', '<meta name="kannen-build" content="B">\n<title>'));
            const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
            assert.match(worker, /kannenspiel-[0-9a-f]{16}/);
            writeFileSync(join(folder, 'sw.js'), worker.replace(/kannenspiel-[0-9a-f]{16}/, 'kannenspiel-b0b0b0b0b0b0b0b0'));

            // The next visit finds the new worker; once it has taken over, the page is build B.
            await page.page.reload({ waitUntil: 'load' });
            await page.ready();
            await page.page.waitForFunction(async () => (await caches.keys()).join() === 'kannenspiel-b0b0b0b0b0b0b0b0',
                                            { timeout: 20_000 });
            await page.page.reload({ waitUntil: 'load' });
            await page.ready();
            const build = await page.page.evaluate(() => document.querySelector('meta[name="kannen-build"]')?.content ?? 'A');
            assert.equal(build, 'B', 'the new build after the update');
            assert.deepEqual(await page.allLines(names.solutions), t.kannen('8', '5', '3', '4').lines);
            assert.deepEqual(page.errors(), []);
        } finally {
            await server?.close();
            rmSync(folder, { recursive: true, force: true });
        }
    },
};
