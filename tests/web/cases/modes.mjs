// The modes: "Kürzeste Wege", the map "Entfernungen" and the game "Selbst umfüllen".

import assert from 'node:assert/strict';
import { names, pourLetters, stepState } from '../page.mjs';

// The position a game is in, as the page shows it.
async function gameState(page) {
    const { game } = await page.state();
    assert.ok(game, 'the game is on');
    return game;
}

async function cansPicture(page) {
    const cans = await page.control('Kannen', 'img');
    return cans.evaluate((element) => element.getAttribute('aria-description'));
}

// Checks that the game stands at step `index` of `path` (step lines), with the played steps
// listed and the cans' picture telling their contents, and the success once solved.
async function expectPlayed(page, path, index, capacities, label) {
    const game = await gameState(page);
    assert.deepEqual(game.state, stepState(path[index]), `${label}: the position`);
    assert.equal(game.pours, index, `${label}: the pours played`);
    // Each played step after the first says which pour it was, beside its state.
    const played = path.slice(0, index + 1).map((line, i) => {
        if (i === 0) return line;
        const [gave, took] = pourLetters(stepState(path[i - 1]), stepState(line));
        return `${line}  ${i}: ${gave} → ${took}`;
    });
    assert.deepEqual(await page.allLines(names.playedSteps), played, `${label}: the played steps`);
    const [a, b, c] = game.state;
    const reached = game.solved ? ', Ziel erreicht' : '';
    assert.equal(await cansPicture(page),
                 `A ${a} von ${capacities[0]}, B ${b} von ${capacities[1]}, C ${c} von ${capacities[2]}${reached}`,
                 `${label}: the cans`);
}

// The step at which a game along `path` ends: the first state that holds the goal.
function solvedAt(path, goal) {
    return path.findIndex((line) => stepState(line).includes(goal));
}

export const cases = {
    // "Kürzeste Wege" by button and by Ctrl+K: the list and the steps of `kannen --shortest`;
    // off again, the fixed runs' lines as before.
    async shortestWays(t) {
        const volumes = ['9', '7', '4', '2'];
        const page = await t.newPage();
        await page.open(`#${volumes.join(',')}`);
        assert.deepEqual(await page.allLines(names.solutions), t.kannen(...volumes).lines);
        assert.equal(await page.pressed(names.shortest), 'false');

        await page.click(names.shortest);
        assert.equal(await page.pressed(names.shortest), 'true');
        assert.deepEqual(await page.allLines(names.solutions), t.kannen(...volumes, '--shortest').lines);
        assert.match(await page.page.evaluate(() => location.hash), /,kurz$/);
        await page.clickLine(names.solutions, 2);
        assert.deepEqual(await page.allLines(names.steps),
                         t.kannen(...volumes, '--shortest', '--pick', '2').lines);
        await t.shot('on');

        // A new volume keeps the mode.
        await page.retype(names.edits[3], '3');
        assert.equal(await page.pressed(names.shortest), 'true');
        await page.retype(names.edits[3], '2');
        assert.deepEqual(await page.allLines(names.solutions), t.kannen(...volumes, '--shortest').lines);

        await page.chord(['Control'], 'KeyK');
        assert.equal(await page.pressed(names.shortest), 'false');
        assert.deepEqual(await page.allLines(names.solutions), t.kannen(...volumes).lines);
        assert.doesNotMatch(await page.page.evaluate(() => location.hash), /kurz/);
        await page.clickLine(names.solutions, 2);
        assert.deepEqual(await page.allLines(names.steps), t.kannen(...volumes, '--pick', '2').lines);

        await page.chord(['Control'], 'KeyK');
        assert.equal(await page.pressed(names.shortest), 'true');
        assert.deepEqual(await page.allLines(names.solutions), t.kannen(...volumes, '--shortest').lines);
        assert.deepEqual(page.errors(), []);
    },

    // "Entfernungen" by button and by Ctrl+E: the map over the diagram, and why the goal can be
    // reached in the diagram's description; the path and the game's rings go over it.
    async distances(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4');
        const plain = (await page.canvasInfo()).pixels;
        assert.equal(await page.pressed(names.distances), 'false');
        assert.doesNotMatch(await page.description(), /Entfernungen/);

        await page.click(names.distances);
        assert.equal(await page.pressed(names.distances), 'true');
        assert.match(await page.description(),
                     /Entfernungen: Erreichbar: \(1,4,3\) mit 6 Umfüllungen, so schnell wie mit den festen Umfüllfolgen\./);
        const map = (await page.canvasInfo()).pixels;
        assert.notEqual(map, plain, 'the map is drawn');
        await page.clickLine(names.solutions, 1);
        assert.equal(await page.pressed(names.distances), 'true', 'a chosen line keeps the map');
        assert.notEqual((await page.canvasInfo()).pixels, map, 'the path goes over the map');
        await t.shot('on');

        // In the game the map stays under the rings; a goal that does not read has no reason.
        await page.click(names.game);
        await page.retype(names.edits[3], '4a');
        assert.doesNotMatch(await page.description(), /Entfernungen:/);
        await page.click(names.game);
        await page.retype(names.edits[3], '4');

        await page.chord(['Control'], 'KeyE');
        assert.equal(await page.pressed(names.distances), 'false');
        assert.doesNotMatch(await page.description(), /Entfernungen/);
        assert.deepEqual(page.errors(), []);
    },

    // A whole game by clicks on the teal rings, with Zurück, Vor and Neu; leaving the mode gives
    // back the lists, the chosen line and the picture as they were.
    async gameByClicks(t) {
        const capacities = [8, 5, 3];
        const path = t.kannen('8', '5', '3', '4', '--pick', '2').lines;
        const end = solvedAt(path, 4);
        const page = await t.newPage();
        await page.open();
        await page.clickLine(names.solutions, 1);
        const before = {
            lines: await page.allLines(names.solutions),
            steps: await page.allLines(names.steps),
            picture: (await page.canvasInfo()).pixels,
            description: await page.description(),
        };

        await page.click(names.game);
        assert.equal(await page.pressed(names.game), 'true');
        assert.ok(await page.hasControl(names.game, 'group'), 'the game panel is shown');
        assert.equal(await page.hasControl(names.solutions, 'listbox'), false,
                     'the solution list would give the answer away');
        await expectPlayed(page, path, 0, capacities, 'start');
        const startStatus = await page.text(names.task, 'status');
        await t.shot('start');

        for (let step = 1; step <= end; ++step) {
            await page.pourAt(stepState(path[step]));
            await expectPlayed(page, path, step, capacities, `click ${step}`);
            assert.equal((await gameState(page)).solved, step === end, `solved after ${step} pours`);
        }
        const status = await page.text(names.task, 'status');
        assert.notEqual(status, startStatus);
        assert.match(status, new RegExp(`\\b${end}\\b`), 'the status names the pours played');
        await t.shot('solved');

        await page.click('Zurück');
        await page.click('Zurück');
        await expectPlayed(page, path, end - 2, capacities, 'two back');
        assert.equal((await gameState(page)).solved, false);
        await page.click('Vor');
        await expectPlayed(page, path, end - 1, capacities, 'one forward');
        await page.click('Neu');
        await expectPlayed(page, path, 0, capacities, 'new game');

        await page.click(names.game);
        assert.equal(await page.pressed(names.game), 'false');
        assert.deepEqual(await page.allLines(names.solutions), before.lines);
        assert.equal((await page.selectedLine(names.solutions))?.pos, 1);
        assert.deepEqual(await page.allLines(names.steps), before.steps);
        assert.equal(await page.description(), before.description);
        assert.equal((await page.canvasInfo()).pixels, before.picture, 'the picture as before the game');
        assert.deepEqual(page.errors(), []);
    },

    // A whole game by keys, opened from a link: letters pour, a pour that moves nothing is
    // refused, Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y go back and forth, a new pour drops what was
    // taken back, H asks for a hint, Alt+N starts anew, Ctrl+G leaves.
    async gameByKeys(t) {
        const capacities = [8, 5, 3];
        const path = t.kannen('8', '5', '3', '4', '--pick', '2').lines;
        const end = solvedAt(path, 4);
        const page = await t.newPage();
        await page.open('#8,5,3,4,spiel');
        assert.equal(await page.pressed(names.game), 'true');
        await expectPlayed(page, path, 0, capacities, 'start');
        // Letters typed into an edit stay there; here nothing has the focus.
        await page.page.evaluate(() => document.activeElement?.blur());

        const startStatus = await page.text(names.task, 'status');
        await page.press('KeyB');
        await page.press('KeyA');
        await expectPlayed(page, path, 0, capacities, 'B into A at the start');
        assert.notEqual(await page.text(names.task, 'status'), startStatus, 'the refusal is told');

        for (let step = 1; step <= end; ++step) {
            const letters = pourLetters(stepState(path[step - 1]), stepState(path[step]));
            await page.press(`Key${letters[0]}`);
            await page.press(`Key${letters[1]}`);
            await expectPlayed(page, path, step, capacities, `${letters} (pour ${step})`);
        }
        assert.equal((await gameState(page)).solved, true);
        await t.shot('solved');

        await page.chord(['Control'], 'KeyZ');
        await page.chord(['Control'], 'KeyZ');
        await expectPlayed(page, path, end - 2, capacities, 'Ctrl+Z twice');
        await page.chord(['Control', 'Shift'], 'KeyZ');
        await expectPlayed(page, path, end - 1, capacities, 'Ctrl+Shift+Z');
        await page.chord(['Control'], 'KeyY');
        await expectPlayed(page, path, end, capacities, 'Ctrl+Y');

        await page.chord(['Control'], 'KeyZ');
        const other = (await gameState(page)).targets
            .map((ring) => ring.state)
            .find((state) => JSON.stringify(state) !== JSON.stringify(stepState(path[end])));
        assert.ok(other, 'another pour is possible');
        const letters = pourLetters(stepState(path[end - 1]), other);
        await page.press(`Key${letters[0]}`);
        await page.press(`Key${letters[1]}`);
        assert.deepEqual((await gameState(page)).state, other, `the pour ${letters}`);
        await page.chord(['Control', 'Shift'], 'KeyZ');
        assert.deepEqual((await gameState(page)).state, other, 'nothing left to pour again');

        const hints = (await gameState(page)).hints;
        const beforeHint = await page.text(names.task, 'status');
        await page.press('KeyH');
        assert.equal((await gameState(page)).hints, hints + 1, 'H counts a hint');
        assert.notEqual(await page.text(names.task, 'status'), beforeHint, 'the hint is shown');
        await t.shot('hint');

        await page.chord(['Alt'], 'KeyN');
        await expectPlayed(page, path, 0, capacities, 'Alt+N');
        assert.equal((await gameState(page)).hints, 0, 'a new game has no hints');

        await page.chord(['Control'], 'KeyG');
        assert.equal(await page.pressed(names.game), 'false');
        assert.deepEqual(await page.allLines(names.solutions), t.kannen('8', '5', '3', '4').lines);
        assert.deepEqual(page.errors(), []);
    },

    // The letters reach the game from every control that has no use for letters, as from a
    // button: the format choice beside "Diagramm speichern" keeps its format, a list its lines.
    async gameLettersBesideControls(t) {
        const path = t.kannen('8', '5', '3', '4', '--pick', '2').lines;
        const letters = pourLetters(stepState(path[0]), stepState(path[1]));
        const page = await t.newPage();
        for (const [name, role] of [[names.save, 'button'], [names.saveFormat, 'combobox'],
                                    [names.playedSteps, 'listbox']]) {
            await page.open('#8,5,3,4,spiel');
            await page.focus(name, role);
            await page.press(`Key${letters[0]}`);
            await page.press(`Key${letters[1]}`);
            assert.deepEqual((await gameState(page)).state, stepState(path[1]), `${name}: ${letters}`);
            await page.press('KeyH');
            assert.equal((await gameState(page)).hints, 1, `${name}: H`);
            assert.equal(await page.page.evaluate(() => document.activeElement.getAttribute('aria-label') ??
                                                        document.activeElement.textContent), name);
            assert.equal(await page.page.$eval('#save-format', (select) => select.value), 'png', name);
        }
        assert.deepEqual(page.errors(), []);
    },

    // A goal that is no volume stops the game: the status names it and the range, no button
    // acts, no cans and no ring are shown; once it reads, a game starts. A solved game leaves
    // Tipp off until a pour is taken back.
    async gameWaitsForReadableVolumes(t) {
        const page = await t.newPage();
        await page.open('#8,5,3,4,spiel');
        const commands = ['Zurück', 'Vor', 'Neu', 'Tipp'];
        const disabled = async () => Object.fromEntries(await Promise.all(commands.map(async (name) =>
            [name, await (await page.control(name, 'button')).evaluate((element) => element.disabled)])));
        assert.deepEqual(await disabled(), { Zurück: true, Vor: true, Neu: false, Tipp: false });

        await page.retype(names.edits[3], '4a');
        assert.equal(await page.text(names.task, 'status'),
                     'Zielvolumen: „4a“ ist kein Volumen (erlaubt: ganze Zahlen von 1 bis 2147483647).\n' +
                     'Sobald alle vier Volumen lesbar sind, kannst du umfüllen.');
        assert.deepEqual(await disabled(), { Zurück: true, Vor: true, Neu: true, Tipp: true });
        assert.equal(await page.hasControl('Kannen', 'img'), false, 'no cans without a game');
        const waiting = await page.state();
        assert.equal(waiting.mode, 'spiel');
        assert.deepEqual(waiting.game.targets, []);
        assert.deepEqual(await page.shownLines(names.playedSteps), []);
        await t.shot('waiting');

        await page.retype(names.edits[3], '3');
        const game = (await page.state()).game;
        assert.deepEqual(game.state, [8, 0, 0]);
        assert.ok(await page.hasControl('Kannen', 'img'), 'the cans are back');
        await page.pourAt([3, 5, 0]);
        assert.equal((await page.state()).game.solved, true);
        assert.deepEqual(await disabled(), { Zurück: false, Vor: true, Neu: false, Tipp: true });
        await page.click('Zurück');
        assert.deepEqual(await disabled(), { Zurück: true, Vor: false, Neu: false, Tipp: false });
        assert.deepEqual(page.errors(), []);
    },
};
