// The page as it reaches people in one file: opened from disk, alone in a folder.

import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { expectSharpDiagram } from '../checks.mjs';
import { names } from '../page.mjs';

export const cases = {
    // The self-contained file, alone in a folder and opened from disk, works with no request
    // beyond itself, with a link's hash too.
    async singleFile(t) {
        const folder = mkdtempSync(join(tmpdir(), 'kannen-single-'));
        try {
            const file = join(folder, basename(t.singleFile));
            copyFileSync(t.singleFile, file);
            const url = pathToFileURL(file).href;
            const page = await t.newPage();
            const requests = [];
            page.page.on('request', (request) => requests.push(request.url()));
            await page.open('', url);
            assert.deepEqual(await page.allLines(names.solutions), t.kannen('8', '5', '3', '4').lines);
            await expectSharpDiagram(page, 'from disk');
            await page.clickLine(names.solutions, 3);
            assert.deepEqual(await page.allLines(names.steps), t.kannen('8', '5', '3', '4', '--pick', '3').lines);
            await t.shot('opened');

            await page.open('#9,7,4,2,kurz', url);
            assert.deepEqual(await page.allLines(names.solutions),
                             t.kannen('9', '7', '4', '2', '--shortest').lines);
            // The finder's worker starts from the file too, with the core the file holds.
            await page.click('Rätsel suchen …');
            await page.retype('Umfüllungen', '12-40');
            await page.retype('Größte Kanne (1 bis 200)', '14');
            await page.click('Suchen');
            await page.page.waitForFunction(
                () => document.getElementById('finder-start').textContent === 'Suchen' &&
                      !document.getElementById('finder-status').textContent.startsWith('Suche'),
                { timeout: 60_000 });
            const found = t.kannen('--find', '--max-capacity', '14', '--pours', '12-40').lines.slice(1);
            assert.equal(await page.page.$eval('#finder-status', (e) => e.textContent),
                         `${found.length} Rätsel, die schwersten zuerst.`);
            const foreign = requests.filter((address) => !address.startsWith(url) &&
                !/^(data|blob|about):/.test(address));
            assert.deepEqual(foreign, [], 'the file needs nothing beside itself');
            assert.deepEqual(page.errors(), []);

            // A browser without Uint8Array.fromBase64 decodes the WebAssembly by itself.
            const older = await t.newPage();
            await older.page.evaluateOnNewDocument(() => { delete Uint8Array.fromBase64; });
            await older.open('#8,5,3,4', url);
            assert.equal(await older.page.evaluate(() => 'fromBase64' in Uint8Array), false);
            assert.deepEqual(await older.allLines(names.solutions), t.kannen('8', '5', '3', '4').lines);
            assert.deepEqual(older.errors(), []);
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    },
};
