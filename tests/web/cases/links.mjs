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
};
