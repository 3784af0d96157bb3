// "Rätsel suchen": the search in a worker, its table against kannen --find for the same choices,
// a search stopped with the rows it found, a row opened on the page and rows put on a worksheet.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

const finder = {
    largest: 'Größte Kanne (1 bis 200)',
    pours: 'Umfüllungen',
    rows: 'Gefundene Rätsel',
};

// Waits until the search has ended, complete or stopped.
async function searchEnded(page) {
    await page.page.waitForFunction(
        () => document.getElementById('finder-start').textContent === 'Suchen' &&
              !document.getElementById('finder-status').textContent.startsWith('Suche'),
        { timeout: 120_000 });
    await page.frame();
}

async function status(page) {
    return page.page.$eval('#finder-status', (e) => e.textContent);
}

export const cases = {
    async finder(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4');
        await page.click('Rätsel suchen …');
        let rows = [];
        for (const [largest, pours, shortest] of [['10', '12-40', false], ['12', '8-40', true]]) {
            await page.retype(finder.largest, largest);
            await page.retype(finder.pours, pours);
            const box = await page.control('Kürzeste Wege statt der festen Umfüllfolgen', 'checkbox');
            if ((await box.evaluate((e) => e.checked)) !== shortest)
                await box.click();
            await page.click('Suchen');
            await searchEnded(page);
            const args = ['--find', '--max-capacity', largest, '--pours', pours, ...(shortest ? ['--shortest'] : [])];
            const expected = t.kannen(...args).lines.slice(1);
            assert.deepEqual(await page.allLines(finder.rows), expected, `kannen ${args.join(' ')}`);
            assert.equal(await status(page), `${expected.length} Rätsel, die schwersten zuerst.`);
            rows = expected;
        }
        await t.shot('found');

        // A row opens its puzzle, with the list its pours were counted in; another goes onto the
        // worksheet of several puzzles.
        // Home from the keyboard goes back to the first row, the hardest.
        await (await page.control(finder.rows, 'listbox')).focus();
        await page.press('Home');
        await page.clickLine(finder.rows, 2);
        await page.click('Aufs Arbeitsblatt');
        await page.clickLine(finder.rows, 1);
        await page.click('Öffnen');
        const first = rows[0].split('\t');
        for (let i = 0; i < 4; ++i)
            assert.equal(await page.page.$eval(`#edit${i + 1}`, (e) => e.value), first[i], `edit ${i + 1}`);
        assert.equal(await page.pressed(names.shortest), 'true');
        const second = rows[1].split('\t');
        await page.click('Mehrere Rätsel …');
        assert.equal(await (await page.control('Rätsel', 'textbox')).evaluate((e) => e.value),
                     `${second.slice(0, 4).join(' ')} kurz`);
        await page.page.keyboard.press('Escape');

        // Stopped: the rows of the triples searched, and the page answered meanwhile.
        await page.click('Rätsel suchen …');
        await page.retype(finder.largest, '200');
        await page.retype(finder.pours, '');
        await page.click('Suchen');
        await page.page.waitForFunction(() => document.getElementById('finder-progress').value > 0.01,
                                        { timeout: 60_000 });
        assert.equal(await page.page.$eval('#finder-start', (e) => e.textContent), 'Anhalten');
        await page.click('Anhalten');
        await searchEnded(page);
        assert.match(await status(page), /^Angehalten nach Kanne A = \d+, B = \d+: [\d.]+ Rätsel, die schwersten zuerst\.$/);
        assert.ok((await page.shownLines(finder.rows)).length > 0, 'the rows found are shown');
        assert.deepEqual(page.errors(), []);
    },
};
