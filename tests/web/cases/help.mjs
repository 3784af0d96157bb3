// The guide, the "Über" box and copying the diagram as a picture.

import assert from 'node:assert/strict';
import { names } from '../page.mjs';

export const cases = {
    // On a phone the guide speaks of tapping, tells what came with the series, the finder and
    // the learning package, and its close button is in sight at once, the text longer than the
    // screen; a tap closes it.
    async guideOnAPhone(t) {
        const page = await t.newPage({
            viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
        });
        await page.open('#8,5,3,4');
        await page.tap('Anleitung');
        const guide = await page.control('Kannenspiel – Anleitung', 'dialog');
        const text = await guide.evaluate((element) => element.textContent);
        for (const phrase of ['Tippe einen an', 'Tippe erst die Kanne an, aus der du gießt',
                              'ziehe die eine auf die andere', '„Rätselreihe“ spielt zehn Rätsel',
                              'drei für die wenigsten Umfüllungen', '„Nächstes Rätsel“ (N)',
                              '„Rätsel suchen …“ findet Rätsel', '„Mehrere Rätsel …“ nimmt mehrere Rätsel',
                              '„Lernpaket speichern“ speichert das Rätsel oder die Rätselreihe'])
            assert.ok(text.includes(phrase), `the guide says "${phrase}": ${text}`);
        assert.equal(text.includes('Klicke'), false, 'a finger taps');
        const shown = await guide.evaluate((element) => {
            const close = [...element.querySelectorAll('button')].find((b) => b.textContent === 'Schließen');
            const box = close.getBoundingClientRect();
            const frame = element.getBoundingClientRect();
            return { longer: element.scrollHeight > element.clientHeight, top: element.scrollTop,
                     bottom: box.bottom, inFrame: box.top >= frame.top && box.bottom <= frame.bottom,
                     onTop: document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) === close };
        });
        assert.ok(shown.longer, 'the guide is longer than the screen');
        assert.equal(shown.top, 0);
        assert.ok(shown.inFrame && shown.bottom <= 844 && shown.onTop, JSON.stringify(shown));
        await t.shot('guide-phone');
        await page.tap('Schließen');
        assert.equal(await page.hasControl('Kannenspiel – Anleitung', 'dialog'), false, 'the tap closes it');
        assert.deepEqual(page.errors(), []);
    },

    // F1 and the button open the guide beside the page, with the page's keys; it stays open while
    // the person uses the page, and Escape closes it. "Über Kannenspiel" names the version and
    // the licence. "Diagramm kopieren" puts the diagram on the clipboard as a PNG of 713 × 685
    // pixels, the same picture the page shows.
    async guideAboutAndCopy(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4');

        await page.press('F1');
        const guide = await page.control('Kannenspiel – Anleitung', 'dialog');
        const guideText = await guide.evaluate((element) => element.textContent);
        for (const phrase of ['„Selbst umfüllen“ (Strg+G) macht die Seite zum Spiel', 'Alt+N',
                              'Strg+Umschalt+Z', 'Kürzeste Wege (Strg+K)', 'keine Lösungsmöglichkeit',
                              'mit dem Zielvolumen, die die zwei festen Umfüllfolgen erreichen'])
            assert.ok(guideText.includes(phrase), `the guide says "${phrase}": ${guideText}`);
        assert.equal(guideText.includes('Ansicht ›'), false, 'the page has no menu Ansicht');
        await t.shot('guide');
        // Open beside the page: the page's keys still work.
        await page.chord(['Control'], 'KeyK');
        assert.equal(await page.pressed(names.shortest), 'true');
        assert.ok(await page.hasControl('Kannenspiel – Anleitung', 'dialog'), 'the guide stays open');
        await (await page.control('Schließen', 'button')).focus();
        await page.press('Escape');
        assert.equal(await page.hasControl('Kannenspiel – Anleitung', 'dialog'), false, 'Escape closes it');
        await page.click('Anleitung');
        assert.ok(await page.hasControl('Kannenspiel – Anleitung', 'dialog'), 'the button opens it');
        await page.click('Schließen');
        await page.chord(['Control'], 'KeyK');

        // Esc gives the focus back where it was.
        await page.page.$eval('#edit2', (edit) => edit.focus());
        await page.press('F1');
        assert.equal(await page.page.evaluate(() => document.activeElement.id), 'guide-title');
        await page.press('Escape');
        assert.equal(await page.page.evaluate(() => document.activeElement.id), 'edit2', 'the focus is back');

        await page.click('Über Kannenspiel');
        const about = await page.control('Über Kannenspiel', 'dialog');
        const aboutText = await about.evaluate((element) => element.textContent);
        assert.match(aboutText, /Kannenspiel \d+\.\d+\.\d+/);
        // The version project() names in CMakeLists.txt, as kannen --version and the window say it.
        assert.ok(aboutText.includes(`Kannenspiel ${process.env.KANNEN_VERSION}`),
                  `the about box names ${process.env.KANNEN_VERSION}`);
        assert.match(aboutText, /Lizenz/);
        assert.match(aboutText, /„Kürzeste Wege“ jede erreichbare/);
        assert.match(aboutText, /Verteilungen mit dem Zielvolumen, die die zwei festen Umfüllfolgen erreichen,/);
        await t.shot('about');
        await page.click('OK');
        assert.equal(await page.hasControl('Über Kannenspiel', 'dialog'), false);

        await page.clickLine(names.solutions, 1);
        const origin = new URL(t.siteUrl).origin;
        await t.browser.defaultBrowserContext().overridePermissions(origin, [
            'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        await page.click('Diagramm kopieren');
        await page.page.waitForFunction(() => document.getElementById('tool-status').textContent !== '',
                                        { timeout: 10_000 });
        assert.equal(await page.text('Hinweis', 'status'), 'Diagramm kopiert');
        const copied = await page.page.evaluate(async () => {
            const [item] = await navigator.clipboard.read();
            if (!item.types.includes('image/png'))
                return { types: item.types };
            const bitmap = await createImageBitmap(await item.getType('image/png'));
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const ctx = canvas.getContext('2d');
            ctx.drawImage(bitmap, 0, 0);
            const pixels = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
            // The shown diagram, read back at the same size.
            const shown = document.getElementById('diagram');
            const same = new OffscreenCanvas(bitmap.width, bitmap.height);
            const sameCtx = same.getContext('2d');
            sameCtx.drawImage(shown, 0, 0, bitmap.width, bitmap.height);
            const shownPixels = sameCtx.getImageData(0, 0, bitmap.width, bitmap.height).data;
            let differing = 0;
            let coloured = 0;
            for (let i = 0; i < pixels.length; i += 4) {
                if (Math.abs(pixels[i] - shownPixels[i]) + Math.abs(pixels[i + 1] - shownPixels[i + 1]) +
                    Math.abs(pixels[i + 2] - shownPixels[i + 2]) > 96)
                    ++differing;
                if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] < 80)
                    ++coloured; // the yellow discs of the chosen path
            }
            return { types: item.types, width: bitmap.width, height: bitmap.height,
                     differing: differing / (pixels.length / 4), coloured };
        });
        assert.deepEqual(copied.types, ['image/png']);
        assert.equal(copied.width, 713);
        assert.equal(copied.height, 685);
        assert.ok(copied.coloured > 100, `the copy holds the chosen path: ${JSON.stringify(copied)}`);
        assert.ok(copied.differing < 0.01, `the copy is the diagram shown: ${JSON.stringify(copied)}`);
        assert.deepEqual(page.errors(), []);
    },
    // The guide opens at its top on a phone, and at widths where no room is left beside the
    // page it keeps clear of the controls.
    async guidePlacement(t) {
        const sizes = [
            { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
            { width: 1024, height: 768 },
            { width: 1280, height: 800 },
            { width: 1440, height: 900 },
        ];
        for (const viewport of sizes) {
            const page = await t.newPage({ viewport });
            await page.open('#8,5,3,4');
            await page.page.$eval('#guide-open', (button) => button.click());
            await page.frame();
            const placed = await page.page.evaluate(() => {
                const guide = document.getElementById('guide').getBoundingClientRect();
                const title = document.getElementById('guide-title').getBoundingClientRect();
                const panel = document.getElementById('panel').getBoundingClientRect();
                const overlaps = !(guide.right <= panel.left || guide.left >= panel.right ||
                                   guide.bottom <= panel.top || guide.top >= panel.bottom);
                return { scrollTop: document.getElementById('guide').scrollTop, titleTop: title.top,
                         overlaps, narrow: window.innerWidth < 976 };
            });
            const label = `${viewport.width} x ${viewport.height}`;
            assert.equal(placed.scrollTop, 0, `${label}: the guide at its top`);
            assert.ok(placed.titleTop >= 0, `${label}: its title in sight`);
            if (!placed.narrow)
                assert.equal(placed.overlaps, false, `${label}: the controls stay free`);
            assert.deepEqual(page.errors(), []);
        }
    },
};
