// The page as it reaches people: printed as the worksheet, the diagram saved as a file, opened
// from one file on disk, on a phone, and used with the keyboard and a screen reader.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { names, savedFile, stepButton, stepState } from '../page.mjs';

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

// The file the browser saves as `name` into `folder`: it has that name once it is complete.
// Pictures as an <img> in the browser shows them: { width, height, pixels (RGBA) } of each file.
// What a picture leaves transparent comes out black.
async function decoded(page, files) {
    const urls = files.map(([type, bytes]) => `data:${type};base64,${bytes.toString('base64')}`);
    const pictures = await page.page.evaluate((sources) => Promise.all(sources.map(async (source) => {
        const image = new Image();
        image.src = source;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
        let bytes = '';
        for (let i = 0; i < data.length; i += 0x8000)
            bytes += String.fromCharCode(...data.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, pixels: btoa(bytes) };
    })), urls);
    return pictures.map((picture) => ({ ...picture, pixels: Buffer.from(picture.pixels, 'base64') }));
}

// A binary PPM picture as decoded() gives one, each `factor` × `factor` pixels averaged into one.
function reduced(ppm, factor) {
    const [header, wide, high] = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', 0, 40));
    const rgb = ppm.subarray(header.length);
    const [width, height] = [Math.floor(wide / factor), Math.floor(high / factor)];
    const pixels = Buffer.alloc(4 * width * height);
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x)
            for (let channel = 0; channel < 3; ++channel) {
                let sum = 0;
                for (let row = y * factor; row < (y + 1) * factor; ++row)
                    for (let column = x * factor; column < (x + 1) * factor; ++column)
                        sum += rgb[3 * (row * wide + column) + channel];
                pixels[4 * (y * width + x) + channel] = Math.round(sum / factor ** 2);
            }
    for (let alpha = 3; alpha < pixels.length; alpha += 4)
        pixels[alpha] = 255;
    return { width, height, pixels };
}

const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

// The [r, g, b] pixels of a picture's box.
function pixelsIn(picture, x, y, width, height) {
    const pixels = [];
    for (let row = y; row < y + height; ++row)
        for (let column = x; column < x + width; ++column) {
            const at = 4 * (row * picture.width + column);
            pixels.push([picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]]);
        }
    return pixels;
}

function meanColour(pixels) {
    return [0, 1, 2].map((channel) => mean(pixels.map((pixel) => pixel[channel])));
}

const isColour = (colour) => (pixel) => pixel.every((value, channel) => value === colour[channel]);
const isWhite = isColour([255, 255, 255]);
const isLime = isColour([0, 255, 0]);
const isSilver = isColour([192, 192, 192]);
const isDark = (pixel) => Math.max(...pixel) < 80;
const isYellow = (pixel) => pixel[0] > 200 && pixel[1] > 200 && pixel[2] < 60;
const share = (pixels, test) => pixels.filter(test).length / pixels.length;

// Where a saved SVG is held against the saved PNG: the blocks of the PNG whose pixels, the block
// grown by `margin` on each side, pass `test`.
const kBlockKinds = [
    { what: 'hatch', size: [8, 8], margin: 0,
      test: (pixels) => pixels.every((p) => isLime(p) || isWhite(p)) && share(pixels, isLime) >= 1 / 8 },
    { what: 'white area', size: [8, 8], margin: 8, test: (pixels) => pixels.every(isWhite) },
    { what: 'caption letter', size: [8, 8], margin: 4,
      test: (pixels) => !pixels.some(isYellow) && share(pixels, isDark) >= 1 / 8 },
    { what: 'path disc', size: [8, 8], margin: 0, test: (pixels) => share(pixels, isYellow) >= 0.6 },
    // Two rows high: in a square block a line is too small a part to be missed.
    { what: 'lattice line', size: [8, 2], margin: 0,
      test: (pixels) => pixels.every((p) => isSilver(p) || isWhite(p)) && share(pixels, isSilver) >= 1 / 4 },
];

// Smoothed edges move a part of a figure's colour to its neighbours (Chromium draws the thin
// hatch lines lighter, librsvg places glyphs a little differently): a block may differ by a
// third of its colour off white and a little more. A figure left out or drawn in another colour
// differs by all of it.
function tolerance(channel) {
    return 8 + (255 - channel) / 3;
}

// The corners of the blocks of one kind in the PNG.
function* blocksOf(png, { size: [width, height], margin, test }) {
    for (let y = margin; y + height + margin <= png.height; y += height)
        for (let x = margin; x + width + margin <= png.width; x += width)
            if (test(pixelsIn(png, x - margin, y - margin, width + 2 * margin, height + 2 * margin)))
                yield [x, y];
}

// Compares each rendering with the PNG block by block; every kind of block must be in the PNG.
function expectSamePicture(png, renderings) {
    const problems = [];
    for (const kind of kBlockKinds) {
        const [width, height] = kind.size;
        let blocks = 0;
        for (const [x, y] of blocksOf(png, kind)) {
            ++blocks;
            const expected = meanColour(pixelsIn(png, x, y, width, height));
            for (const [viewer, picture] of Object.entries(renderings)) {
                const drawn = meanColour(pixelsIn(picture, x, y, width, height));
                const off = (value, channel) => Math.abs(value - expected[channel]) > tolerance(expected[channel]);
                if (drawn.some(off))
                    problems.push(`${viewer}, ${kind.what} at ${x},${y}: ` +
                                  `${drawn.map(Math.round)} for ${expected.map(Math.round)}`);
            }
        }
        assert.ok(blocks > 0, `the PNG has a ${kind.what}`);
    }
    assert.deepEqual(problems.slice(0, 10), [], `${problems.length} blocks differ`);
}

// A block's mean is the same wherever the hatch lies in it: its lines must also run through the
// pixels that are lime in the PNG, darker there in red than on the PNG's white by more than half
// of white (a line half a pixel off is not).
function expectHatchInPlace(png, renderings) {
    const hatch = kBlockKinds.find((kind) => kind.what === 'hatch');
    for (const [viewer, picture] of Object.entries(renderings)) {
        const red = { lime: [], white: [] };
        for (const [x, y] of blocksOf(png, hatch)) {
            const drawn = pixelsIn(picture, x, y, ...hatch.size);
            pixelsIn(png, x, y, ...hatch.size).forEach((pixel, i) =>
                red[isLime(pixel) ? 'lime' : 'white'].push(drawn[i][0]));
        }
        const [onLime, onWhite] = [mean(red.lime), mean(red.white)];
        assert.ok(onWhite - onLime > 128, `${viewer}: red ${onLime} on the hatch's pixels, ${onWhite} beside them`);
    }
}

// A poppler tool's standard output; it must succeed and read the file without a complaint. It
// repairs a wrong cross-reference table or stream quietly but for a line on standard error
// ("Syntax Error", "Internal Error: xref num 4 not found", ...), and only for the objects it
// reads: pdfinfo not the picture's.
function strictRead(key, fallback, args) {
    const run = spawnSync(tool(key, fallback), args, { encoding: 'utf8' });
    const command = `${fallback} ${args.join(' ')}`;
    assert.equal(run.status, 0, `${command}: exit status\n${run.stderr}`);
    assert.doesNotMatch(run.stderr, /Error|Warning/, `${command}: complains`);
    return run.stdout;
}

// The cross-reference table of a PDF: for each object in use, "N 0 obj" at the offset it gives.
function expectExactXref(pdf) {
    const text = pdf.toString('latin1');
    const start = Number(/startxref\n(\d+)\n%%EOF\n$/.exec(text)?.[1]);
    const table = /^xref\n0 (\d+)\n((?:\d{10} \d{5} [fn] \n)*)trailer\n<< \/Size (\d+) /.exec(text.slice(start));
    assert.ok(table, `a cross-reference table at ${start}: ${JSON.stringify(text.slice(start, start + 40))}`);
    const entries = table[2].match(/.{20}/gs);
    assert.equal(entries.length, Number(table[1]), 'as many entries as the table says');
    assert.equal(table[3], table[1], 'the trailer\'s /Size');
    entries.forEach((entry, number) => {
        const [offset, , kind] = entry.split(' ');
        if (kind === 'n')
            assert.equal(text.substr(Number(offset), `${number} 0 obj`.length), `${number} 0 obj`,
                         `object ${number} at ${Number(offset)}`);
    });
}

// A saved diagram's PDF as poppler reads and draws it: the window's page of 713 x 685 pixels at 96
// dots per inch, in whole points; its cross-reference table exact.
function pdfPicture(file) {
    const info = strictRead('KANNEN_PDFINFO', 'pdfinfo', ['-box', file]);
    for (const line of [/^Pages:\s+1$/m, /^Page size:\s+535 x 514 pts$/m,
                        /^MediaBox:\s+0\.00\s+0\.00\s+535\.00\s+514\.00$/m,
                        /^Title:\s+Kannenspiel 8, 5, 3, 4$/m, /^Producer:\s+Kannenspiel$/m])
        assert.match(info, line, `${basename(file)}: pdfinfo says ${line}:\n${info}`);
    expectExactXref(readFileSync(file));
    // Drawn four times as fine and averaged: at 96 dots per inch poppler would stretch the
    // picture by a pixel, as it does with any image whose edge lies on a pixel's border.
    const rendered = `${file}-poppler`;
    strictRead('KANNEN_PDFTOPPM', 'pdftoppm',
               ['-r', '384', '-W', '2852', '-H', '2740', '-singlefile', file, rendered]);
    return reduced(readFileSync(`${rendered}.ppm`), 4);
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

    // "Diagramm speichern" saves the diagram, with a chosen line's path and its numbered discs,
    // as PNG (the first choice) or as SVG: a file of 713 x 685 pixels that the browser and
    // librsvg draw as the PNG shows it, its hatch as lines any viewer draws, not as a pattern.
    // Or as PDF: one page of the window's PDF's size, its cross-reference table exact, that
    // poppler reads without a complaint and draws as the PNG shows it, also from a browser that
    // cannot deflate it.
    async savedDiagram(t) {
        const folder = mkdtempSync(join(tmpdir(), 'kannen-saved-'));
        try {
            const page = await t.newPage();
            const session = await page.page.createCDPSession();
            await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
            await page.open('#8,5,3,4');
            await page.clickLine(names.solutions, 2);
            const format = await page.control(names.saveFormat, 'combobox');
            assert.equal(await format.evaluate((element) => element.selectedOptions[0].textContent), 'PNG');
            await page.click(names.save);
            const png = readFileSync(await savedFile(folder, 'kannenspiel-8-5-3-4.png'));
            await format.select('svg');
            await t.shot('svg');
            await page.click(names.save);
            const svgFile = await savedFile(folder, 'kannenspiel-8-5-3-4.svg');
            const svg = readFileSync(svgFile, 'utf8');
            await format.select('pdf');
            await page.click(names.save);
            const pdfFile = await savedFile(folder, 'kannenspiel-8-5-3-4.pdf');

            assert.match(svg, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg /);
            const root = svg.match(/<svg [^>]*>/)[0];
            for (const attribute of ['width="713"', 'height="685"', 'viewBox="0 0 713 685"'])
                assert.ok(root.includes(attribute), `${root} has ${attribute}`);
            assert.doesNotMatch(svg, /<pattern/);
            assert.ok(svg.includes('>« Umfüllen zwischen B und C »</text>'), 'the captions in UTF-8');

            // A browser without CompressionStream writes the picture as it is, not deflated.
            const plainFolder = join(folder, 'plain');
            mkdirSync(plainFolder);
            await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: plainFolder });
            await page.page.evaluateOnNewDocument(() => { delete window.CompressionStream; });
            await page.open('#8,5,3,4');
            await page.clickLine(names.solutions, 2);
            await (await page.control(names.saveFormat, 'combobox')).select('pdf');
            await page.click(names.save);
            const plainFile = await savedFile(plainFolder, 'kannenspiel-8-5-3-4.pdf');
            assert.match(readFileSync(pdfFile, 'latin1'), /\/Filter \/FlateDecode/, 'deflated');
            assert.doesNotMatch(readFileSync(plainFile, 'latin1'), /\/Filter/, 'without CompressionStream');

            const librsvg = execFileSync(tool('KANNEN_RSVG_CONVERT', 'rsvg-convert'), [svgFile]);
            const [saved, browser, rsvg] = await decoded(page, [
                ['image/png', png], ['image/svg+xml', Buffer.from(svg)], ['image/png', librsvg]]);
            const renderings = { browser, librsvg: rsvg, 'the PDF': pdfPicture(pdfFile),
                                 'the PDF without CompressionStream': pdfPicture(plainFile) };
            for (const [what, picture] of Object.entries({ 'the PNG': saved, ...renderings }))
                assert.deepEqual([picture.width, picture.height], [713, 685], `${what}: its size`);
            expectSamePicture(saved, renderings);
            expectHatchInPlace(saved, renderings);

            // Signs of XML in a text: escaped, and a control character, which XML has no room for, left out.
            await page.page.goto(`${t.modulesUrl}svgsurface.js`);
            const text = await page.page.evaluate(async () => {
                const { SvgSurface } = await import('./svgsurface.js');
                const surface = new SvgSurface({});
                surface.begin(40, 20);
                surface.font('Verdana', 12);
                surface.text(0, 0, 'a\u0001<&>"\'', 0);
                const file = new DOMParser().parseFromString(surface.end(), 'image/svg+xml');
                return file.querySelector('parsererror')?.textContent ?? file.querySelector('text').textContent;
            });
            assert.equal(text, 'a<&>"\'');
            assert.deepEqual(page.errors(), []);
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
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
            // The finder's worker starts from the file too, with the core the file holds.
            await page.click('Rätsel suchen …');
            await page.retype('Umfüllungen', '12-40');
            await page.retype('Größte Kanne (1 bis 200)', '14');
            await page.click('Suchen');
            await page.page.waitForFunction(
                () => document.getElementById('finder-start').textContent === 'Suchen' &&
                      !document.getElementById('finder-status').textContent.startsWith('Suche'),
                { timeout: 60_000 });
            const found = t.kannen('--find', '--max-capacity', '14', '--pours', '12-40').lines.slice(1);
            assert.equal(await page.page.$eval('#finder-status', (e) => e.textContent),
                         `${found.length} Rätsel, die schwersten zuerst.`);
            const foreign = requests.filter((address) => !address.startsWith(url) &&
                !/^(data|blob|about):/.test(address));
            assert.deepEqual(foreign, [], 'the file needs nothing beside itself');
            assert.deepEqual(page.errors(), []);

            // A browser without Uint8Array.fromBase64 decodes the WebAssembly by itself.
            const older = await t.newPage();
            await older.page.evaluateOnNewDocument(() => { delete Uint8Array.fromBase64; });
            await older.open('#8,5,3,4', url);
            assert.equal(await older.page.evaluate(() => 'fromBase64' in Uint8Array), false);
            assert.deepEqual(await older.allLines(names.solutions), t.kannen('8', '5', '3', '4').lines);
            assert.deepEqual(older.errors(), []);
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
