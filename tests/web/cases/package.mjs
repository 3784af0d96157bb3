// The learning package: the page saves a puzzle or a series as a SCORM 1.2 zip; its page plays
// the series in a learning platform (scorm-again's runtime as the platform's side, the page in a
// frame, as Moodle or ILIAS show it), tells the platform status, score, time and progress, and
// goes on from the progress on the next visit. Outside a platform, and with a platform that
// answers with errors, the game plays as always.

import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { names, savedFile } from '../page.mjs';
import { Platform } from '../platform.mjs';

const kSeries = '5 3 2 1; 5 3 2 4';
// Each puzzle in its least pours, as pairs of cans (0 is A): three stars each.
const kLeastWays = [[[0, 1], [1, 2]], [[0, 1], [1, 2], [2, 0]]];
const kNotSent = 'Das Ergebnis wurde nicht an die Lernplattform gesendet. Die Rätsel lassen sich weiter lösen.';

async function unzip(file) {
    const { npmPackage } = await import('../browser.mjs');
    const { strFromU8, unzipSync } = npmPackage('fflate');
    const files = unzipSync(new Uint8Array(readFileSync(file)));
    return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, strFromU8(bytes)]));
}

// Saves the package of the list typed in "Mehrere Rätsel …" (or, without a list, of what the
// page plays with "Lernpaket speichern") and gives its files by name.
async function savePackage(page, folder, fileName, list) {
    const session = await page.page.createCDPSession();
    await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    if (list) {
        await page.click('Mehrere Rätsel …');
        await page.retype('Rätsel', list);
        await page.click('Als Lernpaket speichern');
    } else {
        await page.click('Lernpaket speichern');
    }
    return unzip(await savedFile(folder, fileName));
}

// Runs `test` with a new temporary folder, removed afterwards.
async function inFolder(test) {
    const folder = mkdtempSync(join(tmpdir(), 'kannen-package-'));
    try {
        await test(folder);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The package of kSeries, saved from a page of its own.
async function seriesPackage(t, folder) {
    const maker = await t.newPage();
    await maker.open('#8,5,3,4');
    return savePackage(maker, folder, 'kannenspiel-reihe-2-raetsel.zip', kSeries);
}

// What SCORM 1.2 asks of a manifest, read with the browser's XML parser: the organization the
// default names, an item pointing at a resource, the resource a SCO whose page is listed as a
// file of the package.
async function manifestFacts(page, manifest) {
    return page.page.evaluate((text) => {
        const cp = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
        const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
        const xml = new DOMParser().parseFromString(text, 'application/xml');
        if (xml.querySelector('parsererror')) return { error: xml.querySelector('parsererror').textContent };
        const all = (name) => [...xml.getElementsByTagNameNS(cp, name)];
        const root = xml.documentElement;
        const organizations = all('organizations')[0];
        const organization = all('organization')
            .find((o) => o.getAttribute('identifier') === organizations?.getAttribute('default'));
        const item = organization && [...organization.getElementsByTagNameNS(cp, 'item')][0];
        const resource = all('resource').find((r) => r.getAttribute('identifier') === item?.getAttribute('identifierref'));
        return {
            root: `${root.namespaceURI} ${root.localName}`,
            identifier: root.getAttribute('identifier'),
            schema: `${all('schema')[0]?.textContent} ${all('schemaversion')[0]?.textContent}`,
            title: organization?.getElementsByTagNameNS(cp, 'title')[0]?.textContent,
            itemTitle: item?.getElementsByTagNameNS(cp, 'title')[0]?.textContent,
            scormType: resource?.getAttributeNS(adlcp, 'scormtype'),
            type: resource?.getAttribute('type'),
            href: resource?.getAttribute('href'),
            files: resource ? [...resource.getElementsByTagNameNS(cp, 'file')].map((f) => f.getAttribute('href')) : [],
        };
    }, manifest);
}

export const cases = {
    // A series typed in "Mehrere Rätsel …" and the puzzle of the edits, each as a zip with the
    // manifest SCORM 1.2 asks for and the page it names; the page of the single file saves one
    // too, and its package's page opened from disk plays its puzzle as the page does anywhere.
    async learningPackage(t) {
        await inFolder(async (folder) => {
            const page = await t.newPage();
            await page.open('#8,5,3,4');
            const series = await savePackage(page, folder, 'kannenspiel-reihe-2-raetsel.zip', kSeries);
            assert.deepEqual(Object.keys(series).sort(), ['imsmanifest.xml', 'index.html']);
            const facts = await manifestFacts(page, series['imsmanifest.xml']);
            assert.deepEqual(facts, {
                root: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2 manifest',
                identifier: facts.identifier,
                schema: 'ADL SCORM 1.2',
                title: 'Kannenspiel: Rätselreihe mit 2 Rätseln',
                itemTitle: 'Kannenspiel: Rätselreihe mit 2 Rätseln',
                scormType: 'sco',
                type: 'webcontent',
                href: 'index.html',
                files: ['index.html'],
            });
            assert.match(facts.identifier, /^kannenspiel-[0-9a-f]{8}$/);
            // The page holds everything: its WebAssembly inline, nothing fetched from beside it.
            const html = series['index.html'];
            assert.match(html, /^<!doctype html>/);
            assert.ok(html.includes('window.kannenWasm = WebAssembly.compile(kannenBytes("AGFzbQ'), 'the WebAssembly inline');
            for (const link of ['<link rel="preload"', '<link rel="manifest"'])
                assert.ok(!html.includes(link), `the page holds ${link}`);
            // The served page fetched its zip writer; the packed page holds it, to pack again.
            assert.ok(html.includes('<script type="text/plain" id="kannen-zip">'), 'the zip writer inline');
            assert.ok(html.includes('<title>Kannenspiel: Rätselreihe mit 2 Rätseln</title>'), 'its title');

            // The single file, opened from disk, packs the puzzle of its edits.
            const single = await t.newPage();
            await single.open('#9,7,4,2', pathToFileURL(t.singleFile).href);
            const puzzle = await savePackage(single, folder, 'kannenspiel-9-7-4-2.zip');
            const puzzleFacts = await manifestFacts(single, puzzle['imsmanifest.xml']);
            assert.equal(puzzleFacts.title, 'Kannenspiel: Kannen 9, 7 und 4, Ziel 2');
            assert.notEqual(puzzleFacts.identifier, facts.identifier);

            // Opened from disk, outside any platform: the puzzle in the game, no word of a platform.
            const packed = join(folder, 'packed.html');
            writeFileSync(packed, puzzle['index.html']);
            const pupil = await t.newPage();
            await pupil.open('', pathToFileURL(packed).href);
            assert.deepEqual(await pupil.editTexts(), ['9', '7', '4', '2']);
            assert.equal(await pupil.pressed(names.game), 'true');
            const task = await pupil.text(names.task, 'status');
            assert.ok(task.startsWith('Rätselreihe: Rätsel 1 von 1 · 0 von 3 Sternen'), task);
            assert.equal(await pupil.page.$eval('#platform-status', (element) => element.hidden), true);
            for (const tab of [page, single, pupil])
                assert.deepEqual(tab.errors(), []);
        });
    },

    // In the platform: the series played to its end by clicking the cans sets status, score,
    // progress and, on leaving, the time; the next visit goes on from the platform's progress
    // (not from what this browser kept), and starting over lowers no result already sent.
    async learningPackageInPlatform(t) {
        await inFolder(async (folder) => {
            const files = await seriesPackage(t, folder);

            const first = await Platform.open(t, folder, files);
            assert.deepEqual(await first.edits(), ['5', '3', '2', '1']);
            let sent = await first.sent();
            assert.equal(sent['cmi.core.lesson_status'], 'incomplete');
            assert.equal(sent['cmi.core.exit'], 'suspend');
            await first.pour(kLeastWays[0]);
            assert.ok((await first.task()).includes('Gelöst: ★★★'), await first.task());
            sent = await first.sent();
            assert.equal(sent['cmi.core.score.raw'], '50');
            assert.equal(sent['cmi.suspend_data'], '3,0|0');
            await first.click('series-next');
            // Only the game is offered: nothing that shows the answers, the series kept.
            const offered = await first.frame.evaluate(() => ({
                disabled: ['shortest', 'distances', 'selfpour', 'series', 'print', 'puzzles-open']
                    .filter((id) => document.getElementById(id).disabled),
                readOnly: [1, 2, 3, 4].filter((n) => document.getElementById(`edit${n}`).readOnly &&
                    [...document.getElementById(`edit${n}`).closest('.spin').querySelectorAll('button')]
                        .every((arrow) => arrow.disabled)),
            }));
            assert.deepEqual(offered, { disabled: ['shortest', 'distances', 'selfpour', 'series', 'print', 'puzzles-open'],
                                        readOnly: [1, 2, 3, 4] });
            // Nor does the browser's own print command print the key.
            const printed = await first.frame.evaluate(() => {
                window.dispatchEvent(new Event('beforeprint'));
                return document.getElementById('worksheet').textContent;
            });
            assert.equal(printed, '');
            await first.frame.focus('#memo1');
            for (const key of ['g', 'e']) {
                await first.page.page.keyboard.down('Control');
                await first.page.page.keyboard.press(key);
                await first.page.page.keyboard.up('Control');
            }
            assert.equal(await first.frame.$eval('#selfpour', (b) => b.getAttribute('aria-pressed')), 'true');
            assert.equal(await first.frame.$eval('#distances', (b) => b.getAttribute('aria-pressed')), 'false');
            assert.deepEqual(await first.edits(), ['5', '3', '2', '4']);
            assert.ok((await first.task()).startsWith('Rätselreihe: Rätsel 2 von 2 · 3 von 6 Sternen'), await first.task());
            await first.pour(kLeastWays[1]);
            sent = await first.sent();
            assert.deepEqual([sent['cmi.core.lesson_status'], sent['cmi.core.score.raw'], sent['cmi.core.score.min'],
                              sent['cmi.core.score.max'], sent['cmi.suspend_data'], sent['cmi.core.exit']],
                             ['passed', '100', '0', '100', '3,3|1', '']);
            assert.equal(await first.notice(), '');
            // Starting over in the same visit, once asked, keeps what was sent.
            await first.click('series-over');
            await first.click('series-over-yes');
            sent = await first.sent();
            assert.deepEqual([sent['cmi.core.lesson_status'], sent['cmi.core.score.raw'], sent['cmi.suspend_data']],
                             ['passed', '100', '0,0|0']);
            await first.leave();
            sent = await first.sent();
            assert.match(sent['cmi.core.session_time'] ?? '', /^\d{2,4}:\d{2}:\d{2}\.\d{2}$/);
            assert.ok('LMSFinish' in sent, 'the session closed');
            await first.close();

            // The next visit: one puzzle solved, the second open, as the platform kept it; this
            // browser's own note of the series (another pupil's, on a shared computer) is not taken.
            const kept = { core: { entry: 'resume', lesson_status: 'incomplete', score: { raw: '50' } },
                           suspend_data: '3,0|1' };
            const browserNote = ['kannenspiel-reihe:5 3 2 1; 5 3 2 4', '0,0|0'];
            const again = await Platform.open(t, folder, files, { kept, browserNote });
            assert.deepEqual(await again.edits(), ['5', '3', '2', '4']);
            assert.ok((await again.task()).startsWith('Rätselreihe: Rätsel 2 von 2 · 3 von 6 Sternen'), await again.task());
            await again.click('series-over');
            await again.click('series-over-yes');
            assert.deepEqual(await again.edits(), ['5', '3', '2', '1']);
            sent = await again.sent();
            assert.deepEqual([sent['cmi.core.lesson_status'], sent['cmi.core.score.raw'], sent['cmi.suspend_data']],
                             ['incomplete', '50', '0,0|0']);
            await again.close();
            for (const tab of t.pages)
                assert.deepEqual(tab.errors(), []);
        });
    },

    // A platform whose API answers with errors, from the start or only when values are set:
    // the page says once that nothing was sent, and the series plays to its end. Another pupil's
    // stars in this browser's local storage are neither shown nor written over, however the
    // platform fails.
    async learningPackageErrors(t) {
        await inFolder(async (folder) => {
            const files = await seriesPackage(t, folder);
            const browserNote = ['kannenspiel-reihe:5 3 2 1; 5 3 2 4', '3,3|1'];
            const failing = {
                initialize: `{ LMSInitialize: () => 'false', LMSGetLastError: () => '101',
                               LMSGetErrorString: () => 'General exception', LMSGetDiagnostic: () => '' }`,
                throwing: `{ LMSInitialize: () => { throw new Error('no session'); },
                             LMSGetLastError: () => '101', LMSGetErrorString: () => 'General exception',
                             LMSGetDiagnostic: () => '' }`,
                setting: `{ LMSInitialize: () => 'true', LMSGetValue: () => '', LMSSetValue: () => 'false',
                            LMSCommit: () => { throw new Error('offline'); }, LMSFinish: () => 'false',
                            LMSGetLastError: () => '351', LMSGetErrorString: () => 'Invalid set value',
                            LMSGetDiagnostic: () => '' }`,
            };
            for (const [label, fakeApi] of Object.entries(failing)) {
                const platform = await Platform.open(t, folder, files, { fakeApi, browserNote });
                assert.equal(await platform.notice(), kNotSent, label);
                assert.deepEqual(await platform.edits(), ['5', '3', '2', '1'], `${label}: the first puzzle`);
                assert.ok((await platform.task()).startsWith('Rätselreihe: Rätsel 1 von 2 · 0 von 6 Sternen'),
                          `${label}: ${await platform.task()}`);
                await platform.pour(kLeastWays[0]);
                await platform.click('series-next');
                await platform.pour(kLeastWays[1]);
                const task = await platform.task();
                assert.ok(task.includes('6 von 6 Sternen') && task.includes('die ganze Reihe ist gelöst'), `${label}: ${task}`);
                assert.equal(await platform.notice(), kNotSent, `${label}: said once`);
                assert.equal(await platform.stored(browserNote[0]), browserNote[1], `${label}: the note as it was`);
                await platform.close();
            }
            for (const tab of t.pages)
                assert.deepEqual(tab.errors(), []);
        });
    },

    // A series other than the package's own, asked for in the package by a link, is not
    // played: the package's own series stays, the platform hears nothing new, and this browser
    // keeps nothing of either.
    async learningPackageReportsOnlyItsOwnSeries(t) {
        await inFolder(async (folder) => {
            const files = await seriesPackage(t, folder);
            const platform = await Platform.open(t, folder, files);
            const before = await platform.sent();
            assert.equal(before['cmi.suspend_data'], '0,0|0');
            const task = await platform.task();
            assert.ok(task.startsWith('Rätselreihe: Rätsel 1 von 2'), task);
            await platform.frame.evaluate(() => { location.hash = '#reihe:5,3,2,1'; });
            await new Promise((resolve) => setTimeout(resolve, 500));
            assert.ok((await platform.task()).startsWith('Rätselreihe: Rätsel 1 von 2'), await platform.task());
            const sent = await platform.sent();
            for (const element of ['cmi.core.lesson_status', 'cmi.core.score.raw', 'cmi.suspend_data'])
                assert.equal(sent[element], before[element], element);
            assert.equal(await platform.stored('kannenspiel-reihe:5 3 2 1'), null);
            await platform.close();
            for (const tab of t.pages)
                assert.deepEqual(tab.errors(), []);
        });
    },

    // Edits that make no puzzle to play save no package, and the page says why; nor is a list
    // of several puzzles begun with them, and a list of such a puzzle is refused with its reason.
    async unplayablePackage(t) {
        await inFolder(async (folder) => {
            const page = await t.newPage();
            const session = await page.page.createCDPSession();
            await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
            const cases = [
                ['#8,5,3,4a', 'Kein Lernpaket: Zielvolumen: „4a“ ist kein Volumen'],
                ['#8,5,,4', 'Kein Lernpaket: Kanne C: kein Volumen eingegeben'],
                ['#8,5,3,9', 'Kein Lernpaket: Nicht erreichbar: Das Zielvolumen 9 ist größer'],
                ['#6,4,2,3', 'Kein Lernpaket: Nicht erreichbar: Jede Umfüllung bewegt ein Vielfaches von 2'],
                ['#8,5,3,8', 'Kein Lernpaket: Schon der Anfang hält das Zielvolumen.'],
            ];
            for (const [link, reason] of cases) {
                await page.open(link);
                await page.click('Lernpaket speichern');
                const status = await page.page.$eval('#tool-status', (element) => element.textContent);
                assert.ok(status.startsWith(reason), `${link}: ${status}`);
            }
            await page.open('#8,5,3,4a');
            await page.click('Mehrere Rätsel …');
            assert.equal(await page.page.$eval('#puzzle-list', (box) => box.value), '');
            await page.retype('Rätsel', '8 5 3 4; 8 5 3 8');
            const error = await page.page.$eval('#puzzle-error', (element) => element.textContent);
            assert.equal(error, 'Rätsel 2: Schon der Anfang hält das Zielvolumen.');
            for (const id of ['puzzles-series', 'puzzles-package'])
                assert.equal(await page.page.$eval(`#${id}`, (button) => button.disabled), true, id);
            await new Promise((resolve) => setTimeout(resolve, 500));
            assert.deepEqual(readdirSync(folder), []);
            assert.deepEqual(page.errors(), []);
        });
    },
};
