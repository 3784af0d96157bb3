// The form's scripts (tests/scripts/form-scripts.txt) through the page: every action as a person
// does it (typing, keys, clicks, the buttons, a link), and at every check the page must show what
// the form alone shows for the same actions, as the native kannen_form_scripts prints it.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { accessSync, constants, readFileSync } from 'node:fs';

const kKeys = { Up: 'ArrowUp', Down: 'ArrowDown', PageUp: 'PageUp', PageDown: 'PageDown', Home: 'Home', End: 'End' };

function readScripts(text) {
    const scripts = [];
    text.split('\n').forEach((line, i) => {
        if (line === '' || line.startsWith('#')) return;
        const blank = line.indexOf(' ');
        const verb = blank < 0 ? line : line.slice(0, blank);
        const rest = blank < 0 ? '' : line.slice(blank + 1);
        if (verb === 'script') scripts.push({ name: rest, actions: [] });
        else scripts.at(-1).actions.push({ verb, rest, words: rest.split(' ').filter(Boolean), line: i + 1 });
    });
    return scripts;
}

// What the page shows, read from its controls as a person sees them.
function pageShown() {
    const list = (id) => {
        const box = document.getElementById(id);
        if (box.closest('[hidden]')) return { count: 0, selected: -1, caret: -1, line: '' };
        const options = [...box.querySelectorAll('[role="option"]')];
        const row = (option) => Number(option.getAttribute('aria-posinset')) - 1;
        const selected = options.find((o) => o.getAttribute('aria-selected') === 'true');
        const caret = options.find((o) => o.classList.contains('caret'));
        return {
            count: options.length ? Number(options[0].getAttribute('aria-setsize')) : 0,
            selected: selected ? row(selected) : -1,
            caret: caret ? row(caret) : -1,
            line: selected ? selected.textContent : '',
        };
    };
    window.dispatchEvent(new Event('beforeprint'));
    const key = document.querySelectorAll('#worksheet section')[1];
    return {
        solutions: list('lbox1'),
        steps: list('lbox2'),
        solutionsCaption: document.getElementById('label3').textContent,
        stepsCaption: document.getElementById('label5').textContent,
        task: document.getElementById('memo1').textContent,
        link: location.hash.slice(1),
        answer: key.querySelectorAll('p.sheet-text')[1].textContent,
    };
}

async function act(page, action) {
    const p = page.page;
    const [first, second] = action.words;
    const listId = first === '1' ? 'lbox2' : 'lbox1';
    switch (action.verb) {
    case 'type': {
        const text = action.rest.length > first.length ? action.rest.slice(first.length + 1) : '';
        await p.evaluate((id, value) => {
            const edit = document.getElementById(id);
            edit.value = value;
            edit.dispatchEvent(new Event('input', { bubbles: true }));
        }, `edit${Number(first) + 1}`, text);
        break;
    }
    case 'step':
        await p.evaluate((id) => document.getElementById(id).focus(), `edit${Number(first) + 1}`);
        await p.keyboard.press(Number(second) > 0 ? 'ArrowUp' : 'ArrowDown');
        break;
    case 'choose': {
        const option = await p.$(`#${listId} [role="option"][aria-posinset="${Number(second) + 1}"]`);
        assert.ok(option, `line ${action.line}: row ${second} is shown`);
        await option.click();
        break;
    }
    case 'focus':
        await p.evaluate((id) => document.getElementById(id).focus(), listId);
        break;
    case 'key': {
        const [, ctrl, name] = /^(Ctrl\+)?(.*)$/.exec(second);
        assert.ok(kKeys[name], `line ${action.line}: no list key ${second}`);
        await p.evaluate((id) => document.getElementById(id).focus(), listId);
        if (ctrl) await p.keyboard.down('Control');
        await p.keyboard.press(kKeys[name]);
        if (ctrl) await p.keyboard.up('Control');
        break;
    }
    case 'shortest':
    case 'game':
    case 'series': {
        const id = { shortest: 'shortest', game: 'selfpour', series: 'series' }[action.verb];
        const on = await p.$eval(`#${id}`, (b) => b.getAttribute('aria-pressed') === 'true');
        if (on !== (first === 'on')) await p.click(`#${id}`);
        break;
    }
    case 'pour':
        await p.keyboard.press(first.toLowerCase());
        await p.keyboard.press(second.toLowerCase());
        break;
    case 'hint':
    case 'undo':
    case 'redo':
        await p.click(`#${action.verb}`);
        break;
    case 'open':
        await p.evaluate((fragment) => { location.hash = fragment; }, action.rest);
        await p.evaluate(() => new Promise((done) => setTimeout(done, 0)));
        break;
    default:
        throw new Error(`line ${action.line}: unknown ${action.verb}`);
    }
}

export const cases = {
    // Every script through the page, every check against the form alone.
    async formScripts(t) {
        const program = process.env.KANNEN_FORM_SCRIPTS_PROGRAM;
        const file = process.env.KANNEN_FORM_SCRIPTS;
        try {
            accessSync(program, constants.X_OK);
        } catch {
            throw new Error(`${program} is missing: the web build makes it (see KANNEN_NATIVE_BUILD)`);
        }
        const expected = JSON.parse(execFileSync(program, [file], { encoding: 'utf8' }));
        const scripts = readScripts(readFileSync(file, 'utf8'));
        assert.equal(scripts.length, expected.length, 'the same scripts');
        const page = await t.newPage();
        for (const [i, script] of scripts.entries()) {
            await page.open('');
            // A series starts where this browser left it: here with none kept.
            await page.page.evaluate(() => { localStorage.clear(); document.activeElement?.blur(); });
            let check = 0;
            for (const action of script.actions) {
                if (action.verb !== 'check') {
                    await act(page, action);
                    continue;
                }
                const shown = await page.page.evaluate(pageShown);
                const wanted = expected[i].checks[check++];
                assert.deepEqual(shown, wanted.shown, `${script.name}, check at line ${wanted.line}`);
            }
        }
        assert.deepEqual(page.errors(), []);
    },
};
