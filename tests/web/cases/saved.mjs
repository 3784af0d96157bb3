// The page as it reaches people as a file: the diagram saved as PNG, SVG or PDF, each drawn as
// the PNG shows it.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { tool } from '../checks.mjs';
import { names, savedFile } from '../page.mjs';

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

export const cases = {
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
};
