// One tab with the page, driven as a person drives it: controls are found by their accessible
// names and used with the mouse, the keyboard or a finger. Reading back goes through what the
// page shows (the list lines on screen, the texts of the edits); window.kannen.state() is used
// only where a person would look at the picture (a ring's place, the game's position).

import assert from 'node:assert/strict';
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

export const names = {
    edits: ['Volumen Kanne A', 'Volumen Kanne B', 'Volumen Kanne C', 'Zielvolumen'],
    solutions: 'Lösungsmöglichkeiten',
    steps: 'Schritte der ausgewählten Lösung',
    playedSteps: 'Gespielte Schritte', // the step list in the game, as its caption reads
    diagram: 'Diagramm',
    task: 'Aufgabe',
    shortest: 'Kürzeste Wege',
    distances: 'Entfernungen',
    game: 'Selbst umfüllen',
    copyLink: 'Link kopieren',
    print: 'Arbeitsblatt drucken',
    save: 'Diagramm speichern',
    saveFormat: 'Format des Diagramms',
};

// The file `name` a download put into `folder`, once it is there.
export async function savedFile(folder, name) {
    const file = join(folder, name);
    for (let waited = 0; waited < 10_000; waited += 100) {
        if (existsSync(file))
            return file;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.fail(`no ${name} saved, only ${JSON.stringify(readdirSync(folder))}`);
}

// The up-down button of an edit: "Volumen Kanne A um 1 erhöhen", "Zielvolumen um 1 verringern".
export function stepButton(edit, up) {
    return `${edit} um 1 ${up ? 'erhöhen' : 'verringern'}`;
}

export class TestPage {
    constructor(page, context, options) {
        this.page = page;
        this.context = context;
        this.options = options;
        this.log = [];
    }

    async setUp() {
        const { page } = this;
        // The browser asks for /favicon.ico by itself; that is not the page's request.
        const ownRequest = (url) => !url?.endsWith('/favicon.ico');
        page.on('console', (message) => {
            if (ownRequest(message.location()?.url))
                this.log.push(`${message.type()}: ${message.text()}`);
        });
        page.on('pageerror', (error) => this.log.push(`uncaught: ${error.message}`));
        page.on('response', (response) => {
            if (response.status() >= 400 && ownRequest(response.url()))
                this.log.push(`error: HTTP ${response.status()} for ${response.url().slice(0, 120)}`);
        });
        page.on('requestfailed', (request) =>
            this.log.push(`request failed: ${request.url().slice(0, 120)} ${request.failure()?.errorText}`));
        await page.setViewport(this.options.viewport ?? { width: 1280, height: 800 });
    }

    // Opens the served page (or `url`) with `hash` as a new document, as a link opens it, and
    // waits until its first diagram is complete.
    async open(hash = '', url = this.context.siteUrl) {
        await this.page.goto('about:blank');
        await this.page.goto(url + hash, { waitUntil: 'load' });
        await this.ready();
    }

    async ready() {
        await this.page.waitForFunction(() => window.kannen?.ready !== undefined, { timeout: 30_000 });
        await this.page.evaluate(() => window.kannen.ready);
        await this.frame();
    }

    // Waits for the next frame, so that what an event started is on screen (a tab in the
    // background has no frames: then a moment).
    async frame() {
        await this.page.evaluate(() => new Promise((done) => {
            requestAnimationFrame(() => done());
            setTimeout(done, 500);
        }));
    }

    async screenshot(path) {
        // A tab in the background draws no frame to take.
        await this.page.bringToFront();
        await this.page.screenshot({ path });
    }

    async state() {
        return this.page.evaluate(() => window.kannen.state());
    }

    // What axe-core finds on the page as it stands: for each rule broken, its name, how serious
    // and the elements that break it.
    async accessibilityViolations() {
        const { axeScript } = await import('./browser.mjs');
        if (!(await this.page.evaluate(() => 'axe' in window)))
            await this.page.evaluate(axeScript());
        return this.page.evaluate(async () => {
            const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
            return violations.map((rule) => `${rule.id} (${rule.impact}): ${rule.help}: ` +
                rule.nodes.map((node) => `${node.target.join(' ')} ${node.failureSummary ?? ''}`).join('; '));
        });
    }

    errors() {
        return this.log.filter((line) => line.startsWith('error') || line.startsWith('uncaught'));
    }

    // The control with accessible name `name` (and `role`); fails when there is none.
    async control(name, role) {
        const handle = await this.find(name, role);
        assert.ok(handle, `no control named "${name}"${role ? ` with role ${role}` : ''}`);
        return handle;
    }

    async hasControl(name, role) {
        return (await this.find(name, role)) !== null;
    }

    // Chromium's accessibility tree calls the ARIA role img "image".
    async find(name, role) {
        if (!role)
            return this.page.$(`aria/${name}`);
        for (const alias of role === 'img' ? ['img', 'image'] : [role]) {
            const handle = await this.page.$(`aria/${name}[role="${alias}"]`);
            if (handle)
                return handle;
        }
        return null;
    }

    async click(name, role = 'button') {
        await (await this.control(name, role)).click();
        await this.frame();
    }

    async tap(name, role = 'button') {
        await (await this.control(name, role)).tap();
        await this.frame();
    }

    async pressed(name) {
        const button = await this.control(name, 'button');
        return button.evaluate((element) => element.getAttribute('aria-pressed'));
    }

    async editText(name) {
        return (await this.control(name, 'textbox')).evaluate((element) => element.value);
    }

    async editTexts() {
        const texts = [];
        for (const name of names.edits)
            texts.push(await this.editText(name));
        return texts;
    }

    // Replaces the text of an edit by typing, as a person selects the old text and types.
    async retype(name, text) {
        const edit = await this.control(name, 'textbox');
        await edit.click();
        await this.page.keyboard.down('Control');
        await this.page.keyboard.press('KeyA');
        await this.page.keyboard.up('Control');
        if (text === '')
            await this.page.keyboard.press('Backspace');
        else
            await this.page.keyboard.type(text);
        await this.frame();
        assert.equal(await edit.evaluate((element) => element.value), text, `the text of "${name}"`);
    }

    async press(key, times = 1) {
        for (let i = 0; i < times; ++i)
            await this.page.keyboard.press(key);
        await this.frame();
    }

    // Ctrl+K, Ctrl+Shift+Z: modifiers held around one key.
    async chord(modifiers, key) {
        for (const modifier of modifiers)
            await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        for (const modifier of [...modifiers].reverse())
            await this.page.keyboard.up(modifier);
        await this.frame();
    }

    // The lines of a list on screen: { pos (1-based line number), size, text, selected }.
    async shownLines(listName) {
        const list = await this.control(listName, 'listbox');
        return list.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return [...element.querySelectorAll('[role="option"]')]
                .filter((option) => {
                    const r = option.getBoundingClientRect();
                    const style = getComputedStyle(option);
                    return r.height > 0 && r.top >= box.top - 1 && r.bottom <= box.bottom + 1 &&
                        style.visibility !== 'hidden' && style.display !== 'none';
                })
                .map((option) => ({
                    pos: Number(option.getAttribute('aria-posinset')),
                    size: Number(option.getAttribute('aria-setsize')),
                    text: option.textContent,
                    selected: option.getAttribute('aria-selected') === 'true',
                }));
        });
    }

    // Every line of a list, read as a person reads a long one: scrolling it with the mouse wheel.
    async allLines(listName, limit = 200) {
        const list = await this.control(listName, 'listbox');
        const byPos = new Map();
        let shown = await this.shownLines(listName);
        if (shown.length === 0)
            return [];
        const size = shown[0].size;
        assert.ok(size <= limit, `${listName}: ${size} lines are more than a test reads`);
        const box = await list.boundingBox();
        await this.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        for (let rounds = 0; rounds < 2 * limit; ++rounds) {
            for (const line of shown)
                byPos.set(line.pos, line.text);
            if (byPos.size >= size)
                break;
            await this.page.mouse.wheel({ deltaY: 60 });
            await this.frame();
            shown = await this.shownLines(listName);
        }
        assert.equal(byPos.size, size, `${listName}: the wheel did not reach every line`);
        return [...byPos.keys()].sort((a, b) => a - b).map((pos) => byPos.get(pos));
    }

    async selectedLine(listName) {
        return (await this.shownLines(listName)).find((line) => line.selected);
    }

    // Clicks (or taps) the line with number `pos`, which must be on screen.
    async clickLine(listName, pos, how = 'click') {
        const list = await this.control(listName, 'listbox');
        const option = await list.$(`[role="option"][aria-posinset="${pos}"]`);
        assert.ok(option, `${listName}: line ${pos} is not on screen`);
        await (how === 'tap' ? option.tap() : option.click());
        await this.frame();
    }

    async focus(name, role) {
        await (await this.control(name, role)).focus();
    }

    async text(name, role) {
        return (await this.control(name, role)).evaluate((element) => element.textContent.trim());
    }

    // In the game: pours by clicking (or tapping) the teal ring of the state `next` in the diagram.
    async pourAt(next, how = 'click') {
        const { game } = await this.state();
        assert.ok(game, 'the game is on');
        const ring = game.targets.find((target) => JSON.stringify(target.state) === JSON.stringify(next));
        assert.ok(ring, `no ring for ${next} from ${game.state}: ${JSON.stringify(game.targets)}`);
        const canvas = await this.control(names.diagram, 'img');
        await canvas.evaluate((element) => element.scrollIntoView({ block: 'center' }));
        const box = await canvas.boundingBox();
        if (how === 'tap')
            await this.page.touchscreen.tap(box.x + ring.x, box.y + ring.y);
        else
            await this.page.mouse.click(box.x + ring.x, box.y + ring.y);
        await this.frame();
    }

    // The text a screen reader gives for the diagram (its aria-describedby).
    async description() {
        const canvas = await this.control(names.diagram, 'img');
        return canvas.evaluate((element) => {
            const ids = (element.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean);
            return ids.map((id) => document.getElementById(id)?.textContent.trim() ?? '').join(' ');
        });
    }

    // The diagram's pixels: how many distinct colours, and the canvas' sizes.
    async canvasInfo(name = names.diagram) {
        const canvas = await this.control(name, 'img');
        return canvas.evaluate((element) => {
            const context = element.getContext('2d');
            const { data } = context.getImageData(0, 0, element.width, element.height);
            const colours = new Set();
            for (let i = 0; i < data.length; i += 4 * 97)
                colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
            const box = element.getBoundingClientRect();
            return {
                width: element.width, height: element.height,
                cssWidth: box.width, cssHeight: box.height,
                colours: colours.size,
                ratio: devicePixelRatio,
                pixels: Array.from(data.filter((_, i) => i % 4 !== 3 && i % 389 === 0)).join(','),
            };
        });
    }
}

// The state a step line stands for: "\t3\t5\t0" -> [3, 5, 0].
export function stepState(line) {
    return line.split('\t').slice(1).map(Number);
}

// The two letters of the pour that leads from one step to the next: the can that gave, then
// the can that took.
export function pourLetters(from, to) {
    const gave = from.findIndex((volume, can) => to[can] < volume);
    const took = from.findIndex((volume, can) => to[can] > volume);
    assert.ok(gave >= 0 && took >= 0, `no pour leads from ${from} to ${to}`);
    return 'ABC'[gave] + 'ABC'[took];
}
