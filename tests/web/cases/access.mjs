// The page checked by axe-core in each of its states: what a screen reader reads and what a weak
// eye sees must hold everywhere, not only where a test looks.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

// The states one after the other, each from the one before: what a person does to get there.
const kStates = [
    ['start', async () => {}],
    ['chosen', async (page) => page.clickLine(names.solutions, 2)],
    ['shortest', async (page) => page.click(names.shortest)],
    ['game', async (page) => page.click(names.game)],
    ['guide', async (page) => page.press('F1')],
    ['about', async (page) => {
        await page.click('Schließen');
        await page.click('Über Kannenspiel');
    }],
];

export const cases = {
    // At desktop and phone width: no rule of axe-core broken in any state.
    async accessibilityRules(t) {
        const viewports = {
            desktop: { width: 1280, height: 800 },
            phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        };
        const found = [];
        for (const [size, viewport] of Object.entries(viewports)) {
            const page = await t.newPage({ viewport });
            await page.open('#8,5,3,4');
            for (const [state, reach] of kStates) {
                await reach(page);
                for (const violation of await page.accessibilityViolations())
                    found.push(`${size}, ${state}: ${violation}`);
            }
            assert.deepEqual(page.errors(), [], size);
        }
        assert.deepEqual(found, []);
    },

    // Each pour, undo, redo and hint is said from a polite live region, the same words again as
    // a new text; the status shows them on a line of their own. The step list is named as its
    // caption reads.
    async gameIsHeardFromALiveRegion(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4,spiel');
        const region = await page.page.$('[aria-live="polite"]:not([role])');
        assert.ok(region, 'a live region of its own');
        assert.equal(await region.evaluate((element) => element.textContent), '');
        // What a screen reader hears: each text the region is given.
        await region.evaluate((element) => {
            window.heard = [];
            new MutationObserver((changes) => {
                for (const change of changes)
                    for (const node of change.addedNodes)
                        window.heard.push(node.textContent);
            }).observe(element, { childList: true, characterData: true, subtree: true });
        });
        await page.focus(names.diagram, 'img');
        await page.press('KeyA');
        await page.press('KeyB');
        await page.chord(['Control'], 'KeyZ');
        await page.chord(['Control', 'Shift'], 'KeyZ');
        await page.chord(['Control'], 'KeyZ');
        await page.chord(['Control', 'Shift'], 'KeyZ');
        await page.press('KeyH');
        const hint = 'Tipp: B in C gießen, dann bist du nach 5 Umfüllungen am Ziel. Jetzt: A 3, B 5, C 0.';
        assert.deepEqual(await page.page.evaluate(() => window.heard), [
            'A in …', 'A in B: A 3, B 5, C 0', 'A in B zurückgenommen: A 8, B 0, C 0',
            'A in B wiederholt: A 3, B 5, C 0', 'A in B zurückgenommen: A 8, B 0, C 0',
            'A in B wiederholt: A 3, B 5, C 0', hint]);
        const status = await page.text(names.task, 'status');
        assert.ok(status.split('\n').includes(hint), status);
        assert.ok(await page.hasControl('Gespielte Schritte', 'listbox'), 'the played steps by their name');
        await page.chord(['Control'], 'KeyG');
        assert.ok(await page.hasControl(names.steps, 'listbox'), 'off the game, the solution\'s steps');
        assert.deepEqual(page.errors(), []);
    },

    // While a series runs, "Nächstes Rätsel" is a button beside the game's commands and the key N.
    async nextPuzzleByItsKey(t) {
        const page = await t.newPage();
        await page.open('#reihe:5,3,2,1;5,3,2,4;7,3,4,2');
        const next = await page.control('Nächstes Rätsel', 'button');
        assert.equal(await next.evaluate((element) => element.getAttribute('aria-keyshortcuts')), 'N');
        assert.equal(await next.evaluate((element) => element.closest('.commands') !== null), true);
        assert.ok((await page.text(names.task, 'status')).startsWith('Rätselreihe: Rätsel 1 von 3'));
        await page.focus(names.diagram, 'img');
        await page.press('KeyN');
        assert.ok((await page.text(names.task, 'status')).startsWith('Rätselreihe: Rätsel 2 von 3'));
        // Without a series there is no next puzzle, and N does nothing.
        await page.click('Rätselreihe');
        assert.equal(await page.hasControl('Nächstes Rätsel', 'button'), false);
        const before = await page.editTexts();
        await page.press('KeyN');
        assert.deepEqual(await page.editTexts(), before);
        assert.deepEqual(page.errors(), []);
    },
};
