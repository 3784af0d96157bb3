// The edits, the up-downs and the two lists against the native kannen's lines.

import assert from 'node:assert/strict';
import { names, stepButton } from '../page.mjs';

const [editA, editB, editC, editGoal] = names.edits;

// kannen's solution lines for volumes given as the edits read them.
function solutionLines(t, ...volumes) {
    return t.kannen(...volumes).lines;
}

export const cases = {
    // The page opens as the window does: 8, 5, 3, 4, the lines of `kannen 8 5 3 4`, no line
    // chosen and no steps; a click or the arrow keys choose a line and show its steps.
    async startLines(t) {
        const page = await t.newPage();
        await page.open();
        assert.deepEqual(await page.editTexts(), ['8', '5', '3', '4']);
        assert.deepEqual(await page.allLines(names.solutions), solutionLines(t, '8', '5', '3', '4'));
        assert.equal(await page.selectedLine(names.solutions), undefined, 'no line is chosen at start');
        assert.deepEqual(await page.shownLines(names.steps), []);
        const plain = await page.canvasInfo();
        assert.ok(plain.colours > 3, 'the diagram is drawn');
        const plainDescription = await page.description();
        assert.ok(plainDescription, 'the diagram has a description');
        assert.equal(plainDescription, (await page.state()).description);
        await t.shot('start');

        await page.clickLine(names.solutions, 2);
        assert.equal((await page.selectedLine(names.solutions)).pos, 2);
        assert.deepEqual(await page.allLines(names.steps), t.kannen('8', '5', '3', '4', '--pick', '2').lines);
        const withPath = await page.canvasInfo();
        assert.notEqual(withPath.pixels, plain.pixels, 'the path is drawn into the diagram');
        const pathDescription = await page.description();
        assert.notEqual(pathDescription, plainDescription, 'the diagram description tells of the path');
        assert.equal(pathDescription, (await page.state()).description);
        await t.shot('picked');

        // The keys move the choice within the focused list, and each move shows its steps.
        await page.focus(names.solutions, 'listbox');
        for (const [key, line] of [['ArrowDown', 3], ['ArrowUp', 2], ['Home', 1], ['End', 3],
                                   ['PageUp', 1], ['PageDown', 3]]) {
            await page.press(key);
            assert.equal((await page.selectedLine(names.solutions))?.pos, line, `after ${key}`);
            assert.deepEqual(await page.allLines(names.steps),
                             t.kannen('8', '5', '3', '4', '--pick', String(line)).lines, `steps after ${key}`);
        }
        assert.deepEqual(page.errors(), []);
    },

    // Typed texts are read as the edits read them: hex forms, blanks and a plus sign, and 1 for
    // every text that is not a positive number; each keystroke renews the lists.
    async typedVolumes(t) {
        const page = await t.newPage();
        await page.open();
        const rows = [
            // edit, typed text, the volumes for kannen
            [editA, '$C', ['$C', '5', '3', '4']],
            [editA, '0X1f', ['0X1f', '5', '3', '4']],
            [editB, ' +4', ['8', ' +4', '3', '4']],
            [editGoal, 'abc', ['8', '5', '3', '1']],
            [editGoal, '$80000000', ['8', '5', '3', '1']],
            [editGoal, '4 ', ['8', '5', '3', '1']],
            [editC, '9', ['8', '5', '9', '4']],
            [editA, '', ['1', '5', '3', '4']],
            [editA, '2147483648', ['1', '5', '3', '4']],
            [editB, '20', ['8', '20', '3', '4']],
        ];
        const start = { [editA]: '8', [editB]: '5', [editC]: '3', [editGoal]: '4' };
        for (const [edit, text, volumes] of rows) {
            // A chosen line goes with every change of a volume.
            await page.clickLine(names.solutions, 1);
            await page.retype(edit, text);
            assert.deepEqual(await page.allLines(names.solutions), solutionLines(t, ...volumes),
                             `"${text}" typed into ${edit}`);
            assert.equal(await page.selectedLine(names.solutions), undefined, `"${text}": no line chosen`);
            assert.deepEqual(await page.shownLines(names.steps), [], `"${text}": no steps`);
            await t.shot(`typed-${names.edits.indexOf(edit)}-${text.trim().replace(/[^\w]/g, '_') || 'empty'}`);
            await page.retype(edit, start[edit]);
        }
        assert.deepEqual(await page.allLines(names.solutions), solutionLines(t, '8', '5', '3', '4'));
    },

    // The up-down buttons and the arrow keys in an edit step by 1 within the window's limits:
    // can A from 3 to 15, the others from 1 to 15.
    async upDownSteps(t) {
        const page = await t.newPage();
        const rows = [
            // how (button or key, in which edit), how often, the volumes after
            [{ button: stepButton(editA, true) }, 1, ['9', '5', '3', '4']],
            [{ button: stepButton(editGoal, false) }, 1, ['8', '5', '3', '3']],
            [{ button: stepButton(editA, false) }, 6, ['3', '5', '3', '4']],
            [{ button: stepButton(editA, true) }, 8, ['15', '5', '3', '4']],
            [{ button: stepButton(editB, true) }, 11, ['8', '15', '3', '4']],
            [{ key: 'ArrowUp', edit: editC }, 1, ['8', '5', '4', '4']],
            [{ key: 'ArrowDown', edit: editGoal }, 5, ['8', '5', '3', '1']],
            [{ key: 'ArrowUp', edit: editA }, 8, ['15', '5', '3', '4']],
        ];
        for (const [how, times, volumes] of rows) {
            await page.open();
            const label = how.button ?? `${how.key} in ${how.edit}`;
            if (how.button) {
                const button = await page.control(how.button, 'button');
                for (let i = 0; i < times; ++i)
                    await button.click();
                await page.frame();
            } else {
                await page.focus(how.edit, 'textbox');
                await page.press(how.key, times);
            }
            assert.deepEqual(await page.editTexts(), volumes, `${label} ${times}x: the edits`);
            assert.deepEqual(await page.allLines(names.solutions), solutionLines(t, ...volumes),
                             `${label} ${times}x: the lines`);
        }
        await t.shot('stepped');
    },

    // Two billion lines open at once; End jumps to the last one, Home back; the wheel scrolls;
    // the last line's steps are kannen's. What the lines must be comes from kannen: the list
    // ends at line N when `--pick N` works and `--pick N+1` does not, and the steps of line N
    // end at its state.
    async twoBillionLines(t) {
        const volumes = ['2000000000', '1999999999', '1', '1'];
        const count = 2000000001;
        assert.equal(t.kannen(...volumes, '--pick', String(count)).status, 0);
        assert.equal(t.kannen(...volumes, '--pick', String(count + 1)).status, 2);
        const lineOf = (steps) => {
            const [a, b, c] = steps.at(-1).split('\t').slice(1);
            return `(${a},${b},${c})\t${steps.length - 1} Umfüllungen`;
        };
        const lastSteps = t.kannen(...volumes, '--pick', String(count)).lines;
        const head = t.kannen(...volumes).lines;

        const page = await t.newPage();
        await page.open();
        for (const [edit, volume] of [[editA, volumes[0]], [editB, volumes[1]], [editC, volumes[2]],
                                      [editGoal, volumes[3]]])
            await page.retype(edit, volume);
        let shown = await page.shownLines(names.solutions);
        assert.ok(shown.length >= 3, 'the list shows lines');
        assert.deepEqual(shown.slice(0, 3).map((line) => line.text), head);
        assert.ok(shown.every((line) => line.size === count), `aria-setsize is ${shown[0].size}`);
        assert.deepEqual(shown.map((line) => line.pos), shown.map((_, i) => i + 1));
        await t.shot('first');

        await page.focus(names.solutions, 'listbox');
        await page.press('End');
        const last = await page.selectedLine(names.solutions);
        assert.ok(last, 'End chooses the last line and shows it');
        assert.equal(last.pos, count);
        assert.equal(last.text, lineOf(lastSteps));
        assert.deepEqual(await page.allLines(names.steps), lastSteps);
        await t.shot('end');

        // Page Up and Page Down walk whole pages and come back to the end.
        await page.press('PageUp');
        const pageUp = await page.selectedLine(names.solutions);
        assert.ok(pageUp && pageUp.pos < count && pageUp.pos > count - 100, `Page Up gave ${pageUp?.pos}`);
        await page.press('PageDown');
        assert.equal((await page.selectedLine(names.solutions))?.pos, count);
        await page.press('ArrowUp');
        assert.equal((await page.selectedLine(names.solutions))?.pos, count - 1);

        await page.press('Home');
        const first = await page.selectedLine(names.solutions);
        assert.equal(first?.pos, 1);
        assert.equal(first.text, lineOf(t.kannen(...volumes, '--pick', '1').lines));
        assert.equal(first.text, head[0]);

        // The wheel scrolls down without choosing, line numbers stay consecutive.
        const list = await page.control(names.solutions, 'listbox');
        const box = await list.boundingBox();
        await page.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.page.mouse.wheel({ deltaY: 400 });
        await page.frame();
        shown = await page.shownLines(names.solutions);
        assert.ok(shown[0].pos > 1, 'the wheel scrolled the list');
        assert.deepEqual(shown.map((line) => line.pos), shown.map((_, i) => shown[0].pos + i));
        assert.deepEqual(page.errors(), []);
    },

    // A resize keeps the list's view whole: at the end of two billion lines (End at one width),
    // another width shows as many lines as fit there, the last line at the bottom at most, the
    // same picture as End gives at that width.
    async listAfterResize(t) {
        const page = await t.newPage();
        const lastLines = async (width) => {
            await page.page.setViewport({ width, height: 800 });
            await page.open('#2147483647,2,2147483646,2');
            await page.focus(names.solutions, 'listbox');
            await page.press('End');
            return page.shownLines(names.solutions);
        };
        const listPicture = async () =>
            (await page.control(names.solutions, 'listbox')).screenshot({ encoding: 'base64' });
        for (const [from, to] of [[900, 1280], [1280, 900]]) {
            const label = `${from} to ${to} px`;
            const fit = (await lastLines(to)).length;
            const wanted = await listPicture();

            const before = await lastLines(from);
            const count = before[0].size;
            assert.ok(count > 1e9, `${label}: ${count} lines`);
            assert.equal(before.at(-1).pos, count, `${label}: End shows the last line`);
            await page.page.setViewport({ width: to, height: 800 });
            await page.frame();
            const shown = await page.shownLines(names.solutions);
            assert.equal(shown.length, fit, `${label}: as many lines as fit`);
            assert.deepEqual(shown.map((line) => line.pos), shown.map((_, i) => shown[0].pos + i), label);
            assert.ok(shown.at(-1).pos <= count, `${label}: nothing below the last line`);
            // Widened, the view ends at the last line, as End shows it at that width.
            if (from < to) {
                assert.equal(shown.at(-1).pos, count, `${label}: the last line at the bottom`);
                assert.equal(await listPicture(), wanted, `${label}: as End shows it`);
            }
            await t.shot(`${from}-${to}`);
        }
        assert.deepEqual(page.errors(), []);
    },

    // The wheel scrolls by pixels, lines or pages as the device counts (a page as Page Down moves:
    // the lines shown less one), without choosing; a finger drags the lines, and a drag that the
    // browser cancels ends there: a move after the cancel scrolls nothing.
    async wheelAndDrag(t) {
        const page = await t.newPage({ viewport: { width: 1280, height: 800, hasTouch: true } });
        await page.open('#2147483647,2,2147483646,2');
        const list = await page.control(names.solutions, 'listbox');
        const top = async () => (await page.shownLines(names.solutions))[0].pos;
        const shown = (await page.shownLines(names.solutions)).length;
        // A line's height, as the style sheet gives it for this pointer.
        const line = await list.$eval('[role="option"]', (option) => option.getBoundingClientRect().height);
        assert.equal(await top(), 1);
        const rows = [
            // deltaMode (0 pixels, 1 lines, 2 pages), deltaY, lines moved
            [0, 3 * line, 3],
            [1, 3, 3],
            [2, 1, shown - 1],
            [2, 2, 2 * (shown - 1)],
            [2, -1, -(shown - 1)],
        ];
        for (const [deltaMode, deltaY, lines] of rows) {
            const from = await top();
            await list.evaluate((element, mode, y) => element.dispatchEvent(new WheelEvent('wheel', {
                deltaMode: mode, deltaY: y, bubbles: true, cancelable: true })), deltaMode, deltaY);
            await page.frame();
            assert.equal(await top(), from + lines, `deltaMode ${deltaMode}, deltaY ${deltaY}`);
        }
        assert.equal(await page.selectedLine(names.solutions), undefined, 'the wheel chooses nothing');

        const box = await list.boundingBox();
        const [x, y] = [box.x + box.width / 2, box.y + box.height - 10];
        const from = await top();
        await page.page.touchscreen.touchStart(x, y);
        await page.page.touchscreen.touchMove(x, y - 5 * line);
        await page.page.touchscreen.touchEnd();
        await page.frame();
        assert.equal(await top(), from + 5, 'a finger drags five lines');

        // The browser's own events as it sends them when it takes a touch over (a gesture of
        // its own), and a move that comes late.
        const dragged = await top();
        await list.$eval('.rows', (view, startY) => {
            const touch = (type, clientY) => {
                const point = new Touch({ identifier: 7, target: view, clientY });
                view.dispatchEvent(new TouchEvent(type, {
                    touches: type === 'touchcancel' ? [] : [point], changedTouches: [point],
                    bubbles: true, cancelable: true }));
            };
            touch('touchstart', startY);
            touch('touchcancel', startY);
            touch('touchmove', startY - 100);
        }, y);
        await page.frame();
        assert.equal(await top(), dragged, 'a cancelled drag moves nothing');
        assert.deepEqual(page.errors(), []);
    },

    // The tooltips say what the list means (the fixed runs, or in the mode all six pours) and,
    // on "keine Lösungsmöglichkeit", why: here only other pours than the fixed runs reach the goal.
    async listTooltips(t) {
        const page = await t.newPage();
        await page.open('#4,1,1,2');
        const title = async (selector) => page.page.$eval(selector, (element) => element.title);
        assert.deepEqual(await page.allLines(names.solutions), ['keine Lösungsmöglichkeit']);
        assert.match(await title('#label3'), /festen Umfüllfolgen/);
        assert.equal(await (await page.control(names.solutions, 'listbox')).evaluate((element) => element.title),
                     'Die beiden festen Umfüllfolgen erreichen keinen Zustand mit dem Zielvolumen, ' +
                     'andere Umfüllungen schon: „Kürzeste Wege“ (Strg+K) zeigt sie.');
        await page.click(names.shortest);
        assert.match(await title('#label3'), /sechs/);
        assert.equal(await title('#lbox1'), '', 'a list with solutions needs no reason');
        await page.retype(editGoal, '5');
        assert.match(await title('#lbox1'), /^Das Zielvolumen 5 ist größer als Kanne A \(4\)/);
        assert.deepEqual(page.errors(), []);
    },

    // Each line of a list is as tall as its font's ascent and descent, each rounded up to whole
    // pixels as an engine that snaps them lays a line out: there the foot of the "g" in
    // "Umfüllungen" is not cut off. The metrics are measured at a hundred times the size, for
    // their fractions. The lists still show the window's eight and ten lines.
    async listLinesHoldTheirDescenders(t) {
        const viewports = [
            ['desktop', { width: 1280, height: 800 }],
            ['phone', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
        ];
        for (const [label, viewport] of viewports) {
            const page = await t.newPage({ viewport });
            await page.open('#8,5,3,4');
            await page.clickLine(names.solutions, 1, viewport.hasTouch ? 'tap' : 'click');
            const lines = await page.page.evaluate(() => {
                const context = document.createElement('canvas').getContext('2d');
                return [...document.querySelectorAll('#lbox1 [role="option"], #lbox2 [role="option"]')]
                    .filter((option) => option.getBoundingClientRect().height > 0)
                    .map((option) => {
                        const style = getComputedStyle(option);
                        const size = parseFloat(style.fontSize);
                        context.font = `${size * 100}px ${style.fontFamily}`;
                        const metrics = context.measureText(option.textContent);
                        return {
                            text: option.textContent,
                            height: option.getBoundingClientRect().height,
                            lineHeight: parseFloat(style.lineHeight),
                            needed: Math.ceil(metrics.fontBoundingBoxAscent / 100) +
                                    Math.ceil(metrics.fontBoundingBoxDescent / 100),
                        };
                    });
            });
            assert.ok(lines.length >= 9, `${label}: both lists show lines`);
            for (const line of lines) {
                assert.ok(line.lineHeight >= line.needed && line.height >= line.lineHeight,
                          `${label}: "${line.text}" in a line of ${line.lineHeight} px in a box of ` +
                          `${line.height} px, its font needs ${line.needed} px`);
            }
            if (!viewport.hasTouch) {
                const rows = await page.page.evaluate(() => ['lbox1', 'lbox2'].map((id) => {
                    const list = document.getElementById(id);
                    const row = list.querySelector('.probe').getBoundingClientRect().height;
                    return Math.floor(list.querySelector('.rows').clientHeight / row);
                }));
                assert.deepEqual(rows, [8, 10], `${label}: the lines a list shows`);
            }
            assert.deepEqual(page.errors(), []);
        }
    },
};
