// The page as it reaches people on paper: the worksheet printed, of one puzzle or of several,
// with long numbers too.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { tool } from '../checks.mjs';
import { names, stepState } from '../page.mjs';

function pdfText(file, page) {
    return execFileSync(tool('KANNEN_PDFTOTEXT', 'pdftotext'),
                        ['-layout', '-f', String(page), '-l', String(page), file, '-'], { encoding: 'utf8' });
}

// A step row as the worksheet's table prints it: the three numbers in a row.
function stepRow(line) {
    return new RegExp(`(^|\\s)${stepState(line).join('\\s+')}(\\s|$)`, 'm');
}

// "Arbeitsblatt drucken" on a page whose window.print only counts (printCalls), and the print as
// a PDF of two A4 pages: NAME.pdf in the screenshots, and NAME-page-1.png, -2.png to look at.
async function printedWorksheet(page, t, name) {
    await page.page.evaluate(() => { window.printCalls = 0; });
    await page.click(names.print);
    assert.equal(await page.page.evaluate(() => window.printCalls), 1, `${name}: the button prints`);
    const pdf = join(t.shotsDir, `${name}.pdf`);
    await page.page.pdf({ path: pdf, format: 'A4' });
    const info = execFileSync(tool('KANNEN_PDFINFO', 'pdfinfo'), [pdf], { encoding: 'utf8' });
    assert.match(info, /^Pages:\s+2$/m, `${name}: two pages\n${info}`);
    assert.match(info, /^Page size:\s+595\.\d* x 841\.\d* pts \(A4\)/m, `${name}: A4\n${info}`);
    execFileSync(tool('KANNEN_PDFTOPPM', 'pdftoppm'), ['-r', '40', '-png', pdf, join(t.shotsDir, `${name}-page`)]);
    return pdf;
}

function printCountsCalls(page) {
    return page.page.evaluateOnNewDocument(() => {
        window.printCalls = 0;
        window.print = () => { ++window.printCalls; };
    });
}

// The columns of a printed page, in points from its left edge, that hold anything but white.
function inkedColumns(pdf, page) {
    const out = join(tmpdir(), `kannen-sheet-${process.pid}-${page}`);
    execFileSync(tool('KANNEN_PDFTOPPM', 'pdftoppm'),
                 ['-r', '72', '-f', String(page), '-l', String(page), '-singlefile', pdf, out]);
    const ppm = readFileSync(`${out}.ppm`);
    rmSync(`${out}.ppm`);
    const [header, width, height] = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', 0, 40));
    const inked = new Set();
    for (let y = 0; y < Number(height); ++y)
        for (let x = 0; x < Number(width); ++x) {
            const at = header.length + 3 * (y * Number(width) + x);
            if (Math.min(ppm[at], ppm[at + 1], ppm[at + 2]) < 240)
                inked.add(x);
        }
    return [...inked].sort((a, b) => a - b);
}

// The answer key's step rows as page 2 prints them, [step, A, B, C] each, the tables side by side.
function printedRows(text) {
    const rows = [];
    for (const line of text.split('\n')) {
        const cells = line.trim().split(/\s+/);
        if (cells.length % 4 !== 0 || !cells.every((cell) => /^(\d+|…)$/.test(cell)))
            continue;
        for (let i = 0; i < cells.length; i += 4)
            if (cells[i] !== '…')
                rows.push(cells.slice(i, i + 4).map(Number));
    }
    return rows.sort((a, b) => a[0] - b[0]);
}

const germanNumber = (text) => Number(text.replaceAll('.', ''));

export const cases = {
    // "Arbeitsblatt drucken" prints; the print is two A4 pages: the task with an empty table,
    // then the answer key with the chosen line's steps (with none chosen, the first line of
    // those with the fewest pours).
    async worksheet(t) {
        const lines = t.kannen('8', '5', '3', '4').lines;
        const pours = lines.map((line) => Number(line.split('\t')[1].split(' ')[0]));
        const fewest = pours.indexOf(Math.min(...pours)) + 1;
        const rows = [
            // the line chosen before printing (0: none), the line the answer key names
            [0, fewest],
            [2, 2],
        ];
        const page = await t.newPage();
        await printCountsCalls(page);
        for (const [chosen, answered] of rows) {
            const steps = t.kannen('8', '5', '3', '4', '--pick', String(answered)).lines;
            await page.open('#8,5,3,4');
            if (chosen)
                await page.clickLine(names.solutions, chosen);
            const pdf = await printedWorksheet(page, t, `${t.name}-${chosen}`);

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
            const [state, count] = lines[answered - 1].split('\t');
            const named = `Eine Lösung: ${state} mit ${count}.`;
            assert.ok(key.replace(/\s+/g, ' ').includes(named), `page 2 says "${named}":\n${key}`);
            let rest = key;
            for (const line of steps) {
                const found = stepRow(line).exec(rest);
                assert.ok(found, `page 2 lists the step ${JSON.stringify(line)} in order:\n${key}`);
                rest = rest.slice(found.index + found[0].length - 1);
            }
        }
        assert.deepEqual(page.errors(), []);
    },

    // A worksheet of several puzzles typed into its box: a task page for each, then a key page
    // for each with the line of the fewest pours of its list, as kannen lists it; a list that
    // does not read says why and prints nothing.
    async puzzleWorksheet(t) {
        const puzzles = [[['8', '5', '3', '4'], []], [['9', '7', '4', '2'], []],
                         [['12', '7', '5', '6'], ['--shortest']]];
        const page = await t.newPage();
        await printCountsCalls(page);
        await page.open('#8,5,3,4');
        await page.click('Mehrere Rätsel …');
        const box = await page.control('Rätsel', 'textbox');
        assert.equal(await box.evaluate((e) => e.value), '8 5 3 4 fest', 'the edits\' puzzle first');

        await page.retype('Rätsel', '8 5 3 4; 9 7 x 2');
        assert.equal(await page.page.$eval('#puzzle-error', (e) => e.hidden ? '' : e.textContent),
                     'Rätsel 2: „x“ ist kein Volumen (erlaubt: 1 bis 2147483647).');
        assert.equal(await box.evaluate((e) => e.getAttribute('aria-invalid')), 'true');
        assert.equal(await page.page.$eval('#puzzles-print', (e) => e.disabled), true);

        await page.retype('Rätsel', '8 5 3 4; 9 7 4 2; 12 7 5 6 kurz');
        assert.equal(await page.page.$eval('#puzzle-error', (e) => e.hidden), true);
        await page.page.evaluate(() => { window.printCalls = 0; });
        await page.page.click('#puzzles-print');
        await page.frame();
        assert.equal(await page.page.evaluate(() => window.printCalls), 1, 'the button prints');
        const pdf = join(t.shotsDir, `${t.name}.pdf`);
        await page.page.pdf({ path: pdf, format: 'A4' });
        const info = execFileSync(tool('KANNEN_PDFINFO', 'pdfinfo'), [pdf], { encoding: 'utf8' });
        assert.match(info, /^Pages:\s+6$/m, `six pages\n${info}`);
        puzzles.forEach(([volumes, list], i) => {
            const task = pdfText(pdf, i + 1).replace(/\s+/g, ' ');
            assert.ok(task.includes(`Rätsel ${i + 1} von 3`), `page ${i + 1}:\n${task}`);
            assert.ok(task.includes(`Kanne A fasst ${volumes[0]} Liter`), `page ${i + 1}:\n${task}`);
            const lines = t.kannen(...volumes, ...list).lines;
            const pours = lines.map((line) => Number(line.split('\t')[1].split(' ')[0]));
            const [state, count] = lines[pours.indexOf(Math.min(...pours))].split('\t');
            const key = pdfText(pdf, i + 4).replace(/\s+/g, ' ');
            assert.ok(key.includes(`Lösung zu Rätsel ${i + 1} von 3`), `page ${i + 4}:\n${key}`);
            const named = `Eine Lösung: ${state} mit ${Number(count.split(' ')[0]) === 1 ? '1 Umfüllung' : count}.`;
            assert.ok(key.includes(named), `page ${i + 4} says "${named}":\n${key}`);
            assert.ok(key.includes(list.length ? 'unter den kürzesten Wegen' : 'der zwei festen Umfüllfolgen'),
                      `page ${i + 4} names its list:\n${key}`);
        });
        assert.deepEqual(page.errors(), []);
    },

    // Long numbers fit the page: at 4 to 10 digits in the steps and the cans the answer key's
    // tables stand within the margins, every printed row whole (its step and the three cans, as
    // kannen gives them), at least two tables of rows up to the step the note names, then the
    // last; nothing on either page runs into the margins of 15 mm.
    async worksheetLongNumbers(t) {
        const page = await t.newPage();
        await printCountsCalls(page);
        for (const volumes of [['9999', '4', '9998', '9999'], ['1234567', '4', '1234566', '1234567'],
                               ['2147483647', '4', '2147483646', '2147483647'],
                               ['2147483647', '1999999998', '1999999997', '1000']]) {
            const label = volumes.join(' ');
            const [state, pours] = t.kannen(...volumes).lines[0].split('\t');
            const path = t.kannen(...volumes, '--pick', '1').lines.map(stepState);
            await page.open(`#${volumes.join(',')}`);
            await page.clickLine(names.solutions, 1);
            const pdf = await printedWorksheet(page, t, `${t.name}-${volumes[0].length}-${volumes[1].length}`);

            const key = pdfText(pdf, 2);
            const note = /Gekürzt: die Schritte 0 bis ([\d.]+) und der letzte, Schritt ([\d.]+)\./.exec(key);
            assert.ok(note, `${label}: the note on the rows left out:\n${key}`);
            const [head, last] = [germanNumber(note[1]), germanNumber(note[2])];
            assert.equal(last, Number.parseInt(pours), `${label}: the last step`);
            // Two tables of 18 rows at least: the steps 0 to head, "…" and the last step.
            assert.ok(head + 3 >= 2 * 18 && head < path.length, `${label}: rows up to step ${head}`);
            const wanted = [...path.slice(0, head + 1).map((cans, step) => [step, ...cans]),
                            [last, ...state.slice(1, -1).split(',').map(Number)]];
            assert.deepEqual(printedRows(key), wanted, `${label}: the rows as printed:\n${key}`);
            for (const sheet of [1, 2]) {
                const inked = inkedColumns(pdf, sheet);
                const margin = (15 / 25.4) * 72;
                assert.ok(inked[0] >= margin - 1 && inked.at(-1) <= 595 - margin + 1,
                          `${label}, page ${sheet}: printed from ${inked[0]} to ${inked.at(-1)} pt`);
            }
        }
        assert.deepEqual(page.errors(), []);
    },
};
