#!/usr/bin/env node
// Regenerates the README's pictures of the web page, docs/web-desktop.png and docs/web-phone.png,
// from a build of the web preset (scripts/web or `cmake --workflow --preset web` first).
//   scripts/web-screenshots.mjs [BUILD]      BUILD: build/web by default

import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../..');
const build = resolve(process.argv[2] ?? join(root, 'build/web'));
process.env.KANNEN_WEB_NODE_MODULES ??= join(build, 'tests/web/npm/node_modules');
const { launchBrowser } = await import('../tests/web/browser.mjs');
const { serveFolder } = await import('../tests/web/serve.mjs');

const server = await serveFolder(join(build, 'web/site'));
const browser = await launchBrowser();
try {
    const shots = [
        // file, viewport, whole page
        ['docs/web-desktop.png', { width: 1100, height: 720 }, false],
        ['docs/web-phone.png', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, true],
    ];
    for (const [file, viewport, fullPage] of shots) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(`${server.url}#8,5,3,4`);
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        // The first solution chosen, so that the diagram shows its path.
        const first = await page.waitForSelector('[role="listbox"] [role="option"][aria-posinset="1"]');
        await first.click();
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
        await page.screenshot({ path: join(root, file), fullPage });
        console.log(`${file} written`);
        await page.close();
    }
} finally {
    await browser.close();
    await server.close();
}
