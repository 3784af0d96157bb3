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
};
