// The printed worksheet, as the window prints it: page 1 the task with a blank diagram and an
// empty step table, page 2 the answer key with the path and the steps. The texts, the pictures
// and the answer's rows come from the C++; print CSS lays out the two A4 pages.

import { Surface } from './painter.js';

// Device pixels per pixel of the diagram's box on paper (the window's box, less room above and
// below the triangle, as the core gives it).
const kPrintRatio = 3;
// Rows of the step tables: for handwriting on the task, printed in the answer.
const kWritingRows = 10;
const kWritingGroups = 3;
const kAnswerRows = 18;
const kAnswerGroups = 4;
// The step tables' heads.
const kHeads = ['Schritt', 'A', 'B', 'C'];
// The answer's tables stand side by side as many as fit the A4 page within its margins of 15 mm
// (the @page rule), in CSS pixels. As kannen.css sets them: 9 pt, a column as wide as its widest
// cell with its padding on either side, 6 pt or for long numbers 3 pt, borders of 0.5 pt (a
// pixel here), 12 pt between tables.
const kPoint = 96 / 72;
const kSheetWidth = ((210 - 2 * 15) / 25.4) * 96;
const kTableFont = '9pt';
const kCellPaddings = [6, 3];
const kBorder = 1;
const kTableGap = 12 * kPoint;

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// A diagram painted by `paint(width, height)` onto a canvas of its own.
function diagramPicture(core, paint) {
  const canvas = element('canvas', 'sheet-diagram');
  const surface = new Surface(core, canvas);
  const box = core.sheetDiagramBox();
  surface.begin(box.width, box.height, kPrintRatio);
  paint(box.width, box.height);
  surface.end();
  return canvas;
}

// Rows laid out in `groups` side by side, each with its own head.
function stepTable(rows, groups, rowsPerGroup) {
  const box = element('div', 'sheet-tables');
  for (let g = 0; g < groups; ++g) {
    const table = element('table', 'sheet-table');
    const head = table.createTHead().insertRow();
    for (const title of kHeads) head.appendChild(element('th', '', title));
    const body = table.createTBody();
    for (let r = 0; r < rowsPerGroup; ++r) {
      const cells = rows(g * rowsPerGroup + r);
      const row = body.insertRow();
      for (let c = 0; c < 4; ++c) row.insertCell().textContent = cells?.[c] ?? '';
    }
    box.appendChild(table);
  }
  return box;
}

// How many tables of `rows` fit side by side, `most` at most, and with which padding in points:
// the most tables, then the wider padding, the texts measured in the page's font.
function answerLayout(rows, most) {
  const context = document.createElement('canvas').getContext('2d');
  const family = getComputedStyle(document.documentElement).fontFamily;
  const width = (text, weight = 'normal') => {
    context.font = `${weight} ${kTableFont} ${family}`;
    return context.measureText(text).width;
  };
  const columns = kHeads.map((head, c) =>
    Math.max(width(head, 'bold'), ...rows.map((row) => width(row[c]))));
  const fits = (tables, padding) => {
    const table = columns.reduce((sum, column) => sum + column + 2 * padding * kPoint + kBorder,
                                 kBorder);
    return tables * table + (tables - 1) * kTableGap <= kSheetWidth;
  };
  for (let tables = most; tables > 1; --tables) {
    const padding = kCellPaddings.find((points) => fits(tables, points));
    if (padding) return { tables, padding };
  }
  return { tables: 1, padding: kCellPaddings.at(-1) };
}

// The sheet's task page: the task, a blank diagram, an empty table to write the steps into.
function taskSection(sheet, title, picture) {
  const task = element('section', 'sheet');
  const head = task.appendChild(element('header', 'sheet-title'));
  head.appendChild(element('h2', '', title));
  head.appendChild(element('span', '', 'Name: ____________________'));
  task.appendChild(element('p', 'sheet-text', sheet.task));
  task.appendChild(element('p', 'sheet-small', sheet.diagram));
  task.appendChild(picture);
  task.appendChild(stepTable((line) => [String(line)],
                             kWritingGroups, kWritingRows)).classList.add('writing');
  return task;
}

// The sheet's key: the volumes, the answer (and which list it is from), its path and steps.
function keySection(sheet, title, layout, picture) {
  const key = element('section', 'sheet');
  key.appendChild(element('header', 'sheet-title')).appendChild(element('h2', '', title));
  key.appendChild(element('p', 'sheet-text', sheet.volumes));
  key.appendChild(element('p', 'sheet-text', sheet.source ? `${sheet.answer} ${sheet.source}` : sheet.answer));
  if (sheet.rows.length > 0) {
    key.appendChild(picture());
    const groups = Math.min(layout.tables, Math.ceil(sheet.rows.length / kAnswerRows));
    const perGroup = Math.ceil(sheet.rows.length / groups);
    const tables = key.appendChild(stepTable((line) => sheet.rows[line], groups, perGroup));
    tables.style.setProperty('--cell-padding', `${layout.padding}pt`);
    if (sheet.note) key.appendChild(element('p', 'sheet-small', sheet.note));
  }
  return key;
}

// The sheet made by `sheetOf(rows)`, cut shorter where long numbers leave room for fewer tables.
function laidOut(sheetOf) {
  let sheet = sheetOf(kAnswerRows * kAnswerGroups);
  const layout = answerLayout(sheet.rows, kAnswerGroups);
  if (layout.tables < kAnswerGroups) sheet = sheetOf(kAnswerRows * layout.tables);
  return { sheet, layout };
}

export function fillWorksheet(core, page) {
  const { sheet, layout } = laidOut((rows) => page.worksheet(rows));
  const root = document.getElementById('worksheet');
  root.replaceChildren(
    taskSection(sheet, 'Umfüllen mit drei Kannen',
                diagramPicture(core, (w, h) => page.paintWorksheetDiagram(w, h, false))),
    keySection(sheet, 'Lösung', layout,
               () => diagramPicture(core, (w, h) => page.paintWorksheetDiagram(w, h, true))));
}

// A worksheet of the puzzles the form's list holds: every task page, then every key; false
// (and nothing made) where the list does not read.
export function fillPuzzleWorksheet(core, page) {
  const first = page.puzzleSheets(kAnswerRows * kAnswerGroups);
  if (first.error) return false;
  const sheets = first.sheets.map((_, i) =>
    laidOut((rows) => page.puzzleSheets(rows).sheets[i]));
  const root = document.getElementById('worksheet');
  root.replaceChildren(
    ...sheets.map(({ sheet }, i) => taskSection(sheet, sheet.title,
      diagramPicture(core, (w, h) => page.paintPuzzleDiagram(i, w, h, false)))),
    ...sheets.map(({ sheet, layout }, i) => keySection(sheet, sheet.answerTitle, layout,
      () => diagramPicture(core, (w, h) => page.paintPuzzleDiagram(i, w, h, true)))));
  return true;
}

export function printWorksheet(core, page) {
  fillWorksheet(core, page);
  window.print();
}
