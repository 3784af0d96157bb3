// How the page shows what it reads: a text that is not a volume is marked and tied to the task
// box that says which and what is used instead; why the list holds no solution stands beneath it.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

// The edits' marks, in their order: [aria-invalid, aria-describedby].
async function marks(page) {
    return page.page.evaluate(() => [1, 2, 3, 4].map((n) => {
        const edit = document.getElementById(`edit${n}`);
        return [edit.getAttribute('aria-invalid'), edit.getAttribute('aria-describedby')];
    }));
}

export const cases = {
    async unreadableVolumeIsShown(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4');
        const background = () => page.page.$eval('#edit4', (e) => getComputedStyle(e).backgroundColor);
        const readable = await background();
        await page.retype(names.edits[3], '4a');
        assert.deepEqual(await marks(page), [[null, null], [null, null], [null, null], ['true', 'memo1']]);
        assert.notEqual(await background(), readable, 'the edit is marked');
        assert.equal(await page.page.$eval('#memo1', (m) => m.textContent),
                     'Zielvolumen: „4a“ ist kein Volumen (erlaubt: 1 bis 2147483647) – gerechnet wird mit 1.');
        await t.shot('marked');
        await page.retype(names.edits[3], '4');
        assert.deepEqual(await marks(page), [[null, null], [null, null], [null, null], [null, null]]);
        assert.equal(await background(), readable);
        assert.match(await page.page.$eval('#memo1', (m) => m.textContent), /^Der Inhalt der vollständig/);
        assert.deepEqual(page.errors(), []);
    },

    async noSolutionReasonIsVisible(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,9');
        const reason = await page.page.$eval('#lbox1-reason', (r) => ({
            text: r.textContent, shown: !r.hidden && r.getBoundingClientRect().height > 0,
        }));
        assert.ok(reason.shown, 'the reason stands beneath the list');
        assert.equal(reason.text, await page.page.$eval('#lbox1', (l) => l.title));
        assert.match(reason.text, /9/);
        assert.equal(await page.page.$eval('#lbox1', (l) => l.getAttribute('aria-describedby')), 'lbox1-reason');
        await page.retype(names.edits[3], '4');
        assert.equal(await page.page.$eval('#lbox1-reason', (r) => r.hidden), true);
        assert.equal(await page.page.$eval('#lbox1', (l) => l.getAttribute('aria-describedby')), null);
        assert.deepEqual(page.errors(), []);
    },

    // Esc drops a first letter that waits for its second.
    async escDropsAWaitingLetter(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4,spiel');
        await page.press('b');
        assert.match((await page.state()).game.status, /B in …/);
        await page.press('Escape');
        assert.doesNotMatch((await page.state()).game.status, /B in …/);
        // Still waiting, "a" would pour the empty B into A; dropped, a c pours A into C.
        await page.press('a');
        await page.press('c');
        assert.equal((await page.state()).game.pours, 1, 'a c pours A into C');
        assert.deepEqual(page.errors(), []);
    },
};
