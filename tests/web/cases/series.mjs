// "Rätselreihe" on the page: the built-in series played in the game, its stars, its progress kept
// in local storage over a reload, and its link.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

async function edits(page) {
    return page.page.evaluate(() => [1, 2, 3, 4].map((n) => document.getElementById(`edit${n}`).value));
}

// Pours by clicking the cans' buttons: the can to pour from, then the one to pour into (0 is A).
async function pourCans(page, ways) {
    for (const [from, into] of ways) {
        for (const can of [from, into]) {
            const buttons = await page.page.$$('#can-buttons .can');
            await buttons[can].click();
        }
    }
    await page.frame();
}

// "Reihe neu", and its question answered yes where stars would be lost.
async function startOver(page) {
    await page.click('Reihe neu');
    if (await page.page.$eval('#series-over-ask', (dialog) => dialog.open))
        await page.click('Neu beginnen');
}

export const cases = {
    // A series of one's own played to its end by clicking the cans: three stars at the least
    // pours, two with a hint, one with twice the pours; the task box adds them up.
    async seriesToItsEnd(t) {
        const page = await t.newPage();
        await page.open('#reihe:5,3,2,1;5,3,2,4;7,3,4,2');
        await page.page.evaluate(() => localStorage.clear());
        await startOver(page);
        const played = [
            { ways: [[0, 1], [1, 2]], hint: false, stars: '★★★', total: 3 },
            { ways: [[0, 1], [1, 2], [2, 0]], hint: true, stars: '★★☆', total: 5 },
            // Four pours there and back, then the least four.
            { ways: [[0, 1], [1, 0], [0, 1], [1, 0], [0, 1], [1, 2], [0, 1], [1, 2]], hint: false, stars: '★☆☆', total: 6 },
        ];
        for (const [i, puzzle] of played.entries()) {
            let task = await page.text(names.task, 'status');
            assert.ok(task.startsWith(`Rätselreihe: Rätsel ${i + 1} von 3`), task);
            if (puzzle.hint)
                await page.click('Tipp');
            await pourCans(page, puzzle.ways);
            task = await page.text(names.task, 'status');
            assert.ok(task.includes(`Gelöst: ${puzzle.stars}`) && task.includes(`${puzzle.total} von 9 Sternen`),
                      `puzzle ${i + 1}: ${task}`);
            if (i + 1 < played.length)
                await page.click('Nächstes Rätsel');
        }
        assert.ok((await page.text(names.task, 'status')).includes('die ganze Reihe ist gelöst'));
        assert.deepEqual(page.errors(), []);
    },


    async series(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4');
        await page.page.evaluate(() => localStorage.clear());
        await page.click('Rätselreihe');
        assert.equal(await page.pressed('Rätselreihe'), 'true');
        assert.equal(await page.pressed(names.game), 'true');
        assert.deepEqual(await edits(page), ['5', '3', '2', '1']);
        assert.match(await page.page.evaluate(() => location.hash), /^#reihe:5,3,2,1;5,3,2,4;/);
        let task = await page.text(names.task, 'status');
        assert.ok(task.startsWith('Rätselreihe: Rätsel 1 von 10 · 0 von 30 Sternen'), task);

        // 5, 3, 2 and goal 1 in the least two pours: three stars.
        await page.pourAt([2, 3, 0]);
        await page.pourAt([2, 1, 2]);
        task = await page.text(names.task, 'status');
        assert.ok(task.includes('3 von 30 Sternen') && task.includes('Gelöst: ★★★'), task);
        await page.click('Nächstes Rätsel');
        assert.deepEqual(await edits(page), ['5', '3', '2', '4']);

        // A reload goes on where the series was left, with its stars.
        await page.open(await page.page.evaluate(() => location.hash));
        assert.deepEqual(await edits(page), ['5', '3', '2', '4']);
        task = await page.text(names.task, 'status');
        assert.ok(task.startsWith('Rätselreihe: Rätsel 2 von 10 · 3 von 30 Sternen'), task);

        // "Reihe neu" asks before the stars go; no keeps them.
        await page.click('Reihe neu');
        assert.equal(await page.page.$eval('#series-over-ask', (dialog) => dialog.open), true);
        await t.shot('asked');
        assert.equal(await page.page.$eval('#series-over', (b) => b.closest('.commands')), null,
                     'apart from "Nächstes Rätsel"');
        assert.equal(await page.page.$eval('#series-over-question', (p) => p.textContent),
                     'Die Reihe neu beginnen? Alle 3 Sterne gehen verloren.');
        await page.click('Abbrechen');
        assert.deepEqual(await edits(page), ['5', '3', '2', '4']);
        assert.ok((await page.text(names.task, 'status')).includes('3 von 30 Sternen'));
        await page.click('Reihe neu');
        await page.click('Neu beginnen');
        assert.deepEqual(await edits(page), ['5', '3', '2', '1']);
        assert.ok((await page.text(names.task, 'status')).includes('0 von 30 Sternen'));
        await page.click('Rätselreihe');
        assert.equal(await page.pressed('Rätselreihe'), 'false');

        // A series of one's own: a list of puzzles played as a series, with its link.
        await page.click('Mehrere Rätsel …');
        await page.retype('Rätsel', '9 7 4 2; 12 7 5 6');
        await page.click('Als Reihe spielen');
        assert.equal(await page.pressed('Rätselreihe'), 'true');
        assert.deepEqual(await edits(page), ['9', '7', '4', '2']);
        assert.equal(await page.page.evaluate(() => location.hash), '#reihe:9,7,4,2;12,7,5,6');
        assert.deepEqual(page.errors(), []);
    },
    // Outside a package an answer view costs stars as a hint does, and the status says so; other
    // volumes typed in leave the series, which the status says too.
    async answerViewsAndLeavingTheSeries(t) {
        const page = await t.newPage({ viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } });
        await page.open('#reihe:5,3,2,1;5,3,2,4');
        await page.page.evaluate(() => localStorage.clear());
        await startOver(page);
        await page.click('Entfernungen');
        await page.click('Entfernungen');
        let task = await page.text(names.task, 'status');
        assert.ok(task.includes('Entfernungen angesehen: ein Stern weniger'), task);
        await pourCans(page, [[0, 1], [1, 2]]);
        task = await page.text(names.task, 'status');
        assert.ok(task.includes('Gelöst: ★★☆'), task);
        await t.shot('phone');
        await page.click('Nächstes Rätsel');
        assert.ok(!(await page.text(names.task, 'status')).includes('angesehen'));

        await page.retype(names.edits[3], '2');
        task = await page.text(names.task, 'status');
        assert.ok(task.startsWith('Rätselreihe beendet: Diese Volumen gehören nicht zu Rätsel 2 von 2.'), task);
        assert.equal(await page.pressed('Rätselreihe'), 'false');
        assert.equal(await page.page.evaluate(() => location.hash), '#5,3,2,2,spiel');
        assert.deepEqual(page.errors(), []);
    },
};
