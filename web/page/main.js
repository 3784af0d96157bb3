// The page: a face of the C++ form (KannenForm), as the window is one. Every answer (lines,
// steps, the choices, the game, the picture, the link) comes from there; this module passes on
// what the person does and shows what comes back.

import { VirtualList } from './listbox.js';
import { Surface } from './painter.js';
import { picturePdf } from './pdffile.js';
import { SvgSurface } from './svgsurface.js';
import { Finder } from './finder.js';
import { fillPuzzleWorksheet, fillWorksheet, printWorksheet } from './worksheet.js';
import { learningPackageFile, packedPuzzles } from './learningpackage.js';
import { Platform } from './platform.js';

const moduleStart = performance.now();
const $ = (id) => document.getElementById(id);
const edits = [1, 2, 3, 4].map((n) => $(`edit${n}`));
const diagram = $('diagram');

// While the core compiles: the diagram's canvas made ready at the size it is shown, and the
// fonts looked up.
{
  const early = new Surface(null, diagram);
  const shown = diagram.getBoundingClientRect();
  early.prepare(shown.width, shown.height, window.devicePixelRatio || 1);
  early.prepareFonts();
}

const core = await window.kannenCore;
// The diagram is painted for the window's paint box and scaled to the room it has: on a narrow
// screen the same picture, smaller, and sharp at the screen's pixel density.
const kDiagramBox = core.diagramBox();

function diagramScale() {
  return diagram.getBoundingClientRect().width / kDiagramBox.width;
}

function diagramRatio() {
  return (window.devicePixelRatio || 1) * diagramScale();
}

const page = new core.KannenForm();
page.FormCreate();
// A finger and no keys: the game's texts speak of tapping.
{
  const coarse = matchMedia('(pointer: coarse)');
  page.setTouch(coarse.matches);
  coarse.addEventListener?.('change', () => act(() => page.setTouch(coarse.matches)));
}
// A packed page opens its own puzzles, and in a learning platform reports on them.
const packed = packedPuzzles();
const platform = packed ? Platform.connect(core, (text) => {
  $('platform-status').textContent = text;
  $('platform-status').hidden = false;
}) : null;
if (packed) $('series').title = packed.title;
const coreReady = performance.now();

const diagramSurface = new Surface(core, diagram);
const cansSurface = new Surface(core, $('cans'));
// Milliseconds since navigation: the page's module running, its C++ ready, the first diagram;
// and how long the last change took with its update of lists and diagram.
const timing = { moduleStart, coreReady, firstDiagram: null, lastUpdate: null };

// The lists: the form keeps what is chosen and where the caret is; a list asks it for lines
// and hands on clicks, move keys and the focus.
function listSource(list, select) {
  return {
    lines: (first, count) => (list === 0 ? page.solutionLines(first, count) : page.stepLines(first, count)),
    select: (row) => act(() => select(row)),
    key: (key, visibleRows) => {
      let handled = false;
      act(() => { handled = page.listKey(list, key, visibleRows); });
      return handled;
    },
    focus: (byPointer) => act(() => page.listFocus(list, byPointer)),
    copyText: () => page.copyText(list),
  };
}
const solutions = new VirtualList($('lbox1'), listSource(0, (row) => page.LBox1Click(row)));
const steps = new VirtualList($('lbox2'), listSource(1, (row) => page.markStep(row)));

// What was shown last, so an update redraws only what changed.
const shown = {
    revision : -1,
    list : -1,
    steps : -1,
    diagramKey : '',
    cansKey : '',
    said : 0
};

// The game's last command, said by a screen reader from the live region: its words as a new
// text each time, so that the same words again are said again.
function announce()
{
    const said = page.gameAnnouncements();
    if (said === shown.said)
        return;
    shown.said = said;
    const words = page.gameAnnouncement();
    if (words)
        $('announcement').replaceChildren(document.createTextNode(words));
}

function currentLink() {
  return `#${page.link()}`;
}

// The address follows the edits without new history entries; a link that was not taken stays
// in the address, to be mended, until the next change.
function showLink() {
  if (page.linkError()) return;
  const link = currentLink();
  if (link !== location.hash) history.replaceState(null, '', link);
}

function drawDiagram() {
  const scale = diagramScale();
  const ratio = diagramRatio();
  const key = `${page.revision()} ${ratio}`;
  if (key === shown.diagramKey || !(scale > 0)) return;
  shown.diagramKey = key;
  diagramSurface.begin(kDiagramBox.width, kDiagramBox.height, ratio);
  page.PaintB1Paint(kDiagramBox.width, kDiagramBox.height);
  diagramSurface.end();
  $('diagram-description').textContent = page.diagramDescription();
  if (timing.firstDiagram === null) {
    timing.firstDiagram = performance.now();
    document.documentElement.dataset.ready = 'true';
    resolveReady();
  }
}

function drawCans() {
  const canvas = $('cans');
  if (!page.isGameMode()) return;
  const rect = canvas.getBoundingClientRect();
  const width = Math.round(rect.width);
  const height = Math.round(rect.height);
  const ratio = window.devicePixelRatio || 1;
  const key = `${page.revision()} ${width} ${height} ${ratio}`;
  if (key === shown.cansKey || width === 0 || height === 0) return;
  shown.cansKey = key;
  cansSurface.begin(width, height, ratio);
  page.paintCans(width, height);
  cansSurface.end();
  canvas.setAttribute('aria-description', page.cansDescription());
  const chosen = page.chosenCan();
  document.querySelectorAll('#can-buttons .can').forEach((button, can) => {
    button.setAttribute('aria-label', page.canLabel(can));
    button.setAttribute('aria-pressed', String(chosen === can));
  });
}

// An edit too narrow for its number shows it whole as a tooltip.
function showCutOff(edit) {
  edit.title = edit.scrollWidth > edit.clientWidth ? edit.value : '';
}

// The controls of each command the form names, and how they show its state: a switch is
// pressed while on, a command offered only at times is hidden while it does not act, any other
// is greyed (an edit made read-only).
const commandControls = [
  ['ShortestWays', 'switch', ['shortest']],
  ['DistanceMap', 'switch', ['distances']],
  ['Game', 'switch', ['selfpour']],
  ['Series', 'switch', ['series']],
  ['SeriesNext', 'shown', ['series-next']],
  ['SeriesStartOver', 'shown', ['series-over']],
  ['Undo', 'greyed', ['undo']],
  ['Redo', 'greyed', ['redo']],
  ['Restart', 'greyed', ['restart']],
  ['Hint', 'greyed', ['hint']],
  ['Edits', 'greyed', edits.flatMap((edit) => [edit, ...edit.closest('.spin').querySelectorAll('button')])],
  ['Worksheets', 'greyed', ['print', 'puzzles-open']],
].map(([command, how, controls]) => ({
  command, how, controls: controls.map((control) => (typeof control === 'string' ? $(control) : control)),
}));
function showCommands() {
  for (const { command, how, controls } of commandControls) {
    const state = page.commandState(command);
    for (const control of controls) {
      if (how === 'shown') {
        control.hidden = !state.enabled;
        continue;
      }
      if (how === 'switch') control.setAttribute('aria-pressed', String(state.checked));
      if (control instanceof HTMLInputElement) control.readOnly = !state.enabled;
      else control.disabled = !state.enabled;
    }
  }
}

// Shows the page's state: cheap when nothing changed.
function update() {
  edits.forEach((edit, i) => {
    const text = page.text(i);
    if (edit.value !== text) edit.value = text;
    showCutOff(edit);
    // A text that does not read is marked, and the task box, which says why, describes it.
    const readable = page.isReadable(i);
    if (readable) {
      edit.removeAttribute('aria-invalid');
      edit.removeAttribute('aria-describedby');
    } else {
      edit.setAttribute('aria-invalid', 'true');
      edit.setAttribute('aria-describedby', 'memo1');
    }
  });
  const game = page.isGameMode();
  const revision = page.revision();
  if (revision !== shown.revision) {
    shown.revision = revision;
    $('label3').textContent = page.solutionsCaption();
    $('label5').textContent = page.stepsCaption();
    $('lbox2').setAttribute('aria-label', page.stepsName());
    $('memo1').textContent = page.taskText();
    // A series link that did not read: why, beneath the task.
    const linkError = page.linkError();
    $('link-error').textContent = linkError;
    $('link-error').hidden = linkError === '';
    announce();
    showCommands();
    $('solutions').hidden = game;
    $('game-panel').hidden = !game;
    // The series' progress, kept in this browser.
    const series = page.seriesState();
    if (series) keepSeries(series);
    document.documentElement.classList.toggle('game', game);
    // Without a game (a volume does not read) there are no cans to show.
    if (game) $('cans-area').hidden = page.game() === null;
    const list = page.listRevision();
    if (list !== shown.list) {
      shown.list = list;
      // What the list means, and why it is empty: asked once per new list.
      $('label3').title = page.solutionsMeaning();
      // Why the list is empty: beneath it, for touch and screen readers too.
      const reason = page.noSolutionReason();
      $('lbox1').title = reason;
      $('lbox1-reason').textContent = reason;
      $('lbox1-reason').hidden = reason === '';
      if (reason) $('lbox1').setAttribute('aria-describedby', 'lbox1-reason');
      else $('lbox1').removeAttribute('aria-describedby');
      solutions.reset(page.solutionCount(), page.selectedSolution(), page.caret(0));
    } else {
      solutions.refresh(page.solutionCount(), page.selectedSolution(), page.caret(0));
    }
    const stepsRevision = page.stepsRevision();
    if (stepsRevision !== shown.steps) {
      shown.steps = stepsRevision;
      steps.reset(page.stepCount(), page.markedStep(), page.caret(1));
      // The game's newest step stays in view.
      if (game) {
        steps.scrollTo(page.stepCount() - 1);
        steps.render();
      }
    } else {
      steps.refresh(page.stepCount(), page.markedStep(), page.caret(1));
    }
    showLink();
  }
  drawDiagram();
  drawCans();
}

// Runs a change the person made and measures it with its update of lists and diagram.
function act(change) {
  const start = performance.now();
  change();
  update();
  timing.lastUpdate = performance.now() - start;
}

// The edits and their up-downs.
edits.forEach((edit, i) => {
  edit.addEventListener('input', () => act(() => page.setText(i, edit.value)));
  edit.addEventListener('keydown', (event) => {
    if ((event.key === 'ArrowUp' || event.key === 'ArrowDown') && !event.altKey) {
      event.preventDefault();
      act(() => page.UpDownStep(i, event.key === 'ArrowUp' ? 1 : -1));
    }
  });
  const spin = edit.closest('.spin');
  for (const [selector, delta] of [['.up', 1], ['.down', -1]]) {
    const button = spin.querySelector(selector);
    let repeat = null;
    const stop = () => { clearTimeout(repeat); repeat = null; };
    // Held down, the arrow repeats as the window's does.
    button.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      act(() => page.UpDownStep(i, delta));
      const again = (wait) => { repeat = setTimeout(() => { act(() => page.UpDownStep(i, delta)); again(50); }, wait); };
      again(400);
    });
    button.addEventListener('pointerup', stop);
    button.addEventListener('pointerleave', stop);
    button.addEventListener('pointercancel', stop);
    // A click without a pointer (keyboard, assistive technology) steps once.
    button.addEventListener('click', (event) => {
      if (event.detail === 0) act(() => page.UpDownStep(i, delta));
    });
  }
});

function toggleShortest() {
  act(() => page.setShortestWays(!page.isShortestWays()));
}
function toggleDistances() {
  act(() => page.setDistanceMap(!page.isDistanceMap()));
}
// "Rätselreihe": played in the game, its progress kept in local storage by the series' puzzles.
// In a learning platform the package's own series is kept by the platform alone, also where the
// platform fails; local storage, where a shared computer keeps other pupils' series, is neither
// read nor written there, and another series is kept nowhere.
const seriesKey = (text) => `kannenspiel-reihe:${text}`;
const onPlatform = (series) => platform?.open && series.text === packed.series;
function keepSeries(series) {
  if (onPlatform(series))
    platform.report(page.platformReport(platform.before.status, platform.before.score));
  else if (!platform)
    try { localStorage.setItem(seriesKey(series.text), series.progress); } catch { /* not kept */ }
}
function restoreSeries() {
  const series = page.seriesState();
  if (!series) return;
  let kept = null;
  if (onPlatform(series)) kept = platform.before.progress;
  else if (!platform) try { kept = localStorage.getItem(seriesKey(series.text)); } catch { /* nothing kept */ }
  if (kept) page.seriesRestore(kept);
}
function toggleSeries() {
  act(() => {
    if (page.seriesState()) {
      page.endSeries();
    } else {
      // A packed page's series is its own.
      if (packed) page.openLink(packed.link);
      else page.startBuiltInSeries();
      restoreSeries();
    }
  });
}
function toggleGame() {
  act(() => page.setGameMode(!page.isGameMode()));
}
$('shortest').addEventListener('click', toggleShortest);
$('distances').addEventListener('click', toggleDistances);
$('series').addEventListener('click', toggleSeries);
$('series-next').addEventListener('click', () => act(() => page.seriesNext()));
// "Reihe neu" asks first when stars would be lost.
$('series-over').addEventListener('click', () => {
  const ask = page.seriesStartOverAsk();
  if (!ask.question) {
    act(() => page.seriesStartOver());
    return;
  }
  $('series-over-title').textContent = ask.title;
  $('series-over-question').textContent = ask.question;
  $('series-over-yes').textContent = ask.yes;
  $('series-over-ask').showModal();
});
// The box closes itself (its form's method is "dialog").
$('series-over-yes').addEventListener('click', () => act(() => page.seriesStartOver()));
$('selfpour').addEventListener('click', toggleGame);
$('undo').addEventListener('click', () => act(() => page.undo()));
$('redo').addEventListener('click', () => act(() => page.redo()));
$('restart').addEventListener('click', () => act(() => page.restart()));
$('hint').addEventListener('click', () => act(() => page.hint()));

// The cans: a tap chooses one and a second pours into it, a can dragged onto another pours; the
// buttons over them do the same from the keyboard.
{
  const area = $('cans-area');
  const point = (event) => {
    const rect = $('cans').getBoundingClientRect();
    return [Math.round(event.clientX - rect.left), Math.round(event.clientY - rect.top),
            Math.round(rect.width), Math.round(rect.height)];
  };
  let pressed = null;
  area.addEventListener('pointerdown', (event) => {
    if (!page.isGameMode() || event.button !== 0) return;
    event.preventDefault();
    area.setPointerCapture(event.pointerId);
    pressed = point(event);
  });
  area.addEventListener('pointerup', (event) => {
    if (!pressed) return;
    const [x, y, width, height] = point(event);
    const [fromX, fromY] = pressed;
    pressed = null;
    if (Math.abs(x - fromX) + Math.abs(y - fromY) < 8) act(() => page.cansTap(fromX, fromY, width, height));
    else act(() => page.cansDrag(fromX, fromY, x, y, width, height));
  });
  area.addEventListener('pointercancel', () => { pressed = null; });
  document.querySelectorAll('#can-buttons .can').forEach((button, can) => {
    button.addEventListener('click', () => act(() => page.canTap(can)));
  });
  // A tap anywhere else drops a chosen can (the diagram's own taps say what they do).
  document.addEventListener('pointerdown', (event) => {
    if (page.isGameMode() && page.chosenCan() >= 0 && !area.contains(event.target) &&
        event.target !== diagram && !event.target.closest?.('#can-buttons'))
      act(() => page.cancelLetter());
  });
}

// A click or tap on the diagram pours into the nearest ring in reach.
diagram.addEventListener('pointerdown', (event) => {
  if (!page.isGameMode() || event.button !== 0) return;
  const rect = diagram.getBoundingClientRect();
  const scale = diagramScale();
  const x = Math.round((event.clientX - rect.left) / scale);
  const y = Math.round((event.clientY - rect.top) / scale);
  // The form knows how far a click reaches, and how far a finger does on a diagram shown smaller.
  act(() => page.pourAt(x, y, scale));
});

const kCans = { a: 0, b: 1, c: 2 };
document.addEventListener('keydown', (event) => {
  if (event.key === 'F1') {
    event.preventDefault();
    openGuide();
    return;
  }
  const key = event.key.toLowerCase();
  const ctrl = event.ctrlKey || event.metaKey;
  const modes = { k: toggleShortest, e: toggleDistances, g: toggleGame };
  if ((ctrl || event.altKey) && !event.shiftKey && modes[key]) {
    event.preventDefault();
    modes[key]();
    return;
  }
  if (!page.isGameMode()) return;
  const inEdit = event.target instanceof HTMLInputElement;
  if (ctrl && key === 'z' && !inEdit) {
    event.preventDefault();
    act(() => (event.shiftKey ? page.redo() : page.undo()));
  } else if (ctrl && key === 'y' && !inEdit) {
    event.preventDefault();
    act(() => page.redo());
  } else if (event.key === 'Escape' && !inEdit && !event.defaultPrevented) {
    act(() => page.cancelLetter());
  } else if (event.altKey && key === 'n') {
    event.preventDefault();
    act(() => page.restart());
  } else if (!ctrl && !event.altKey && !inEdit) {
    if (key in kCans) {
      event.preventDefault();
      act(() => page.canKey(kCans[key]));
    } else if (key === 'h') {
      event.preventDefault();
      act(() => page.hint());
    } else if (key === 'n' && page.commandState('SeriesNext').enabled) {
        event.preventDefault();
        act(() => page.seriesNext());
    }
  }
});

// The link: copied by the button, followed when the address changes.
async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // Without the clipboard's permission (a page from disk, some browsers) the older command
    // copies a selection.
    const focus = document.activeElement;
    const field = document.body.appendChild(document.createElement('textarea'));
    field.value = text;
    field.select();
    const copied = document.execCommand('copy');
    field.remove();
    focus?.focus();
    return copied;
  }
}
// A short note beside the tools, gone after a while.
let statusTimer = null;
function showStatus(text) {
  const status = $('tool-status');
  status.textContent = text;
  clearTimeout(statusTimer);
  statusTimer = setTimeout(() => { status.textContent = ''; }, 4000);
}
$('copy-link').addEventListener('click', async () => {
  showStatus((await copyText(location.href)) ? 'Link kopiert' : location.href);
});

// The diagram as the window shows it, at the pixels of its paint box, on a canvas of its own.
function diagramCanvas() {
  const canvas = document.createElement('canvas');
  const surface = new Surface(core, canvas);
  surface.begin(kDiagramBox.width, kDiagramBox.height, 1);
  page.PaintB1Paint(kDiagramBox.width, kDiagramBox.height);
  surface.end();
  return canvas;
}
$('copy-diagram').addEventListener('click', async () => {
  const canvas = diagramCanvas();
  const png = new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('kein Bild'))), 'image/png'));
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
    showStatus('Diagramm kopiert');
  } catch {
    // A browser without image copying, or one that was not allowed to.
    showStatus('Das Diagramm lässt sich hier nicht kopieren.');
  }
});

// The guide beside the page; "Über Kannenspiel" as a box. Their texts are the window's.
const guide = $('guide');
// Where the focus was before the guide took it, for Esc to give it back.
let focusBeforeGuide = null;
function openGuide() {
  const text = $('guide-text');
  // Made anew each time: it speaks of tapping while the page is pointed at with a finger.
  text.innerHTML = core.guideHtml(page);
  if (!guide.open) {
    focusBeforeGuide = guide.contains(document.activeElement) ? null : document.activeElement;
    guide.show();
  }
  // It opens at its top, its title focused, also where it is taller than the screen.
  guide.scrollTop = 0;
  $('guide-title').focus({ preventScroll: true });
}
$('guide-open').addEventListener('click', openGuide);
guide.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') {
    event.preventDefault();
    guide.close();
    if (focusBeforeGuide?.isConnected) focusBeforeGuide.focus();
    focusBeforeGuide = null;
  }
});
$('about-open').addEventListener('click', () => {
  $('about-text').textContent = core.aboutText();
  $('about').showModal();
});
// The form reads the fragment as the address holds it, escapes and all.
window.addEventListener('hashchange', () => act(() => {
  page.openLink(location.hash);
  restoreSeries();
}));

$('print').addEventListener('click', () => {
  printingPuzzles = false;
  printWorksheet(core, page);
});

// The diagram as a file in the chosen format, at the pixels of the window's paint box; a
// PDF as the window's page of that size.
const diagramFiles = {
  png() {
    const canvas = diagramCanvas();
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  },
  svg() {
    const surface = new SvgSurface(core);
    surface.begin(kDiagramBox.width, kDiagramBox.height);
    page.PaintB1Paint(kDiagramBox.width, kDiagramBox.height);
    return new Blob([surface.end()], { type: 'image/svg+xml' });
  },
  pdf() {
    return picturePdf(core, kDiagramBox, () => page.PaintB1Paint(kDiagramBox.width, kDiagramBox.height),
                      `Kannenspiel ${page.volumes().join(', ')}`);
  },
};
function saveFile(file, name) {
  const link = document.createElement('a');
  link.download = name;
  link.href = URL.createObjectURL(file);
  link.click();
  // Released later: some browsers fetch the file only after the click has returned.
  setTimeout(() => URL.revokeObjectURL(link.href), 30_000);
}
$('save-diagram').addEventListener('click', async () => {
  const format = $('save-format').value;
  saveFile(await diagramFiles[format](), `kannenspiel-${page.volumes().join('-')}.${format}`);
});
// "Lernpaket speichern": the series being played or the edits' puzzle, for a learning platform.
async function savePackage(pack) {
  if (!pack) return;
  if (pack.error) {
    showStatus(pack.error);
    return;
  }
  try {
    saveFile(await learningPackageFile(pack), pack.fileName);
    showStatus(`Lernpaket gespeichert: ${pack.fileName}`);
  } catch (error) {
    showStatus(`Lernpaket nicht gespeichert (${error.message})`);
  }
}
$('package-save').addEventListener('click', () => savePackage(page.learningPackage()));
// "Rätsel suchen": the finder's dialog, its search in a worker.
new Finder(core, page, act);

// A worksheet of several puzzles: the list typed in its box, what does not read said beneath it.
let printingPuzzles = false;
function showPuzzleList() {
  const { error } = page.puzzleSheets(1);
  const box = $('puzzle-list');
  if (box.value !== page.puzzleListText()) box.value = page.puzzleListText();
  $('puzzle-error').textContent = error;
  $('puzzle-error').hidden = !error;
  if (error) box.setAttribute('aria-invalid', 'true');
  else box.removeAttribute('aria-invalid');
  const { enabled } = page.commandState('PuzzleList');
  for (const id of ['puzzles-print', 'puzzles-series', 'puzzles-package']) $(id).disabled = !enabled;
}
$('puzzles-open').addEventListener('click', () => {
  showPuzzleList();
  $('puzzles').showModal();
});
$('puzzle-list').addEventListener('input', () => {
  page.setPuzzleListText($('puzzle-list').value);
  showPuzzleList();
});
$('puzzles-series').addEventListener('click', () => {
  let started = false;
  act(() => {
    started = page.startSeriesFromPuzzleList();
    if (started) restoreSeries();
  });
  if (started) $('puzzles').close();
});
$('puzzles-package').addEventListener('click', () => savePackage(page.puzzleListPackage()));
$('puzzles-print').addEventListener('click', () => {
  if (!fillPuzzleWorksheet(core, page)) return;
  printingPuzzles = true;
  $('puzzles').close();
  window.print();
});
// The browser's own print command prints the worksheet too: the one of the puzzles while their
// printing runs, else the edits' one.
// A learning package prints no worksheet: its key holds the answers.
window.addEventListener('beforeprint', () => {
  if (!page.commandState('Worksheets').enabled) $('worksheet').replaceChildren();
  else if (printingPuzzles) fillPuzzleWorksheet(core, page);
  else fillWorksheet(core, page);
});
window.addEventListener('afterprint', () => { printingPuzzles = false; });

new ResizeObserver(() => update()).observe(diagram);
matchMedia('print').addEventListener?.('change', () => update());

let resolveReady;
const ready = new Promise((resolve) => { resolveReady = resolve; });

// Read-only state for tests and the benchmark.
window.kannen = Object.freeze({
  ready,
  timing,
  state() {
    const playing = page.isGameMode();
    const game = page.game();
    return {
      texts: edits.map((_, i) => page.text(i)),
      volumes: page.volumes(),
      mode: playing ? 'spiel' : page.isShortestWays() ? 'kurz' : 'fest',
      solutionCount: page.solutionCount(),
      selectedSolution: page.selectedSolution(),
      stepCount: page.stepCount(),
      markedStep: page.markedStep(),
      link: currentLink(),
      description: page.diagramDescription(),
      // While a volume does not read, the mode is on with no game: only its status and commands.
      game: playing ? {
        pours: game?.pours ?? null,
        hints: game?.hints ?? null,
        state: game?.state ?? null,
        solved: game?.solved ?? false,
        status: page.taskText(),
        commands: Object.fromEntries(['Undo', 'Redo', 'Restart', 'Hint'].map((command) =>
          [command.toLowerCase(), page.commandState(command).enabled])),
        // In CSS pixels from the diagram's top left, where a click pours.
        targets: page.gameTargets(kDiagramBox.width, kDiagramBox.height).map((t) => ({
          state: t.state, x: t.x * diagramScale(), y: t.y * diagramScale(),
        })),
      } : null,
    };
  },
});

if (location.hash.length > 1 || packed) {
  page.openLink(location.hash.length > 1 ? location.hash : packed.link);
  restoreSeries();
}
// A packed page is graded: its series and nothing that shows the answers.
if (packed) {
  if (!page.seriesState()) {
    page.openLink(packed.link);
    restoreSeries();
  }
  page.setGraded(true);
}
update();

// Served, the page keeps itself for use without a network; the single file (its WebAssembly
// inline) is opened from disk, where no service worker runs.
if ('serviceWorker' in navigator && !window.kannenWasm && location.protocol.startsWith('http')) {
  ready.then(() => navigator.serviceWorker.register('sw.js')).catch((error) => {
    console.warn(`Kannenspiel: ohne Offline-Kopie (${error.message})`);
  });
}
