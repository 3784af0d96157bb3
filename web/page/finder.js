// "Rätsel suchen": the finder's search runs in a Web Worker with a core of its own (the same C++
// as the page's), so the page stays responsive; the worker says how far it is, and once the
// search ends, complete or stopped, it hands over the counts of its rows, from which the page's
// core computes the table a screenful at a time. The inputs, the texts and the rows are the C++'s.

import { VirtualList } from './listbox.js';

// The worker: a core of its own from the page's core script and WebAssembly, then the search a
// few triples at a time, so that a message to stop comes through between them.
function workerMain() {
  let search = null;
  const step = () => {
    const going = search.advance(4);
    if (going) {
      self.postMessage({ type: 'progress', progress: search.progress(), status: search.statusText() });
      setTimeout(step, 0);
      return;
    }
    self.postMessage({ type: 'done', counts: search.counts(), searched: search.searchedBatches() });
  };
  self.onmessage = async ({ data }) => {
    if (data.type === 'start') {
      if (!search) {
        const core = await createKannenCore({
          instantiateWasm(imports, done) {
            WebAssembly.instantiate(data.module, imports).then(done);
            return {};
          },
        });
        search = new core.PuzzleSearch();
      }
      search.start(data.maxCapacity, data.pours, data.shortest, data.withoutMirrors);
      step();
    } else if (data.type === 'stop' && search) {
      search.stop();
    }
  };
}

// The core's JavaScript as the page holds it (inline, or beside the page while it is developed)
// and its WebAssembly, compiled.
async function coreParts() {
  const inline = document.getElementById('kannen-core');
  const source = inline
    ? inline.textContent
    : await (await fetch(document.querySelector('script[src$="kannen-core.js"]').src)).text();
  const module = window.kannenWasm
    ? await window.kannenWasm
    : await WebAssembly.compile(await (await fetch(new URL('kannen-core.wasm', document.baseURI))).arrayBuffer());
  return { source, module };
}

export class Finder {
  // core: the page's core; page: its form; act(change): runs a change of the form and shows it.
  constructor(core, page, act) {
    this.core = core;
    this.page = page;
    this.act = act;
    this.table = new core.PuzzleSearch();
    this.worker = null;
    this.running = false;
    this.chosen = -1;
    this.asked = null;
    const $ = (id) => document.getElementById(id);
    this.$ = $;
    $('finder-mirrors-label').textContent = core.searchWithoutMirrorsLabel();
    this.list = new VirtualList($('finder-rows'), {
      cells: true,
      lines: (first, count) => (this.running ? [] : this.table.lines(first, count)),
      select: (row) => this.choose(row),
      key: (key, visibleRows) => this.key(key, visibleRows),
      focus: () => {},
      copyText: () => '',
    });
    $('finder-open').addEventListener('click', () => this.show());
    for (const id of ['finder-max', 'finder-pours', 'finder-shortest', 'finder-mirrors'])
      $(id).addEventListener('input', () => this.showInputs());
    // The columns' widths follow the font, which a finger's screen makes larger.
    new ResizeObserver(() => this.alignColumns()).observe($('finder-head'));
    $('finder-start').addEventListener('click', () => this.startOrStop());
    $('finder-puzzle').addEventListener('click', () => {
      if (this.chosen < 0) return;
      this.act(() => this.page.openFoundPuzzle(this.table, this.chosen));
      $('finder').close();
    });
    $('finder-sheet').addEventListener('click', () => {
      if (this.chosen < 0) return;
      this.act(() => this.page.addFoundPuzzle(this.table, this.chosen));
      $('finder-added').textContent = `Auf dem Arbeitsblatt: ${this.page.puzzleListText()}`;
    });
  }

  show() {
    this.showInputs();
    this.$('finder').showModal();
    this.alignColumns();
    this.list.refresh(this.list.count, this.chosen);
  }

  // Where the head and the rows are laid out as columns (a finger's screen), each column is at
  // least as wide as its head and as three digits, the rest shared out: the head's cells and the
  // rows' take the same widths, so that each head stands over its column.
  alignColumns() {
    const head = this.$('finder-head');
    if (getComputedStyle(head).display !== 'grid') return;
    const width = (node) => {
      const range = document.createRange();
      range.selectNodeContents(node);
      return range.getBoundingClientRect().width;
    };
    const digits = head.appendChild(document.createElement('span'));
    digits.textContent = '000';
    const least = width(digits);
    digits.remove();
    const columns = [...head.children].map((cell) => {
      const padding = parseFloat(getComputedStyle(cell).paddingRight) || 0;
      return `minmax(${Math.ceil(Math.max(width(cell), least) + padding)}px, 1fr)`;
    });
    this.$('finder').style.setProperty('--finder-columns', columns.join(' '));
  }

  inputs() {
    return {
      maxCapacity: this.$('finder-max').value,
      pours: this.$('finder-pours').value,
      shortest: this.$('finder-shortest').checked,
      withoutMirrors: this.$('finder-mirrors').checked,
    };
  }

  showInputs() {
    const { maxCapacity, pours, shortest } = this.inputs();
    const error = this.core.searchInputError(maxCapacity, pours, shortest);
    this.$('finder-error').textContent = error;
    this.$('finder-error').hidden = !error;
    this.$('finder-start').disabled = !this.running && Boolean(error);
    this.$('finder-start').textContent = this.running ? 'Anhalten' : 'Suchen';
    for (const id of ['finder-max', 'finder-pours', 'finder-shortest', 'finder-mirrors'])
      this.$(id).disabled = this.running;
    this.$('finder-puzzle').disabled = this.running || this.chosen < 0;
    this.$('finder-sheet').disabled = this.running || this.chosen < 0;
  }

  async startOrStop() {
    if (this.running) {
      this.worker?.postMessage({ type: 'stop' });
      return;
    }
    const inputs = this.inputs();
    if (this.core.searchInputError(inputs.maxCapacity, inputs.pours, inputs.shortest)) return;
    this.running = true;
    this.chosen = -1;
    this.asked = inputs;
    this.list.reset(0);
    this.$('finder-progress').value = 0;
    // The page's table waits for the worker's counts; meanwhile it says what a search begun says.
    this.table.start(inputs.maxCapacity, inputs.pours, inputs.shortest, inputs.withoutMirrors);
    this.$('finder-status').textContent = this.table.statusText();
    this.showInputs();
    if (!this.worker) {
      const { source, module } = await coreParts();
      this.module = module;
      const script = `${source}\n(${workerMain.toString()})();\n`;
      this.worker = new Worker(URL.createObjectURL(new Blob([script], { type: 'text/javascript' })));
      this.worker.onmessage = ({ data }) => this.heard(data);
    }
    this.worker.postMessage({ type: 'start', module: this.module, ...inputs });
  }

  heard(data) {
    if (data.type === 'progress') {
      this.$('finder-progress').value = data.progress;
      this.$('finder-status').textContent = data.status;
      return;
    }
    // The search ended: the page's core makes the table from what the worker counted.
    const { maxCapacity, pours, shortest, withoutMirrors } = this.asked;
    this.table.showFound(maxCapacity, pours, shortest, withoutMirrors, data.counts, data.searched);
    this.running = false;
    this.$('finder-progress').value = 1;
    this.$('finder-status').textContent = this.table.statusText();
    this.list.reset(this.table.rowCount());
    this.showInputs();
  }

  choose(row) {
    this.chosen = row;
    this.list.refresh(this.table.rowCount(), row);
    this.showInputs();
  }

  key(key, visibleRows) {
    const count = this.running ? 0 : this.table.rowCount();
    if (count === 0) return false;
    const from = this.chosen;
    const moves = {
      ArrowUp: from - 1, ArrowDown: from + 1, Home: 0, End: count - 1,
      PageUp: from - (visibleRows - 1), PageDown: from + (visibleRows - 1),
    };
    if (!(key in moves)) return false;
    this.choose(Math.max(0, Math.min(count - 1, moves[key])));
    return true;
  }
}
