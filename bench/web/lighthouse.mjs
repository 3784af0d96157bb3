// Lighthouse's four scores of the served page, in its mobile and desktop presets (a benchmark,
// not a test: it prints figures). The page is served as deployed (gzip, revalidated by ETag).
//
//   npm ci --prefix bench/web/lighthouse      once: Lighthouse, pinned in its own lock file
//   node bench/web/lighthouse.mjs [BUILD]      BUILD: the web preset's folder, build/web by default
//
// Goals: 100 in all four on desktop; on mobile at least 95 in performance and 100 in the rest.

import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const build = resolve(process.argv[2] ?? 'build/web');
const here = fileURLToPath(new URL('.', import.meta.url));
const require = createRequire(join(here, 'lighthouse/node_modules/'));
const lighthouse = (await import(require.resolve('lighthouse'))).default;
const desktopConfig = (await import(require.resolve('lighthouse/core/config/desktop-config.js'))).default;
const chromeLauncher = await import(require.resolve('chrome-launcher'));
const { serveFolder } = await import('../../tests/web/serve.mjs');

const chromePath = process.env.KANNEN_CHROMIUM ?? '/usr/bin/chromium';
// As root Chromium starts only without its sandbox; the project's users are not root.
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync',
               ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
const server = await serveFolder(join(build, 'web/site'), 0, { asDeployed: true });
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const goals = { desktop: { performance: 100 }, mobile: { performance: 95 } };

let failed = false;
try {
    for (const [preset, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
        const chrome = await chromeLauncher.launch({ chromePath, chromeFlags: flags });
        try {
            const result = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error',
                                                         onlyCategories: categories }, config);
            const scores = categories.map((c) => [c, Math.round(100 * (result.lhr.categories[c].score ?? 0))]);
            const line = scores.map(([c, s]) => {
                const goal = goals[preset][c] ?? 100;
                if (s < goal)
                    failed = true;
                return `${c} ${s}${s < goal ? ` (goal ${goal})` : ''}`;
            }).join(', ');
            const audits = result.lhr.audits;
            console.log(`${preset.padEnd(8)} ${line}`);
            console.log(`         first contentful paint ${audits['first-contentful-paint'].displayValue}, ` +
                        `largest ${audits['largest-contentful-paint'].displayValue}, total blocking time ` +
                        `${audits['total-blocking-time'].displayValue}`);
        } finally {
            await chrome.kill();
        }
    }
} finally {
    await server.close();
}
process.exit(failed ? 1 : 0);
