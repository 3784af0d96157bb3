// The drawing surface of the C++ painting in the browser: the BrowserCanvas calls these methods
// figure by figure, with the pixel conventions of the Canvas interface (whole pixels, a box
// less its right column and bottom row, lines up to but not including their end). Figures run
// through pixel centres, so lines stay sharp at any devicePixelRatio. Nothing here knows what
// the picture shows.

export const kFontFamilies = 'Verdana, "DejaVu Sans", "Bitstream Vera Sans", sans-serif';
export const kBrushSolid = 0;
export const kBrushDiagCross = 1;
export const kBrushClear = 2;

export function cssColor(color) {
  return `#${(color & 0xffffff).toString(16).padStart(6, '0')}`;
}

// The C++'s font name first, then the page's own fonts.
export function fontFamily(name) {
  return `"${name}", ${kFontFamilies}`;
}

// Sets the font on `ctx` and gives its ascent and line height in whole pixels, which the C++
// lays text out by.
export function setFont(ctx, name, pixels) {
  ctx.font = `${pixels}px ${fontFamily(name)}`;
  const m = ctx.measureText('Hg');
  const ascent = Math.round(m.fontBoundingBoxAscent);
  return { ascent, height: ascent + Math.round(m.fontBoundingBoxDescent) };
}

// The pixels x1 .. x2 - 1 and y1 .. y2 - 1 of a figure's box, given either way round.
export function pixelBox(x1, y1, x2, y2) {
  return {
    left: Math.min(x1, x2 - 1),
    right: Math.max(x1, x2 - 1),
    top: Math.min(y1, y2 - 1),
    bottom: Math.max(y1, y2 - 1),
  };
}

// Through pixel centres the line would cover half of its end pixel: moved back by half a
// pixel along its main axis it covers its first pixel and stops short of the last. An even
// width lies across the pixel boundary before its centre line. Gives [x1, y1, x2, y2].
export function lineThroughCentres(x1, y1, x2, y2, width) {
  const dx = x2 - x1;
  const dy = y2 - y1;
  const major = Math.max(Math.abs(dx), Math.abs(dy));
  let backX = (0.5 * dx) / major;
  let backY = (0.5 * dy) / major;
  if (width % 2 === 0) {
    if (Math.abs(dx) >= Math.abs(dy)) backY += 0.5;
    else backX += 0.5;
  }
  return [x1 + 0.5 - backX, y1 + 0.5 - backY, x2 + 0.5 - backX, y2 + 0.5 - backY];
}

export class Surface {
  constructor(core, canvas) {
    this.core = core;
    this.canvas = canvas;
    this.ctx = null;
    this.ratio = 1;
    this.hatches = new Map();
  }

  // Sizes the canvas for a box of width × height CSS pixels at `ratio` device pixels each,
  // white, and gives its context. The page does this once ahead, while its core still compiles:
  // the canvas's memory and the fonts' lookup are then ready when the first picture comes.
  prepare(width, height, ratio) {
    const pixelsWide = Math.max(1, Math.round(width * ratio));
    const pixelsHigh = Math.max(1, Math.round(height * ratio));
    if (this.canvas.width !== pixelsWide) this.canvas.width = pixelsWide;
    if (this.canvas.height !== pixelsHigh) this.canvas.height = pixelsHigh;
    if (this.ratio !== ratio) this.hatches.clear();
    this.ratio = ratio;
    const ctx = this.canvas.getContext('2d', { alpha: false });
    ctx.setTransform(pixelsWide / width, 0, 0, pixelsHigh / height, 0, 0);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, width, height);
    return ctx;
  }

  // Looks the fonts up once: the first text in a font costs the browser a search of the
  // machine's fonts.
  prepareFonts() {
    const ctx = this.canvas.getContext('2d', { alpha: false });
    for (const name of ['Verdana', 'Tahoma']) setFont(ctx, name, 12);
  }

  // Prepares the canvas as above and makes it the surface the C++ paints on until end().
  begin(width, height, ratio) {
    this.ctx = this.prepare(width, height, ratio);
    const ctx = this.ctx;
    ctx.lineCap = 'butt';
    ctx.lineJoin = 'miter';
    ctx.textBaseline = 'alphabetic';
    this.lines = 0;
    this.pen(0, 1, 0);
    this.brush(0xffffff, 0);
    this.core.surface = this;
  }

  end() {
    this.flush();
    if (this.core.surface === this) this.core.surface = null;
    this.ctx = null;
  }

  // Lines of one pen are gathered into one path and stroked together: a lattice has hundreds.
  flush() {
    if (this.lines > 0) {
      this.ctx.stroke();
      this.lines = 0;
    }
  }

  pen(color, width, clear) {
    this.flush();
    this.penClear = Boolean(clear);
    this.penWidth = width;
    this.ctx.strokeStyle = cssColor(color);
    this.ctx.lineWidth = width;
  }

  brush(color, style) {
    this.flush();
    this.brushStyle = style;
    this.brushColor = cssColor(color);
    this.ctx.fillStyle = style === kBrushDiagCross ? this.hatch(color) : this.brushColor;
  }

  // The diagonal cross hatch of an 8 × 8 tile in logical pixels, its gaps transparent.
  hatch(color) {
    let pattern = this.hatches.get(color);
    if (pattern) return pattern;
    const r = this.ratio;
    const tile = document.createElement('canvas');
    tile.width = Math.max(1, Math.round(8 * r));
    tile.height = tile.width;
    const t = tile.getContext('2d');
    t.fillStyle = cssColor(color);
    const unit = tile.width / 8;
    for (let i = 0; i < 8; ++i) {
      t.fillRect(i * unit, i * unit, unit, unit);
      t.fillRect((7 - i) * unit, i * unit, unit, unit);
    }
    pattern = this.ctx.createPattern(tile, 'repeat');
    pattern.setTransform(new DOMMatrix().scale(1 / unit));
    this.hatches.set(color, pattern);
    return pattern;
  }

  font(name, pixels) {
    this.flush();
    ({ ascent: this.ascent, height: this.height } = setFont(this.ctx, name, pixels));
  }

  fillAndStroke() {
    if (this.brushStyle !== kBrushClear) this.ctx.fill();
    if (!this.penClear) this.ctx.stroke();
  }

  rectangle(x1, y1, x2, y2) {
    this.flush();
    const { left, right, top, bottom } = pixelBox(x1, y1, x2, y2);
    const ctx = this.ctx;
    if (this.brushStyle !== kBrushClear) ctx.fillRect(left, top, right - left + 1, bottom - top + 1);
    if (!this.penClear) ctx.strokeRect(left + 0.5, top + 0.5, right - left, bottom - top);
  }

  polygon(points) {
    this.flush();
    const ctx = this.ctx;
    ctx.beginPath();
    for (let i = 0; i < points.length; i += 2) ctx.lineTo(points[i] + 0.5, points[i + 1] + 0.5);
    ctx.closePath();
    this.fillAndStroke();
  }

  line(x1, y1, x2, y2) {
    const [fromX, fromY, toX, toY] = lineThroughCentres(x1, y1, x2, y2, this.penWidth);
    const ctx = this.ctx;
    if (this.lines === 0) ctx.beginPath();
    ctx.moveTo(fromX, fromY);
    ctx.lineTo(toX, toY);
    ++this.lines;
  }

  ellipse(x1, y1, x2, y2) {
    this.flush();
    const { left, right, top, bottom } = pixelBox(x1, y1, x2, y2);
    const ctx = this.ctx;
    ctx.beginPath();
    ctx.ellipse((left + right + 1) / 2, (top + bottom + 1) / 2, (right - left) / 2, (bottom - top) / 2,
                0, 0, 2 * Math.PI);
    this.fillAndStroke();
  }

  ring(x, y, inner, outer) {
    this.flush();
    const ctx = this.ctx;
    ctx.beginPath();
    ctx.arc(x + 0.5, y + 0.5, outer, 0, 2 * Math.PI);
    ctx.moveTo(x + 0.5 + inner, y + 0.5);
    ctx.arc(x + 0.5, y + 0.5, inner, 0, 2 * Math.PI);
    if (this.brushStyle !== kBrushClear) ctx.fill('evenodd');
  }

  text(x, y, text, escapement) {
    this.flush();
    const ctx = this.ctx;
    ctx.save();
    ctx.translate(x, y);
    if (escapement !== 0) ctx.rotate((-escapement / 10) * (Math.PI / 180));
    if (this.brushStyle === kBrushSolid) {
      ctx.fillStyle = this.brushColor;
      ctx.fillRect(0, 0, this.textWidth(text), this.height);
    }
    ctx.fillStyle = '#000000';
    ctx.fillText(text, 0, this.ascent);
    ctx.restore();
  }

  textWidth(text) {
    return Math.round(this.ctx.measureText(text).width);
  }

  textHeight() {
    return this.height;
  }
}
