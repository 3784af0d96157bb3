// Debian's Chromium under puppeteer-core, for the browser tests and the in-browser benchmark.
// puppeteer-core comes from `npm ci` into the build folder (KANNEN_WEB_NODE_MODULES), or from a
// node_modules folder above this one.

import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function loadPuppeteer() {
    const from = process.env.KANNEN_WEB_NODE_MODULES
        ? join(process.env.KANNEN_WEB_NODE_MODULES, '..', 'package.json')
        : import.meta.url;
    return createRequire(from)('puppeteer-core');
}

export const puppeteer = loadPuppeteer();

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
