// The served page installs and works offline: its manifest names the program with icons made
// from its own, and after one visit a reload without a network shows the start lines.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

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
};
