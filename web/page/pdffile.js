// A picture of the C++ painting as a PDF file of one page, as the window saves its diagram: the
// page is the picture's box at 96 dots per inch in whole points, the picture at its top left.
// The picture is painted on a canvas through painter.js's Surface at several device pixels per
// pixel, so it prints sharply, and goes into the file as an RGB image, deflated by the browser;
// a browser without CompressionStream writes it as it is, a larger file that reads the same.
// Nothing here knows what the picture shows.

import { Surface } from './painter.js';

// Device pixels per pixel of the picture: the window's diagram prints at 384 dots per inch.
const kPdfPixelRatio = 4;
const kPdfPointsPerPixel = 72 / 96;

// A number for the file: at most three decimals, never an exponent.
function pdfNumber(value) {
  return String(Math.round(value * 1000) / 1000);
}

// A text string for the file in UTF-16 with its byte order mark, in hex: any text, no escapes.
function pdfTextString(text) {
  let hex = 'FEFF';
  for (let i = 0; i < text.length; ++i) hex += text.charCodeAt(i).toString(16).toUpperCase().padStart(4, '0');
  return `<${hex}>`;
}

// The picture's RGB bytes, row by row from the top, as { bytes, filter }: deflated in the zlib
// format of FlateDecode, or without a filter where the browser cannot deflate.
async function pdfImageStream(canvas) {
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  const rgb = new Uint8Array((data.length / 4) * 3);
  for (let from = 0, to = 0; from < data.length; from += 4, to += 3) {
    rgb[to] = data[from];
    rgb[to + 1] = data[from + 1];
    rgb[to + 2] = data[from + 2];
  }
  if (typeof CompressionStream !== 'function') return { bytes: rgb, filter: '' };
  // Written as one chunk, read while it is written: a stream of the bytes in small chunks takes
  // the browser several times as long.
  const deflate = new CompressionStream('deflate');
  const writer = deflate.writable.getWriter();
  const [deflated] = await Promise.all([new Response(deflate.readable).arrayBuffer(),
                                        writer.write(rgb).then(() => writer.close())]);
  return { bytes: new Uint8Array(deflated), filter: ' /Filter /FlateDecode' };
}

// The file's bytes as they are added, with each object's offset for the cross-reference table.
class PdfWriter {
  constructor() {
    this.parts = [];
    this.length = 0;
    this.offsets = [];
    this.encoder = new TextEncoder();
  }

  add(part) {
    const bytes = typeof part === 'string' ? this.encoder.encode(part) : part;
    this.parts.push(bytes);
    this.length += bytes.length;
  }

  // Object `number` (1, 2, ... in order): a dictionary, followed by its stream when given.
  object(number, dictionary, stream) {
    this.offsets[number] = this.length;
    if (!stream) {
      this.add(`${number} 0 obj\n${dictionary}\nendobj\n`);
      return;
    }
    const entries = dictionary ? `${dictionary} /Length ${stream.length}` : `/Length ${stream.length}`;
    this.add(`${number} 0 obj\n<< ${entries} >>\nstream\n`);
    this.add(stream);
    this.add('\nendstream\nendobj\n');
  }

  // The cross-reference table, its entries 20 bytes each, and the trailer.
  finish(trailer) {
    const start = this.length;
    const size = this.offsets.length;
    let table = `xref\n0 ${size}\n0000000000 65535 f \n`;
    for (let number = 1; number < size; ++number) table += `${String(this.offsets[number]).padStart(10, '0')} 00000 n \n`;
    this.add(`${table}trailer\n<< /Size ${size} ${trailer} >>\nstartxref\n${start}\n%%EOF\n`);
    return new Blob(this.parts, { type: 'application/pdf' });
  }
}

// The picture that `paint` paints on a box of width × height pixels, as a PDF Blob titled `title`.
export async function picturePdf(core, { width, height }, paint, title) {
  const canvas = document.createElement('canvas');
  const surface = new Surface(core, canvas);
  surface.begin(width, height, kPdfPixelRatio);
  paint();
  surface.end();
  const image = await pdfImageStream(canvas);

  // The window's page: the box in points, rounded to whole points as its page size is.
  const [pictureWidth, pictureHeight] = [width * kPdfPointsPerPixel, height * kPdfPointsPerPixel];
  const [pageWidth, pageHeight] = [Math.round(pictureWidth), Math.round(pictureHeight)];
  const drawing = new TextEncoder().encode(
    `q ${pdfNumber(pictureWidth)} 0 0 ${pdfNumber(pictureHeight)} 0 ${pdfNumber(pageHeight - pictureHeight)} cm ` +
    '/Picture Do Q');

  const file = new PdfWriter();
  // A comment of bytes above 127 after the header marks the file as binary.
  file.add('%PDF-1.4\n');
  file.add(new Uint8Array([0x25, 0xe2, 0xe3, 0xcf, 0xd3, 0x0a]));
  file.object(1, '<< /Type /Catalog /Pages 2 0 R >>');
  file.object(2, '<< /Type /Pages /Kids [3 0 R] /Count 1 >>');
  file.object(3, `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${pageWidth} ${pageHeight}] ` +
                 '/Resources << /XObject << /Picture 4 0 R >> >> /Contents 5 0 R >>');
  file.object(4, `/Type /XObject /Subtype /Image /Width ${canvas.width} /Height ${canvas.height} ` +
                 `/ColorSpace /DeviceRGB /BitsPerComponent 8${image.filter}`, image.bytes);
  file.object(5, '', drawing);
  file.object(6, `<< /Title ${pdfTextString(title)} /Producer ${pdfTextString('Kannenspiel')} >>`);
  return file.finish('/Root 1 0 R /Info 6 0 R');
}
