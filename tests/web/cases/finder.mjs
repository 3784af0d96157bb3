// "Rätsel suchen": the search in a worker, its table against kannen --find for the same choices,
// a search stopped with the rows it found, a row opened on the page and rows put on a worksheet,
// and the head over its columns on a finger's screen.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

const finder = {
    largest: 'Größte Kanne (1 bis 200)',
    pours: 'Umfüllungen',
    rows: 'Gefundene Rätsel',
    withoutMirrors: 'Ohne Spiegelbilder (B und C getauscht)',
};

// The pieces between TABs of the head and of the first row shown, each piece with its text and
// its extent across the page, and the rows' own extent.
async function headAndFirstRow(page) {
    return page.page.evaluate(() => {
        const pieces = (element) => {
            const found = [];
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                let start = 0;
                for (const piece of node.textContent.split('\t')) {
                    if (piece) {
                        const range = document.createRange();
                        range.setStart(node, start);
                        range.setEnd(node, start + piece.length);
                        const box = range.getBoundingClientRect();
                        found.push({ text: piece, left: box.left, right: box.right });
                    }
                    start += piece.length + 1;
                }
            }
            return found;
        };
        const rows = document.querySelector('#finder-rows .rows').getBoundingClientRect();
        return {
            head: pieces(document.querySelector('#finder .caption')),
            row: pieces(document.querySelector('#finder-rows [role="option"]')),
            left: rows.left,
            right: rows.right,
        };
    });
}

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
        // An open range of pours, and one of each puzzle and its mirror image.
        for (const [largest, pours, shortest, withoutMirrors] of [['14', '12-40', false, false],
                                                                  ['12', '8-', true, true],
                                                                  ['12', '8-40', true, false]]) {
            await page.retype(finder.largest, largest);
            await page.retype(finder.pours, pours);
            for (const [name, on] of [['Kürzeste Wege statt der festen Umfüllfolgen', shortest],
                                      [finder.withoutMirrors, withoutMirrors]]) {
                const box = await page.control(name, 'checkbox');
                if ((await box.evaluate((e) => e.checked)) !== on)
                    await box.click();
            }
            await page.click('Suchen');
            await searchEnded(page);
            const args = ['--find', '--max-capacity', largest, '--pours', pours, ...(shortest ? ['--shortest'] : []),
                          ...(withoutMirrors ? ['--no-mirrors'] : [])];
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

    // On a finger's screen, a phone's and a tablet's, the font is larger: each head stands over
    // its column, its right edge on the right edge of the numbers below it, and within the rows.
    async finderHeadOverItsColumns(t) {
        for (const [name, viewport] of [
            ['phone', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
            ['tablet', { width: 1024, height: 768, isMobile: true, hasTouch: true }]]) {
            const page = await t.newPage({ viewport });
            await page.open('#8,5,3,4');
            await page.tap('Rätsel suchen …');
            await page.retype(finder.largest, '60');
            await page.tap('Suchen');
            await searchEnded(page);
            await page.screenshot(`${t.shotsDir}/${t.name}-${name}.png`);
            const { head, row, left, right } = await headAndFirstRow(page);
            assert.deepEqual(head.map((piece) => piece.text), ['Kanne A', 'B', 'C', 'Ziel', 'Umfüllungen'], name);
            assert.equal(row.length, head.length, `${name}: ${row.map((piece) => piece.text)}`);
            head.forEach((piece, i) => {
                assert.ok(Math.abs(piece.right - row[i].right) <= 1,
                          `${name}: "${piece.text}" ends at ${piece.right}, its column at ${row[i].right}`);
                assert.ok(piece.left >= left - 1 && piece.right <= right + 1,
                          `${name}: "${piece.text}" (${piece.left} to ${piece.right}) is cut, the rows span ${left} to ${right}`);
                if (i + 1 < row.length)
                    assert.ok(piece.right < row[i + 1].left,
                              `${name}: "${piece.text}" reaches into the next column`);
            });
            assert.deepEqual(page.errors(), []);
        }
    },
};
