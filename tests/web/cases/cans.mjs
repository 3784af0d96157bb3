// Pouring with the cans: a tap chooses a can and a second pours it into that one, the first again
// drops it, a can dragged onto another pours; each can is a button named with its content.

import assert from 'node:assert/strict';
import { names, stepButton } from '../page.mjs';

// The centre of can `can` (0 to 2) in page pixels, the cans scrolled into view.
async function canCentre(page, can) {
    return page.page.$eval('#cans', (canvas, i) => {
        canvas.scrollIntoView({ block: 'center' });
        const rect = canvas.getBoundingClientRect();
        const column = Math.floor(rect.width) / 3;
        return { x: rect.left + column * i + column / 2, y: rect.top + rect.height / 2 };
    }, can);
}

async function labels(page) {
    return page.page.$$eval('#can-buttons .can', (buttons) =>
        buttons.map((b) => [b.getAttribute('aria-label'), b.getAttribute('aria-pressed')]));
}

export const cases = {
    // A whole game on a phone, by tapping the cans with a finger; a drag; the cans' buttons.
    async pourWithTheCans(t) {
        const page = await t.newPage({
            viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        });
        await page.open('#8,5,3,4,spiel');
        // A finger and no keys: the status speaks of tapping.
        assert.match((await page.state()).game.status, /Tippe einen Kreis an oder zwei Kannen/);
        assert.doesNotMatch((await page.state()).game.status, /Buchstaben/);
        const tap = async (can) => {
            const { x, y } = await canCentre(page, can);
            await page.page.touchscreen.tap(x, y);
            await page.frame();
        };
        assert.deepEqual(await labels(page), [['Kanne A, 8 von 8', 'false'], ['Kanne B, 0 von 5', 'false'],
                                              ['Kanne C, 0 von 3', 'false']]);
        await tap(0);
        assert.deepEqual((await labels(page))[0], ['Kanne A, 8 von 8, gewählt', 'true']);
        await tap(0); // dropped
        assert.deepEqual((await labels(page))[0], ['Kanne A, 8 von 8', 'false']);
        // Chosen, then a tap elsewhere on the page drops it too.
        await tap(0);
        const memo = await page.page.$eval('#memo1', (m) => {
            m.scrollIntoView({ block: 'center' });
            const r = m.getBoundingClientRect();
            return { x: r.left + 10, y: r.top + 10 };
        });
        await page.page.touchscreen.tap(memo.x, memo.y);
        await page.frame();
        assert.deepEqual((await labels(page))[0], ['Kanne A, 8 von 8', 'false'], 'a tap elsewhere drops it');
        // A B, B C, C A, B C, A B, B C: B holds 4.
        for (const [from, into] of [[0, 1], [1, 2], [2, 0], [1, 2], [0, 1]]) {
            await tap(from);
            await tap(into);
        }
        assert.deepEqual((await page.state()).game.state, [1, 5, 2]);
        await t.shot('tapped');
        // The last pour dragged, B onto C.
        const b = await canCentre(page, 1);
        const c = await canCentre(page, 2);
        await page.page.mouse.move(b.x, b.y);
        await page.page.mouse.down();
        await page.page.mouse.move(c.x, c.y, { steps: 4 });
        await page.page.mouse.up();
        await page.frame();
        const { game } = await page.state();
        assert.deepEqual(game.state, [1, 4, 3]);
        assert.equal(game.solved, true);
        assert.equal(game.pours, 6);
        assert.deepEqual(page.errors(), []);
    },

    // A finger on a phone finds a ring within 22 CSS pixels of it, where the diagram is drawn at
    // half its size (the window's 20 pixels would be 10 there).
    async ringWithinAFingersReach(t) {
        const page = await t.newPage({
            viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        });
        await page.open('#8,5,3,4,spiel');
        const { x, y } = await page.page.$eval('#diagram', (canvas) => {
            canvas.scrollIntoView({ block: 'center' });
            const rect = canvas.getBoundingClientRect();
            return { x: rect.left, y: rect.top };
        });
        const target = (await page.state()).game.targets.find((r) => r.state.join() === '3,5,0');
        assert.ok(target, 'the ring of (3,5,0)');
        await page.page.touchscreen.tap(x + target.x, y + target.y + 21);
        await page.frame();
        assert.deepEqual((await page.state()).game.state, [3, 5, 0], 'a tap 21 px off the ring pours');
        assert.deepEqual(page.errors(), []);
    },

    // The game on a phone in portrait: the status, the cans and the whole diagram on the first
    // screen, the edits below; off the game the edits come first, as before.
    async gameFitsAPhone(t) {
        const page = await t.newPage({
            viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        });
        const places = () => page.page.evaluate(() => {
            const at = (id) => {
                const { top, bottom } = document.getElementById(id).getBoundingClientRect();
                return { top, bottom };
            };
            window.scrollTo(0, 0);
            return { memo: at('memo1'), cans: at('cans'), diagram: at('diagram'), edit: at('edit1'),
                     height: window.innerHeight };
        });
        await page.open('#8,5,3,4,spiel');
        const game = await places();
        for (const part of ['memo', 'cans', 'diagram'])
            assert.ok(game[part].top >= 0 && game[part].bottom <= game.height,
                      `${part} on the first screen: ${JSON.stringify(game[part])}`);
        assert.ok(game.edit.top > game.diagram.bottom, 'the edits below the diagram');
        await t.shot('game');
        await page.open('#8,5,3,4');
        const lists = await places();
        assert.ok(lists.edit.top < lists.memo.top && lists.memo.top < lists.diagram.top,
                  'off the game the edits first, the diagram last');
        assert.deepEqual(page.errors(), []);
    },

    // On a phone the cans and the diagram stay where the finger is while the status gains and
    // loses lines, tap after tap, in a game to its end and in the series; off the game the
    // diagram follows the lists, before the tools.
    async phoneHoldsItsPlaces(t) {
        const page = await t.newPage({
            viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
        });
        const tops = () => page.page.evaluate(() => {
            const top = (id) => document.getElementById(id).getBoundingClientRect().top + scrollY;
            return { cans: top('cans'), diagram: top('diagram') };
        });
        // Taps the cans' buttons pair by pair (0 is A), and the places after each tap.
        const tapped = async (ways) => {
            const places = [];
            for (const [from, into] of ways) {
                for (const can of [from, into]) {
                    await (await page.page.$$('#can-buttons .can'))[can].tap();
                    await page.frame();
                    places.push({ ...(await tops()), status: await page.text(names.task, 'status') });
                }
            }
            return places;
        };
        const expectSteady = (start, places, label) => {
            for (const place of places)
                assert.deepEqual([place.cans, place.diagram], [start.cans, start.diagram],
                                 `${label}: moved with the status "${place.status}"`);
        };

        await page.open('#8,5,3,4,spiel');
        const start = await tops();
        const game = await tapped([[0, 1], [1, 2], [2, 0], [1, 2], [0, 1], [1, 2]]);
        assert.ok(game.at(-1).status.startsWith('Geschafft!'), game.at(-1).status);
        expectSteady(start, game, 'the game');

        await page.tap('Rätselreihe');
        const series = await tapped([[0, 1], [1, 2]]);
        expectSteady(start, series.slice(0, -1), 'the series');

        await page.open('#8,5,3,4');
        const places = await page.page.evaluate(() => {
            const box = (id) => document.getElementById(id).getBoundingClientRect();
            return { diagram: box('diagram').top, steps: box('lbox2').bottom, tools: box('tools').top,
                     help: box('help-tools').top };
        });
        assert.ok(places.steps <= places.diagram && places.diagram < places.tools && places.tools < places.help,
                  `the lists, the diagram, then the tools: ${JSON.stringify(places)}`);
        await t.shot('off-the-game');
        assert.deepEqual(page.errors(), []);
    },

    // A finger on a tablet in landscape gets the targets of a phone, at least 44 x 44 CSS pixels,
    // with the diagram beside the panel and nothing scrolling sideways.
    async touchTargetsOnATablet(t) {
        const page = await t.newPage({ viewport: { width: 1024, height: 768, isMobile: true, hasTouch: true } });
        await page.open('#8,5,3,4');
        const targets = [...names.edits, ...names.edits.flatMap((edit) => [stepButton(edit, true),
                                                                            stepButton(edit, false)]),
                         names.shortest, names.game, names.copyLink, names.print, names.save,
                         names.saveFormat];
        for (const name of targets) {
            const box = await (await page.control(name)).boundingBox();
            assert.ok(box && box.width >= 44 && box.height >= 44,
                      `"${name}" is ${box?.width}x${box?.height}, too small to tap`);
        }
        const layout = await page.page.evaluate(() => ({
            scrollWidth: document.documentElement.scrollWidth,
            diagram: document.getElementById('diagram').getBoundingClientRect().right,
            panel: document.getElementById('panel').getBoundingClientRect().left,
        }));
        assert.ok(layout.scrollWidth <= 1024, `nothing scrolls sideways: ${layout.scrollWidth}`);
        assert.ok(layout.diagram <= layout.panel + 0.5, 'the diagram beside the panel');
        await t.shot('tablet');
        assert.deepEqual(page.errors(), []);
    },

    // From the keyboard: each can's button, with Enter or Space.
    async cansFromTheKeyboard(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4,spiel');
        const press = async (can, key) => {
            await page.page.$eval(`#can-buttons .can[data-can="${can}"]`, (b) => b.focus());
            await page.press(key);
        };
        await press(0, 'Enter');
        await press(2, 'Space');
        assert.deepEqual((await page.state()).game.state, [5, 0, 3]);
        assert.deepEqual(await labels(page), [['Kanne A, 5 von 8', 'false'], ['Kanne B, 0 von 5', 'false'],
                                              ['Kanne C, 3 von 3', 'false']]);
        assert.deepEqual(page.errors(), []);
    },
};
