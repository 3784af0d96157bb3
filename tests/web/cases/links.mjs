// A puzzle as a link: #A,B,C,Z with an optional mode (kurz, spiel).

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

// Checks that the page shows the puzzle `volumes` in `mode`.
async function expectPuzzle(t, page, volumes, mode, label) {
    for (const [button, on] of [[names.shortest, mode === 'kurz'], [names.game, mode === 'spiel']])
        assert.equal(await page.pressed(button), String(on), `${label}: "${button}"`);
    if (mode === 'spiel') {
        const { game } = await page.state();
        assert.deepEqual(game?.state, [Number(volumes[0]), 0, 0], `${label}: a new game`);
        assert.deepEqual((await page.state()).volumes, volumes.map(Number), `${label}: the volumes`);
    } else {
        const args = mode === 'kurz' ? [...volumes, '--shortest'] : volumes;
        assert.deepEqual(await page.allLines(names.solutions), t.kannen(...args).lines, `${label}: the lines`);
    }
}

export const cases = {
    // Opening a link sets the edits and the mode; the address follows every edit without new
    // history entries; "Link kopieren" copies an address that opens the same puzzle in a new tab;
    // a new hash in the same tab opens its puzzle.
    async linkRoundTrip(t) {
        const rows = [
            // the link, the volumes as kannen takes them, the mode
            ['#12,7,5,6', ['12', '7', '5', '6'], 'fest'],
            ['#9,7,4,2,kurz', ['9', '7', '4', '2'], 'kurz'],
            ['#8,5,3,4,spiel', ['8', '5', '3', '4'], 'spiel'],
            ['#$10,5,3,4', ['16', '5', '3', '4'], 'fest'],
            ['#abc,5,3,4', ['1', '5', '3', '4'], 'fest'],
            ['#8,5,3,4,unbekannt', ['8', '5', '3', '4'], 'fest'],
            ['', ['8', '5', '3', '4'], 'fest'],
        ];
        const page = await t.newPage();
        for (const [hash, volumes, mode] of rows) {
            await page.open(hash);
            await expectPuzzle(t, page, volumes, mode, `opened ${hash || 'without a hash'}`);
        }

        // The address follows the edits and the mode, in place.
        await page.open('#12,7,5,6');
        const history = await page.page.evaluate(() => history.length);
        await page.retype(names.edits[1], '5');
        await page.retype(names.edits[3], '4');
        assert.equal(await page.page.evaluate(() => location.hash), '#12,5,5,4');
        await page.click(names.shortest);
        assert.equal(await page.page.evaluate(() => location.hash), '#12,5,5,4,kurz');
        assert.equal(await page.page.evaluate(() => history.length), history, 'no new history entries');
        await t.shot('edited');

        // Copy the link and open it in a new tab.
        const origin = new URL(t.siteUrl).origin;
        // A person's browser asks once; this one is told yes beforehand.
        await t.browser.defaultBrowserContext().overridePermissions(origin, [
            'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        await page.click(names.copyLink);
        await page.page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '',
                                        { timeout: 10_000 }).catch(() => {});
        const copied = await page.page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, await page.page.evaluate(() => location.href));
        const other = await t.newPage();
        await other.open('', copied);
        await expectPuzzle(t, other, ['12', '5', '5', '4'], 'kurz', 'the copied link');
        assert.deepEqual(await other.editTexts(), ['12', '5', '5', '4']);

        // A new hash in the first tab (the address bar edited) opens that puzzle.
        await page.page.bringToFront();
        await page.page.goto(`${t.siteUrl}#9,7,4,2`);
        await page.frame();
        await expectPuzzle(t, page, ['9', '7', '4', '2'], 'fest', 'hash changed');
        assert.deepEqual(await page.editTexts(), ['9', '7', '4', '2']);
        assert.deepEqual(page.errors(), []);
        assert.deepEqual(other.errors(), []);
    },

    // A series link that does not read, opened as a new document or by a new hash, changes
    // nothing: the edits stay, the page says which puzzle does not read (or the limit), and the
    // address keeps what was typed until the next change. Its colon or blanks escaped, as an
    // address bar or a mail program passes it on, a series link still opens its series.
    async seriesLinkThatDoesNotRead(t) {
        const many = (count) => Array(count).fill('8,5,3,4').join(';');
        const refused = [
            // the link, a part of what the page says
            ['#reihe:8,5,3,4;9,7,x,2', 'Rätsel 2: „x“'],
            ['#reihe%3A8,5,3,4;9,7,x,2', 'Rätsel 2: „x“'],
            ['#reihe:8,5,3', 'Rätsel 1: vier Volumen'],
            [`#reihe:${many(51)}`, 'höchstens 50 Rätsel'],
            [`#reihe:${many(5000)}`, 'höchstens 50 Rätsel'],
        ];
        const page = await t.newPage();
        const note = () => page.page.$eval('#link-error', (element) => (element.hidden ? '' : element.textContent));
        const hash = () => page.page.evaluate(() => location.hash);
        for (const [link, says] of refused) {
            await page.open(link);
            const label = link.slice(0, 40);
            assert.deepEqual(await page.editTexts(), ['8', '5', '3', '4'], `${label}: the edits as they were`);
            assert.equal(await page.pressed('Rätselreihe'), 'false', label);
            assert.ok((await note()).includes(says), `${label}: ${await note()}`);
            assert.equal(await hash(), link, `${label}: the address as typed`);
        }
        // A new hash in a game of other volumes leaves the game as it is.
        await page.open('#9,7,4,2,spiel');
        await page.page.evaluate(() => { location.hash = '#reihe:9,7,4,2;9,7,x,2'; });
        await page.page.waitForFunction(() => !document.getElementById('link-error').hidden, { timeout: 10_000 });
        assert.deepEqual(await page.editTexts(), ['9', '7', '4', '2']);
        assert.equal(await page.pressed(names.game), 'true');
        assert.equal(await page.pressed('Rätselreihe'), 'false');
        // The next change takes the note and the address along.
        await page.retype(names.edits[0], '10');
        assert.equal(await note(), '');
        assert.equal(await hash(), '#10,7,4,2,spiel');

        for (const link of ['#reihe%3A8,5,3,4;9,7,4,2', '#reihe:8%205%203%204;%209,7,4,2']) {
            await page.open(link);
            assert.equal(await page.pressed('Rätselreihe'), 'true', link);
            assert.deepEqual(await page.editTexts(), ['8', '5', '3', '4'], link);
            const task = await page.text(names.task, 'status');
            assert.ok(task.startsWith('Rätselreihe: Rätsel 1 von 2'), `${link}: ${task}`);
            assert.equal(await note(), '', link);
            assert.equal(await hash(), '#reihe:8,5,3,4;9,7,4,2', `${link}: the series' own link`);
        }
        assert.deepEqual(page.errors(), []);
    },
};
