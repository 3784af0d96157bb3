export function printWorksheet() { window.print(); }
