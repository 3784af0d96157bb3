// The drawing surface of the C++ painting as an SVG file: the same figures as painter.js's
// Surface draws on a canvas, with the same pixel conventions (figures through pixel centres, a
// box less its right column and bottom row, lines up to but not including their end), written
// as SVG 1.1 elements. Text is measured on a canvas of its own in the font the canvas draws
// with, so the picture is laid out as the PNG is. Nothing here knows what the picture shows.

import {
  cssColor, fontFamily, kBrushClear, kBrushDiagCross, kBrushSolid, lineThroughCentres, pixelBox, setFont,
} from './painter.js';

// The canvas's cross hatch sets the pixels (x, y) with x - y or x + y + 1 a multiple of 8:
// through their centres run the lines x - y = 8k and x + y = 8k. Lines as wide as a pixel's
// share of such a diagonal cover as much of the area. They are clipped to the figure, not an
// SVG pattern, which some viewers do not draw.
const kHatchSpacing = 8;
const kHatchWidth = Math.sqrt(0.5);

// A coordinate as short as it reads exactly enough: 1/1000 of a pixel.
function svgNumber(value) {
  return String(Math.round(value * 1000) / 1000);
}

function svgPoints(...coordinates) {
  return coordinates.map(svgNumber).join(' ');
}

// Text for XML, in an element or an attribute; control characters have no place in XML 1.0.
function xmlText(text) {
  return text
    .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f]/g, '')
    .replace(/[&<>"']/g, (sign) => `&#${sign.charCodeAt(0)};`);
}

// A full ellipse as path data, from its rightmost point round in the canvas's direction.
function ellipsePath(cx, cy, rx, ry) {
  const arc = (toX) => `A${svgPoints(rx, ry)} 0 1 1 ${svgPoints(toX, cy)}`;
  return `M${svgPoints(cx + rx, cy)}${arc(cx - rx)}${arc(cx + rx)}Z`;
}

// The hatch lines over a box, as path data: x - y = 8k and x + y = 8k.
function hatchPath({ left, top, right, bottom }) {
  let path = '';
  for (const slope of [1, -1]) {
    // Along a line of this slope x - slope * y is constant: c, with y = slope * (x - c).
    const levels = slope === 1 ? [left - bottom, right - top] : [left + top, right + bottom];
    const first = Math.ceil(levels[0] / kHatchSpacing) * kHatchSpacing;
    for (let c = first; c <= levels[1]; c += kHatchSpacing) {
      // Where the line crosses the box's top and bottom.
      const xs = [top, bottom].map((y) => c + slope * y);
      const x0 = Math.max(left, Math.min(...xs));
      const x1 = Math.min(right, Math.max(...xs));
      if (x1 > x0) path += `M${svgPoints(x0, slope * (x0 - c))}L${svgPoints(x1, slope * (x1 - c))}`;
    }
  }
  return path;
}

export class SvgSurface {
  constructor(core) {
    this.core = core;
    this.measure = document.createElement('canvas').getContext('2d');
  }

  // Starts a picture of width × height pixels on a white ground and makes it the surface the
  // C++ paints on until end().
  begin(width, height) {
    this.box = { width, height };
    this.parts = [];
    this.lines = '';
    this.clips = 0;
    this.fontAttributes = '';
    this.pen(0, 1, 0);
    this.brush(0xffffff, kBrushSolid);
    this.core.surface = this;
  }

  // The picture as a standalone SVG file.
  end() {
    this.flush();
    if (this.fontAttributes) this.parts.push('</g>');
    if (this.core.surface === this) this.core.surface = null;
    const { width, height } = this.box;
    // The canvas's defaults: flat ends, mitred corners up to a miter limit of 10.
    return '<?xml version="1.0" encoding="UTF-8"?>\n' +
      `<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="${width}" height="${height}" ` +
      `viewBox="0 0 ${width} ${height}" xml:space="preserve">\n` +
      `<rect width="${width}" height="${height}" fill="#ffffff"/>\n` +
      '<g fill="none" stroke-linecap="butt" stroke-linejoin="miter" stroke-miterlimit="10">\n' +
      `${this.parts.join('\n')}\n</g>\n</svg>\n`;
  }

  // Lines of one pen are gathered into one path, as the canvas strokes them together.
  flush() {
    if (this.lines) {
      this.parts.push(`<path d="${this.lines}"${this.stroke}/>`);
      this.lines = '';
    }
  }

  pen(color, width, clear) {
    this.flush();
    this.penClear = Boolean(clear);
    this.penWidth = width;
    this.stroke = ` stroke="${cssColor(color)}" stroke-width="${width}"`;
  }

  brush(color, style) {
    this.brushStyle = style;
    this.brushColor = cssColor(color);
  }

  // The figures up to the next font lie in a group that gives the font to their texts.
  font(name, pixels) {
    ({ ascent: this.ascent, height: this.height } = setFont(this.measure, name, pixels));
    const attributes = ` font-family="${xmlText(fontFamily(name))}" font-size="${pixels}"`;
    if (attributes === this.fontAttributes) return;
    this.flush();
    if (this.fontAttributes) this.parts.push('</g>');
    this.parts.push(`<g${attributes}>`);
    this.fontAttributes = attributes;
  }

  // A figure (path data `d`, within `box`): its inside in the brush, solid or hatched, then its
  // outline in the pen; a solid figure as one element.
  figure(d, box, { evenOdd = false, outlined = true } = {}) {
    const stroke = outlined && !this.penClear ? this.stroke : '';
    if (this.brushStyle === kBrushDiagCross) {
      this.hatch(d, box, evenOdd);
      if (stroke) this.parts.push(`<path d="${d}"${stroke}/>`);
    } else if (this.brushStyle !== kBrushClear) {
      const rule = evenOdd ? ' fill-rule="evenodd"' : '';
      this.parts.push(`<path d="${d}" fill="${this.brushColor}"${rule}${stroke}/>`);
    } else if (stroke) {
      this.parts.push(`<path d="${d}"${stroke}/>`);
    }
  }

  // The hatch's lines clipped to the figure.
  hatch(d, box, evenOdd) {
    const lines = hatchPath(box);
    if (!lines) return;
    const id = `hatch${++this.clips}`;
    const rule = evenOdd ? ' clip-rule="evenodd"' : '';
    this.parts.push(`<clipPath id="${id}"><path d="${d}"${rule}/></clipPath>` +
      `<path clip-path="url(#${id})" d="${lines}" stroke="${this.brushColor}" ` +
      `stroke-width="${svgNumber(kHatchWidth)}"/>`);
  }

  rectangle(x1, y1, x2, y2) {
    this.flush();
    const { left, right, top, bottom } = pixelBox(x1, y1, x2, y2);
    const area = { left, top, right: right + 1, bottom: bottom + 1 };
    this.figure(`M${svgPoints(left, top)}H${area.right}V${area.bottom}H${left}Z`, area,
                { outlined: false });
    // The outline through the pixel centres; as the canvas strokes a box of no width or height:
    // one line, and none of neither.
    if (this.penClear || (left === right && top === bottom)) return;
    const [l, t, r, b] = [left, top, right, bottom].map((v) => v + 0.5);
    const outline = left === right || top === bottom ? `M${svgPoints(l, t)}L${svgPoints(r, b)}`
                                                     : `M${svgPoints(l, t)}H${r}V${b}H${l}Z`;
    this.parts.push(`<path d="${outline}"${this.stroke}/>`);
  }

  polygon(points) {
    this.flush();
    if (points.length < 2) return;
    const xs = [];
    const ys = [];
    for (let i = 0; i < points.length; i += 2) {
      xs.push(points[i] + 0.5);
      ys.push(points[i + 1] + 0.5);
    }
    const d = `M${xs.map((x, i) => svgPoints(x, ys[i])).join('L')}Z`;
    this.figure(d, {
      left: Math.min(...xs), right: Math.max(...xs), top: Math.min(...ys), bottom: Math.max(...ys),
    });
  }

  line(x1, y1, x2, y2) {
    const [fromX, fromY, toX, toY] = lineThroughCentres(x1, y1, x2, y2, this.penWidth);
    this.lines += `M${svgPoints(fromX, fromY)}L${svgPoints(toX, toY)}`;
  }

  ellipse(x1, y1, x2, y2) {
    this.flush();
    const { left, right, top, bottom } = pixelBox(x1, y1, x2, y2);
    const [rx, ry] = [(right - left) / 2, (bottom - top) / 2];
    const d = ellipsePath(left + 0.5 + rx, top + 0.5 + ry, rx, ry);
    this.figure(d, { left: left + 0.5, right: right + 0.5, top: top + 0.5, bottom: bottom + 0.5 });
  }

  ring(x, y, inner, outer) {
    this.flush();
    const [cx, cy] = [x + 0.5, y + 0.5];
    this.figure(ellipsePath(cx, cy, outer, outer) + ellipsePath(cx, cy, inner, inner),
                { left: cx - outer, right: cx + outer, top: cy - outer, bottom: cy + outer },
                { evenOdd: true, outlined: false });
  }

  text(x, y, text, escapement) {
    this.flush();
    const turn = escapement !== 0 ? ` rotate(${svgNumber(-escapement / 10)})` : '';
    const place = ` transform="translate(${x} ${y})${turn}"`;
    if (this.brushStyle === kBrushSolid) {
      this.parts.push(`<rect${place} width="${this.textWidth(text)}" height="${this.height}" ` +
        `fill="${this.brushColor}"/>`);
    }
    this.parts.push(`<text${place} y="${this.ascent}" fill="#000000">${xmlText(text)}</text>`);
  }

  textWidth(text) {
    return Math.round(this.measure.measureText(text).width);
  }

  textHeight() {
    return this.height;
  }
}
