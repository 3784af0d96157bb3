// The page as it reaches people on their screens: on a phone, and at desktop width used with the
// keyboard and a screen reader.

import assert from 'node:assert/strict';
import { expectNoSidewaysScroll, expectSharpDiagram } from '../checks.mjs';
import { names, stepButton, stepState } from '../page.mjs';

export const cases = {
    // On a phone in portrait: the controls stack above the diagram, nothing scrolls sideways, the
    // touch targets are large enough, and taps work: an up-down, a line, a ring in the game.
    async phoneLayout(t) {
        const page = await t.newPage({
            viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        });
        await page.open();
        await expectNoSidewaysScroll(page, 'phone');
        await expectSharpDiagram(page, 'phone');

        const diagram = await (await page.control(names.diagram, 'img')).boundingBox();
        assert.ok(diagram.x >= 0 && diagram.x + diagram.width <= 390 + 0.5, 'the diagram fits the width');
        for (const edit of names.edits) {
            const box = await (await page.control(edit, 'textbox')).boundingBox();
            assert.ok(box.y + box.height <= diagram.y, `"${edit}" stands above the diagram`);
        }
        // 44 CSS pixels, the touch target size of the accessibility guidelines.
        const targets = [...names.edits, ...names.edits.flatMap((edit) => [stepButton(edit, true),
                                                                            stepButton(edit, false)]),
                         names.shortest, names.game, names.copyLink, names.print, names.save,
                         names.saveFormat];
        for (const name of targets) {
            const handle = await page.control(name);
            const box = await handle.boundingBox();
            assert.ok(box && box.width >= 44 && box.height >= 44,
                      `"${name}" is ${box?.width}x${box?.height}, too small to tap`);
        }
        await t.shot('start');

        await page.tap(stepButton(names.edits[0], true));
        assert.equal(await page.editText(names.edits[0]), '9');
        assert.deepEqual(await page.allLines(names.solutions), t.kannen('9', '5', '3', '4').lines);
        await page.tap(stepButton(names.edits[0], false));
        await page.clickLine(names.solutions, 2, 'tap');
        assert.equal((await page.selectedLine(names.solutions))?.pos, 2);
        assert.deepEqual(await page.allLines(names.steps), t.kannen('8', '5', '3', '4', '--pick', '2').lines);
        await t.shot('picked');

        await page.tap(names.game);
        const path = t.kannen('8', '5', '3', '4', '--pick', '2').lines;
        for (let step = 1; step <= 2; ++step) {
            await page.pourAt(stepState(path[step]), 'tap');
            assert.deepEqual((await page.state()).game.state, stepState(path[step]), `tap ${step}`);
        }
        await expectNoSidewaysScroll(page, 'phone, game');
        assert.deepEqual(page.errors(), []);
    },

    // At desktop width on a high-density screen: everything in view side by side, the diagram
    // sharp; every control can be reached with Tab and has a name.
    async keyboardAndNames(t) {
        const page = await t.newPage({ viewport: { width: 1280, height: 800, deviceScaleFactor: 2 } });
        await page.open();
        await expectNoSidewaysScroll(page, 'desktop');
        await expectSharpDiagram(page, 'desktop at ratio 2');
        const diagram = await (await page.control(names.diagram, 'img')).boundingBox();
        const list = await (await page.control(names.solutions, 'listbox')).boundingBox();
        assert.ok(diagram.y + diagram.height <= 800 && list.y + list.height <= 800,
                  'lists and diagram fit the screen');

        // Tab visits every control once, in a row, and comes round again.
        const visited = [];
        for (let i = 0; i < 40; ++i) {
            await page.page.keyboard.press('Tab');
            const focused = await page.page.evaluate(() => {
                const element = document.activeElement;
                return element && element !== document.body ? element.outerHTML.slice(0, 80) : null;
            });
            if (focused && visited.includes(focused))
                break;
            if (focused)
                visited.push(focused);
        }
        const snapshot = await page.page.accessibility.snapshot({ interestingOnly: true });
        const controls = [];
        (function walk(node) {
            if (['button', 'textbox', 'listbox', 'img', 'image', 'spinbutton', 'checkbox', 'link', 'combobox']
                .includes(node.role))
                controls.push(node);
            for (const child of node.children ?? [])
                walk(child);
        })(snapshot);
        const unnamed = controls.filter((node) => !node.name?.trim()).map((node) => node.role);
        assert.deepEqual(unnamed, [], 'every control has a name');
        const focusable = await page.page.evaluate(() =>
            [...document.querySelectorAll('button, input, select, [role="listbox"], a[href], [tabindex]')]
                .filter((element) => element.tabIndex >= 0 && !element.disabled &&
                                     element.getClientRects().length > 0 &&
                                     getComputedStyle(element).visibility !== 'hidden')
                .map((element) => element.outerHTML.slice(0, 80)));
        assert.deepEqual([...visited].sort(), [...focusable].sort(), 'Tab reaches every control');
        for (const name of [...names.edits, names.solutions, names.steps])
            assert.ok(controls.some((node) => node.name === name), `"${name}" is named`);
        assert.deepEqual(page.errors(), []);
    },
};
