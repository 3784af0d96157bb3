#!/usr/bin/env node
// Regenerates the guide's pictures of the web page, docs/web-desktop.png and docs/web-phone.png,
// and of the learning package, docs/web-package.png (the list made into a package) and
// docs/web-platform.png (the package's page in a SCORM 1.2 runtime), from a build of the web
// preset (scripts/web or `cmake --workflow --preset web` first).
//   scripts/web-screenshots.mjs [BUILD]      BUILD: build/web by default

import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../..');
const build = resolve(process.argv[2] ?? join(root, 'build/web'));
process.env.KANNEN_WEB_NODE_MODULES ??= join(build, 'tests/web/npm/node_modules');
const { launchBrowser, npmPackage } = await import('../tests/web/browser.mjs');
const { serveFolder } = await import('../tests/web/serve.mjs');
const { Platform } = await import('../tests/web/platform.mjs');

const nextFrame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

async function openPage(browser, server, viewport, hash) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(`${server.url}${hash}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    return page;
}

async function shoot(page, file, fullPage = false) {
    await nextFrame(page);
    await page.screenshot({ path: join(root, file), fullPage });
    console.log(`${file} written`);
}

const server = await serveFolder(join(build, 'web/site'));
const browser = await launchBrowser();
const folder = mkdtempSync(join(tmpdir(), 'kannen-shots-'));
try {
    const shots = [
        // file, viewport, whole page
        ['docs/web-desktop.png', { width: 1100, height: 720 }, false],
        ['docs/web-phone.png', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, true],
    ];
    for (const [file, viewport, fullPage] of shots) {
        const page = await openPage(browser, server, viewport, '#8,5,3,4');
        // The first solution chosen, so that the diagram shows its path.
        const first = await page.waitForSelector('[role="listbox"] [role="option"][aria-posinset="1"]');
        await first.click();
        await shoot(page, file, fullPage);
        await page.close();
    }

    // A teacher's list of puzzles, about to be saved as a learning package.
    const teacher = await openPage(browser, server, { width: 1100, height: 720 }, '#8,5,3,4');
    const session = await teacher.createCDPSession();
    await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await teacher.click('#puzzles-open');
    await teacher.click('#puzzle-list', { clickCount: 3 });
    await teacher.keyboard.type('5 3 2 1; 7 3 4 2; 8 5 3 4; 10 3 7 5');
    await teacher.hover('#puzzles-package');
    await shoot(teacher, 'docs/web-package.png');
    await teacher.click('#puzzles-package');
    let zip = null;
    for (let waited = 0; !zip && waited < 10_000; waited += 100) {
        zip = readdirSync(folder).find((name) => name.endsWith('.zip'));
        if (!zip) await new Promise((done) => setTimeout(done, 100));
    }
    const { strFromU8, unzipSync } = npmPackage('fflate');
    const files = Object.fromEntries(Object.entries(unzipSync(new Uint8Array(readFileSync(join(folder, zip)))))
        .map(([name, bytes]) => [name, strFromU8(bytes)]));

    // A pupil in the platform, the first puzzle solved.
    const tabs = {
        async newPage({ viewport }) {
            const page = await browser.newPage();
            await page.setViewport(viewport);
            return { page };
        },
    };
    const platform = await Platform.open(tabs, join(folder), files, {
        viewport: { width: 1100, height: 760 },
        caption: 'Lernplattform (SCORM 1.2, hier scorm-again) · Kannenspiel: Rätselreihe mit 4 Rätseln',
    });
    await platform.pour([[0, 1], [1, 2]]);
    await shoot(platform.page.page, 'docs/web-platform.png');
    await platform.close();
} finally {
    await browser.close();
    await server.close();
    rmSync(folder, { recursive: true, force: true });
}
