// A list box of any length: only the lines on screen exist as options, and the list maps its
// scroll position itself (a browser's scroll height ends long before two billion lines). The
// lines come from the page's C++ by index, and so do the chosen line and the caret: a click, a
// move key and the focus go there, and the list shows what comes back. This module knows nothing
// of what the lines say or which line a key chooses.

export class VirtualList {
  // element: the role=listbox element. source: { lines(first, count), select(row),
  // key(name, visibleRows) -> handled, focus(byPointer), copyText() }; with `cells: true` in the
  // source each piece of a line between TABs is a cell of its own (a span ending in its TAB), for
  // a style sheet that sets them as columns.
  constructor(element, source) {
    this.element = element;
    this.source = source;
    this.count = 0;
    this.top = 0;
    this.selected = -1;
    this.caret = -1;
    this.rows = [];
    this.lines = [];
    this.linesFirst = -1;
    this.element.tabIndex = 0;
    this.view = element.appendChild(document.createElement('div'));
    this.view.className = 'rows';
    // An unseen line that measures the height the style sheet gives a line.
    this.probe = element.appendChild(document.createElement('div'));
    this.probe.className = 'probe';
    this.probe.setAttribute('aria-hidden', 'true');
    this.probe.textContent = '0';
    this.bar = element.appendChild(document.createElement('div'));
    this.bar.className = 'scrollbar';
    this.bar.setAttribute('aria-hidden', 'true');
    this.thumb = this.bar.appendChild(document.createElement('div'));
    this.thumb.className = 'thumb';
    this.listen();
    // Another size, or another line height, shows as many lines as fit, the last line at the
    // bottom at most.
    const resized = new ResizeObserver(() => {
      this.top = Math.min(this.top, this.maxTop());
      this.render();
    });
    resized.observe(element);
    resized.observe(this.probe);
  }

  rowHeight() {
    const height = this.probe.getBoundingClientRect().height;
    return height > 0 ? height : 16;
  }

  addRow() {
    const row = this.view.appendChild(document.createElement('div'));
    row.setAttribute('role', 'option');
    row.id = `${this.element.id}-option-${this.rows.length}`;
    row.addEventListener('click', () => {
      this.element.focus({ preventScroll: true });
      this.select(this.top + this.rows.indexOf(row));
    });
    this.rows.push(row);
  }

  visibleRows() {
    return Math.max(1, Math.floor(this.view.clientHeight / this.rowHeight()));
  }

  maxTop() {
    return Math.max(0, this.count - this.visibleRows());
  }

  // New lines (a new list): the view goes back to the first line.
  reset(count, selected = -1, caret = -1) {
    this.count = count;
    this.selected = selected;
    this.caret = caret;
    this.top = 0;
    this.linesFirst = -1;
    if (caret >= 0) this.scrollTo(caret);
    this.render();
  }

  // The same list with a changed choice, caret or length (the game's steps grow); a caret that
  // moved comes into view.
  refresh(count, selected, caret = selected) {
    const moved = caret !== this.caret;
    this.count = count;
    this.selected = selected;
    this.caret = caret;
    this.linesFirst = -1;
    this.top = Math.min(this.top, this.maxTop());
    if (moved && caret >= 0) this.scrollTo(caret);
    this.render();
  }

  scrollTo(row) {
    const visible = this.visibleRows();
    if (row < this.top) this.top = row;
    else if (row >= this.top + visible) this.top = row - visible + 1;
    this.top = Math.max(0, Math.min(this.top, this.maxTop()));
  }

  setTop(top) {
    const next = Math.max(0, Math.min(Math.round(top), this.maxTop()));
    if (next !== this.top) {
      this.top = next;
      this.render();
    }
  }

  select(row) {
    if (this.count === 0) return;
    row = Math.max(0, Math.min(row, this.count - 1));
    if (row !== this.selected) this.source.select(row);
  }

  render() {
    const visible = Math.min(this.visibleRows(), Math.max(0, this.count - this.top));
    // One more row than fits, partly shown, as a list box shows it.
    const shown = Math.min(visible + 1, Math.max(0, this.count - this.top));
    if (this.linesFirst !== this.top || this.lines.length < shown) {
      this.lines = shown > 0 ? this.source.lines(this.top, shown) : [];
      this.linesFirst = this.top;
    }
    while (this.rows.length < shown) this.addRow();
    // Only the lines shown are options: a reader counts them.
    while (this.rows.length > shown) this.rows.pop().remove();
    let active = null;
    this.rows.forEach((row, i) => {
      const index = this.top + i;
      const text = this.lines[i] ?? '';
      if (row.textContent !== text) {
        if (this.source.cells) {
          row.replaceChildren(...text.split('\t').map((piece, k, pieces) => {
            const cell = document.createElement('span');
            cell.textContent = k < pieces.length - 1 ? `${piece}\t` : piece;
            return cell;
          }));
        } else {
          row.textContent = text;
        }
      }
      row.setAttribute('aria-posinset', String(index + 1));
      row.setAttribute('aria-setsize', String(this.count));
      const selected = index === this.selected;
      row.setAttribute('aria-selected', String(selected));
      row.classList.toggle('selected', selected);
      row.classList.toggle('caret', index === this.caret);
      if (index === this.caret) active = row;
    });
    // A line the list cuts off shows its whole text as a tooltip, two blanks for each TAB.
    for (const row of this.rows) {
      row.title = row.scrollWidth > row.clientWidth ? row.textContent.replaceAll('\t', '  ') : '';
    }
    if (active) this.element.setAttribute('aria-activedescendant', active.id);
    else this.element.removeAttribute('aria-activedescendant');
    this.renderBar();
  }

  renderBar() {
    const visible = this.visibleRows();
    const scrolls = this.count > visible;
    this.bar.hidden = !scrolls;
    this.element.classList.toggle('scrolls', scrolls);
    if (!scrolls) return;
    const track = this.bar.clientHeight;
    const thumb = Math.max(24, Math.round((track * visible) / this.count));
    const max = this.maxTop();
    const y = max > 0 ? ((track - thumb) * this.top) / max : 0;
    this.thumb.style.height = `${thumb}px`;
    this.thumb.style.transform = `translateY(${y}px)`;
  }

  // The scroll bar's track position of a pointer, as a top line.
  topAt(clientY, grab) {
    const rect = this.bar.getBoundingClientRect();
    const thumb = this.thumb.getBoundingClientRect().height;
    const span = rect.height - thumb;
    const fraction = span > 0 ? (clientY - rect.top - grab) / span : 0;
    return Math.max(0, Math.min(1, fraction)) * this.maxTop();
  }


  listen() {
    document.addEventListener('copy', (event) => {
      if (document.activeElement !== this.element) return;
      event.clipboardData.setData('text/plain', this.source.copyText());
      event.preventDefault();
    });
    this.element.addEventListener('keydown', (event) => {
      if (event.altKey || event.metaKey) return;
      if (this.source.key(event.key, this.visibleRows())) event.preventDefault();
    });
    // The focus from a pointer chooses a line itself; from the keyboard it puts the caret.
    let pointed = false;
    this.element.addEventListener('pointerdown', () => { pointed = true; });
    this.element.addEventListener('focus', () => {
      this.source.focus(pointed);
      pointed = false;
    });
    this.element.addEventListener('blur', () => { pointed = false; this.render(); });
    this.element.addEventListener('wheel', (event) => {
      const visible = this.visibleRows();
      if (this.count <= visible) return;
      event.preventDefault();
      // In pixels, lines or pages; a page as Page Down moves: the lines shown less one.
      const lines = event.deltaY * (
        event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? Math.max(1, visible - 1)
          : event.deltaMode === WheelEvent.DOM_DELTA_LINE ? 1 : 1 / this.rowHeight());
      const step = Math.sign(lines) * Math.max(1, Math.round(Math.abs(lines)));
      this.setTop(this.top + step);
    }, { passive: false });

    // Dragging the thumb, or a click on the track, moves the view.
    this.bar.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      const thumbRect = this.thumb.getBoundingClientRect();
      const onThumb = event.clientY >= thumbRect.top && event.clientY <= thumbRect.bottom;
      const grab = onThumb ? event.clientY - thumbRect.top : thumbRect.height / 2;
      this.bar.setPointerCapture(event.pointerId);
      this.setTop(this.topAt(event.clientY, grab));
      const move = (e) => this.setTop(this.topAt(e.clientY, grab));
      const up = () => {
        this.bar.removeEventListener('pointermove', move);
        this.bar.removeEventListener('pointerup', up);
        this.bar.removeEventListener('pointercancel', up);
      };
      this.bar.addEventListener('pointermove', move);
      this.bar.addEventListener('pointerup', up);
      this.bar.addEventListener('pointercancel', up);
    });

    // A finger drags the lines themselves.
    let touch = null;
    this.view.addEventListener('touchstart', (event) => {
      touch = { y: event.touches[0].clientY, top: this.top };
    }, { passive: true });
    this.view.addEventListener('touchmove', (event) => {
      if (!touch || this.count <= this.visibleRows()) return;
      event.preventDefault();
      this.setTop(touch.top + (touch.y - event.touches[0].clientY) / this.rowHeight());
    }, { passive: false });
    // A drag ends with the finger, or where the browser takes the touch over.
    const release = () => { touch = null; };
    this.view.addEventListener('touchend', release);
    this.view.addEventListener('touchcancel', release);
  }
}
