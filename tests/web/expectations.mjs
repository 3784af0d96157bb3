// The lines the page must show, as the native `kannen` prints them.
//
//   node expectations.mjs --committed FILE --out FILE [--kannen PROGRAM]
//   node expectations.mjs --committed FILE --kannen PROGRAM --update
//
// The browser tests read FILE given with --out. With a native `kannen` at hand it runs every
// command of the committed table and fails where the committed output differs from what kannen
// prints now (the table is stale: rerun with --update). Without one (a build made with Emscripten
// only), the committed table, taken from kannen when it was last updated, is what the page must
// match.

import { spawn } from 'node:child_process';
import { accessSync, constants, readFileSync, writeFileSync } from 'node:fs';

function option(name) {
    const at = process.argv.indexOf(name);
    return at < 0 ? undefined : process.argv[at + 1];
}

// Runs kannen with `args`; with `head`, reads only that many lines and stops the program.
function runKannen(program, args, head) {
    return new Promise((done, fail) => {
        const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });
        let out = '';
        let stopped = false;
        child.stdout.setEncoding('utf8');
        child.stdout.on('data', (chunk) => {
            if (stopped)
                return;
            out += chunk;
            if (head !== undefined && out.split('\n').length > head) {
                stopped = true;
                child.kill();
            }
        });
        child.on('error', fail);
        child.on('close', (status) => {
            let lines = out.split('\n');
            if (lines.at(-1) === '')
                lines.pop();
            if (head !== undefined)
                lines = lines.slice(0, head);
            done(head !== undefined ? { head, lines } : { status, lines });
        });
    });
}

function isProgram(path) {
    try {
        accessSync(path, constants.X_OK);
        return true;
    } catch {
        return false;
    }
}

const committedFile = option('--committed');
const outFile = option('--out');
const kannen = option('--kannen');
const update = process.argv.includes('--update');
const committed = JSON.parse(readFileSync(committedFile, 'utf8'));

if (!kannen || !isProgram(kannen)) {
    if (update) {
        console.error(`expectations: no kannen program at '${kannen ?? ''}'`);
        process.exit(2);
    }
    console.log(`No native kannen at '${kannen ?? ''}': the page is checked against the committed ` +
                `lines of ${committedFile}.`);
    writeFileSync(outFile, JSON.stringify({ ...committed, source: committedFile }, null, 1));
    process.exit(0);
}

let stale = 0;
const runs = [];
for (const run of committed.runs) {
    const now = { args: run.args, ...(await runKannen(kannen, run.args, run.head)) };
    if (JSON.stringify(now) !== JSON.stringify(run)) {
        ++stale;
        if (!update)
            console.error(`kannen ${run.args.join(' ')}:\n  committed ${JSON.stringify(run)}\n` +
                          `  kannen    ${JSON.stringify(now)}`);
    }
    runs.push(now);
}

if (update) {
    // One command a line, so that a change of kannen's output shows as a change of its line.
    const table = runs.map((run) => '  ' + JSON.stringify(run)).join(',\n');
    writeFileSync(committedFile, `{\n "about": ${JSON.stringify(committed.about)},\n "runs": [\n${table}\n ]\n}\n`);
    console.log(`${committedFile}: ${stale ? 'updated' : 'unchanged'}`);
    process.exit(0);
}
if (stale) {
    console.error(`${committedFile} no longer matches ${kannen}; rerun with --update if kannen is right.`);
    process.exit(1);
}
console.log(`The committed lines match ${kannen}; the page is checked against them.`);
writeFileSync(outFile, JSON.stringify({ ...committed, source: kannen }, null, 1));
