// Runs one browser test of the page in headless Chromium; CTest runs each as a case of its own.
//
//   node run.mjs --list     the names of all tests, one a line
//   node run.mjs NAME       runs test NAME; exit status 0 when it passed
//
// Environment (set by CTest, see CMakeLists.txt):
//   KANNEN_WEB_SITE_DIR      the served folder of the page (served here on 127.0.0.1)
//   KANNEN_WEB_SINGLE_FILE   the self-contained HTML file
//   KANNEN_WEB_EXPECTED      the lines of the native kannen (expectations.mjs --out)
//   KANNEN_WEB_SHOTS         folder for the screenshots, NAME.png and NAME-STEP.png
//   KANNEN_WEB_NODE_MODULES  node_modules with puppeteer-core
//   KANNEN_CHROMIUM, KANNEN_PDFINFO, KANNEN_PDFTOTEXT, KANNEN_PDFTOPPM, KANNEN_RSVG_CONVERT:
//                            the programs

import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveFolder } from './serve.mjs';
import { TestPage } from './page.mjs';

import * as lists from './cases/lists.mjs';
import * as modes from './cases/modes.mjs';
import * as links from './cases/links.mjs';
import * as worksheet from './cases/worksheet.mjs';
import * as saved from './cases/saved.mjs';
import * as singleFile from './cases/singleFile.mjs';
import * as screens from './cases/screens.mjs';
import * as help from './cases/help.mjs';
import * as scripts from './cases/scripts.mjs';
import * as reading from './cases/reading.mjs';
import * as cans from './cases/cans.mjs';
import * as access from './cases/access.mjs';
import * as offline from './cases/offline.mjs';
import * as finder from './cases/finder.mjs';
import * as series from './cases/series.mjs';
import * as learningPackage from './cases/package.mjs';

const all = { ...lists.cases, ...modes.cases, ...links.cases, ...worksheet.cases, ...saved.cases,
              ...singleFile.cases, ...screens.cases, ...help.cases, ...scripts.cases, ...reading.cases, ...cans.cases, ...access.cases,
              ...offline.cases, ...finder.cases, ...series.cases,
              ...learningPackage.cases };

const name = process.argv[2];
if (name === '--list') {
    console.log(Object.keys(all).join('\n'));
    process.exit(0);
}
if (!all[name]) {
    console.error(`usage: node run.mjs --list | NAME (one of: ${Object.keys(all).join(', ')})`);
    process.exit(2);
}

function env(key) {
    const value = process.env[key];
    if (!value)
        throw new Error(`${key} is not set`);
    return value;
}

const shots = env('KANNEN_WEB_SHOTS');
mkdirSync(shots, { recursive: true });
const expectedRuns = JSON.parse(readFileSync(env('KANNEN_WEB_EXPECTED'), 'utf8')).runs;
// puppeteer-core is loaded only now: listing the tests needs no npm packages.
const { launchBrowser } = await import('./browser.mjs');
const server = await serveFolder(env('KANNEN_WEB_SITE_DIR'));
// The page's modules one by one, as written, for tests of a single module: the served page holds
// them inline.
const modules = await serveFolder(fileURLToPath(new URL('../../web/page/', import.meta.url)));
const browser = await launchBrowser();

// What every test gets: the browser, the page's addresses and the native kannen's lines.
const context = {
    name,
    browser,
    siteUrl: server.url,
    modulesUrl: modules.url,
    singleFile: env('KANNEN_WEB_SINGLE_FILE'),
    shotsDir: shots,
    pages: [],
    // The output of `kannen ...args`, as the committed table or the native kannen gives it.
    kannen(...args) {
        const run = expectedRuns.find((r) => JSON.stringify(r.args) === JSON.stringify(args));
        if (!run)
            throw new Error(`kannen ${args.join(' ')} is not in expected.json (add it, then --update)`);
        return run;
    },
    // A new tab; `options.viewport` as puppeteer takes it (desktop 1280 x 800 by default).
    async newPage(options = {}) {
        const page = new TestPage(await browser.newPage(), this, options);
        await page.setUp();
        this.pages.push(page);
        return page;
    },
    // A screenshot of the first tab for a person to look at: NAME-STEP.png.
    async shot(step) {
        if (this.pages.length)
            await this.pages[0].screenshot(join(shots, `${name}-${step}.png`));
    },
};

let failed = false;
try {
    await all[name](context);
    console.log(`${name}: passed`);
} catch (error) {
    failed = true;
    console.error(`${name}: FAILED\n${error.stack ?? error}`);
    for (const page of context.pages)
        for (const line of page.log)
            console.error(`  page: ${line}`);
} finally {
    // The last picture of every tab, passed or failed.
    for (const [index, page] of context.pages.entries()) {
        const file = join(shots, index ? `${name}-tab${index + 1}.png` : `${name}.png`);
        await page.screenshot(file).catch((error) => console.error(`no screenshot: ${error.message}`));
    }
    console.log(`screenshots: ${join(shots, name)}*.png`);
    await browser.close();
    await server.close();
    await modules.close();
}
process.exit(failed ? 1 : 0);
