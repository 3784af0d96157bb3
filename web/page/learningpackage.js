// The learning package: this page as one file that plays a puzzle or a series by itself, and the
// manifest a school's learning platform reads (SCORM 1.2), in a zip written by fflate.

// The page's markup as it came, before the page filled it in: the packed page starts from it.
// Taken while the modules load, before main.js changes anything.
const bodyAtStart = document.body.innerHTML;

function base64(bytes) {
  let text = '';
  for (let at = 0; at < bytes.length; at += 0x8000)
    text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(text);
}

// This page as one file that opens `pack` (core.learningPackage's) by itself: the head as it is
// (style, core and modules inline), the WebAssembly and the zip writer's `zipText` inline as the
// single file holds them, the package's puzzles for the page to open, and the body as it came.
async function packedPage(pack, zipText) {
  const head = document.head.cloneNode(true);
  // A file from a platform has no manifest or service worker of its own.
  head.querySelector('link[rel="manifest"]')?.remove();
  const preload = head.querySelector('link[rel="preload"][as="fetch"]');
  if (preload) {
    const response = await fetch(new URL(preload.getAttribute('href'), location.href));
    if (!response.ok) throw new Error(`${preload.getAttribute('href')}: HTTP ${response.status}`);
    const wasm = base64(new Uint8Array(await response.arrayBuffer()));
    const start = document.createElement('script');
    // As the single file begins (InlinePage.cmake), with the head's kannenBytes.
    start.textContent = `window.kannenWasm = WebAssembly.compile(kannenBytes("${wasm}"));`;
    preload.replaceWith(start);
  }
  if (!head.querySelector('#kannen-zip')) {
    const zip = document.createElement('script');
    zip.type = 'text/plain';
    zip.id = 'kannen-zip';
    zip.textContent = zipText;
    head.querySelector('script[type="module"]').before(zip);
  }
  head.querySelector('#kannen-package')?.remove();
  const data = document.createElement('script');
  data.type = 'application/json';
  data.id = 'kannen-package';
  data.textContent = JSON.stringify({ link: pack.link, series: pack.series, title: pack.title })
    .replaceAll('<', '\\u003c');
  head.querySelector('script[type="module"]').before(data);
  head.querySelector('title').textContent = pack.title;
  return `<!doctype html>\n<html lang="${document.documentElement.lang}">\n${head.outerHTML}\n` +
         `<body>${bodyAtStart}</body>\n</html>\n`;
}

// fflate's script: the single file holds it as text (#kannen-zip), the served page fetches it
// from beside itself; it is needed only when a package is saved.
async function zipSource() {
  const inline = document.getElementById('kannen-zip');
  if (inline) return inline.textContent;
  const response = await fetch(new URL('fflate.js', location.href));
  if (!response.ok) throw new Error(`fflate.js: HTTP ${response.status}`);
  return response.text();
}

// fflate, run the first time a zip is written: its tables cost nothing at the page's start.
async function zipWriter(source) {
  if (!window.fflate) {
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    const script = document.createElement('script');
    try {
      await new Promise((done, fail) => {
        script.onload = done;
        script.onerror = () => fail(new Error('fflate'));
        script.src = url;
        document.head.append(script);
      });
    } finally {
      // Gone again before the head is copied into a package.
      script.remove();
      URL.revokeObjectURL(url);
    }
  }
  return window.fflate;
}

// The package as a zip: imsmanifest.xml and the page it names.
export async function learningPackageFile(pack) {
  const source = await zipSource();
  const { zipSync, strToU8 } = await zipWriter(source);
  const files = {
    'imsmanifest.xml': strToU8(pack.manifest),
    [pack.page]: strToU8(await packedPage(pack, source)),
  };
  return new Blob([zipSync(files, { level: 9 })], { type: 'application/zip' });
}

// What a packed page opens: { link, series, title }; null on a page that is no package.
export function packedPuzzles() {
  const data = document.getElementById('kannen-package');
  if (!data) return null;
  try {
    return JSON.parse(data.textContent);
  } catch {
    return null;
  }
}
