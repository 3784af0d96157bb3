// Debian's Chromium under puppeteer-core, for the browser tests and the in-browser benchmark.
// puppeteer-core and axe-core come from `npm ci` into the build folder (KANNEN_WEB_NODE_MODULES),
// or from a node_modules folder above this one.

import { createRequire } from 'node:module';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(process.env.KANNEN_WEB_NODE_MODULES
    ? join(process.env.KANNEN_WEB_NODE_MODULES, '..', 'package.json')
    : import.meta.url);

export const puppeteer = require('puppeteer-core');

// A file of an npm package of the tests (scorm-again's runtime), and such a package itself (fflate).
export function npmFile(spec) {
    // Looked up in the node_modules folders themselves: a package need not export every file.
    const found = require.resolve.paths(spec).map((folder) => join(folder, spec)).find((file) => existsSync(file));
    if (!found)
        throw new Error(`${spec} is in no node_modules folder`);
    return found;
}
export function npmPackage(name) {
    return require(name);
}

// axe-core's script, to be run in a page: it finds what a screen reader or a weak eye would miss.
export function axeScript() {
    return readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
}

// Flags that keep a browser on a machine without network quiet: no background connections,
// no component updates, no sync, no QUIC. As root Chromium needs --no-sandbox.
const quietFlags = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
];

// A new headless Chromium with an empty profile of its own, removed again by close().
export async function launchBrowser() {
    const profile = mkdtempSync(join(tmpdir(), 'kannen-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.KANNEN_CHROMIUM || '/usr/bin/chromium',
        headless: true, // the new headless mode (--headless=new)
        userDataDir: profile,
        args: quietFlags,
        protocolTimeout: 120_000,
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}
