// The page as it reaches people: printed as the worksheet, opened from one file on disk, on a
// phone, and used with the keyboard and a screen reader.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { names, stepButton, stepState } from '../page.mjs';

function tool(key, fallback) {
    return process.env[key] || fallback;
}

function pdfText(file, page) {
    return execFileSync(tool('KANNEN_PDFTOTEXT', 'pdftotext'),
                        ['-layout', '-f', String(page), '-l', String(page), file, '-'], { encoding: 'utf8' });
}

// A step row as the worksheet's table prints it: the three numbers in a row.
function stepRow(line) {
    return new RegExp(`(^|\\s)${stepState(line).join('\\s+')}(\\s|$)`, 'm');
}

// No horizontal scrolling, and the document no wider than the screen.
async function expectNoSidewaysScroll(page, label) {
    const widths = await page.page.evaluate(() => ({
        document: document.documentElement.scrollWidth,
        body: document.body.scrollWidth,
        screen: document.documentElement.clientWidth,
    }));
    assert.ok(widths.document <= widths.screen && widths.body <= widths.screen,
              `${label}: ${JSON.stringify(widths)} scrolls sideways`);
}

// The diagram's canvas holds a pixel per device pixel: sharp on high-density screens.
async function expectSharpDiagram(page, label) {
    const canvas = await page.canvasInfo();
    assert.ok(canvas.colours > 3, `${label}: the diagram is drawn`);
    assert.ok(Math.abs(canvas.width - canvas.cssWidth * canvas.ratio) <= 1 &&
              Math.abs(canvas.height - canvas.cssHeight * canvas.ratio) <= 1,
              `${label}: canvas ${canvas.width}x${canvas.height} for ${canvas.cssWidth}x${canvas.cssHeight} ` +
              `CSS pixels at ratio ${canvas.ratio}`);
}

export const cases = {
    // "Arbeitsblatt drucken" prints; the print is two A4 pages: the task with an empty table,
    // then the answer key with the chosen line's steps (the first line's when none is chosen).
    async worksheet(t) {
        const rows = [
            // the line chosen before printing (0: none), the steps the answer key shows
            [0, t.kannen('8', '5', '3', '4', '--pick', '1').lines],
            [2, t.kannen('8', '5', '3', '4', '--pick', '2').lines],
        ];
        const page = await t.newPage();
        await page.page.evaluateOnNewDocument(() => {
            window.printCalls = 0;
            window.print = () => { ++window.printCalls; };
        });
        for (const [chosen, steps] of rows) {
            await page.open('#8,5,3,4');
            if (chosen)
                await page.clickLine(names.solutions, chosen);
            await page.click(names.print);
            assert.equal(await page.page.evaluate(() => window.printCalls), 1, 'the button prints');

            const pdf = join(t.shotsDir, `${t.name}-${chosen}.pdf`);
            await page.page.pdf({ path: pdf, format: 'A4' });
            const info = execFileSync(tool('KANNEN_PDFINFO', 'pdfinfo'), [pdf], { encoding: 'utf8' });
            assert.match(info, /^Pages:\s+2$/m, `line ${chosen}: two pages\n${info}`);
            assert.match(info, /^Page size:\s+595\.\d* x 841\.\d* pts \(A4\)/m, `line ${chosen}: A4\n${info}`);
            execFileSync(tool('KANNEN_PDFTOPPM', 'pdftoppm'),
                         ['-r', '40', '-png', pdf, join(t.shotsDir, `${t.name}-${chosen}-page`)]);

            // Page 1: the task for these volumes, as the window's worksheet words it, and no step.
            const task = pdfText(pdf, 1);
            const taskWords = task.replace(/\s+/g, ' ');
            for (const phrase of ['Kanne A fasst 8 Liter', 'Kanne B fasst 5 Liter', 'Kanne C 3 Liter',
                                  'genau 4 Liter'])
                assert.ok(taskWords.includes(phrase), `page 1 says "${phrase}":\n${task}`);
            for (const line of steps.slice(1))
                assert.doesNotMatch(task, stepRow(line), `page 1 gives away the step ${line.trim()}`);
            // Page 2: the answer key names the line and lists its steps in order.
            const key = pdfText(pdf, 2);
            const [state, pours] = t.kannen('8', '5', '3', '4').lines[Math.max(chosen, 1) - 1].split('\t');
            const named = `Eine Lösung: ${state} mit ${pours}.`;
            assert.ok(key.replace(/\s+/g, ' ').includes(named), `page 2 says "${named}":\n${key}`);
            let rest = key;
            for (const line of steps) {
                const found = stepRow(line).exec(rest);
                assert.ok(found, `page 2 lists the step ${JSON.stringify(line)} in order:\n${key}`);
                rest = rest.slice(found.index + found[0].length - 1);
            }
            await page.page.evaluate(() => { window.printCalls = 0; });
        }
        assert.deepEqual(page.errors(), []);
    },

    // The self-contained file, alone in a folder and opened from disk, works with no request
    // beyond itself, with a link's hash too.
    async singleFile(t) {
        const folder = mkdtempSync(join(tmpdir(), 'kannen-single-'));
        try {
            const file = join(folder, basename(t.singleFile));
            copyFileSync(t.singleFile, file);
            const url = pathToFileURL(file).href;
            const page = await t.newPage();
            const requests = [];
            page.page.on('request', (request) => requests.push(request.url()));
            await page.open('', url);
            assert.deepEqual(await page.allLines(names.solutions), t.kannen('8', '5', '3', '4').lines);
            await expectSharpDiagram(page, 'from disk');
            await page.clickLine(names.solutions, 3);
            assert.deepEqual(await page.allLines(names.steps), t.kannen('8', '5', '3', '4', '--pick', '3').lines);
            await t.shot('opened');

            await page.open('#9,7,4,2,kurz', url);
            assert.deepEqual(await page.allLines(names.solutions),
                             t.kannen('9', '7', '4', '2', '--shortest').lines);
            const foreign = requests.filter((address) => !address.startsWith(url) &&
                !/^(data|blob|about):/.test(address));
            assert.deepEqual(foreign, [], 'the file needs nothing beside itself');
            assert.deepEqual(page.errors(), []);
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    },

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
