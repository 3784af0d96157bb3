// A static file server for the page, on the loopback interface only.
//   node tests/web/serve.mjs FOLDER [PORT] [--as-deployed]
//     PORT 8000 by default, 0 for any free port. --as-deployed serves as a real server should:
//     text compressed with gzip where the browser takes it, and every file revalidated by its
//     ETag (the files keep their names from build to build), where the tests' server keeps
//     nothing.

import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.webmanifest': 'application/manifest+json',
};

const compressed = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.svg', '.webmanifest']);

// Serves `file` as deployed: gzip where asked for, an ETag, and 304 where it still matches.
async function sendAsDeployed(request, response, file) {
    const body = await readFile(file);
    const etag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const headers = {
        'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
        Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers);
        response.end();
        return;
    }
    const gzip = compressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    response.writeHead(200, gzip ? { ...headers, 'Content-Encoding': 'gzip' } : headers);
    response.end(gzip ? gzipSync(body, { level: 9 }) : body);
}

// Serves `file` as a plain static server does (Python's http.server, a school's default): its
// time as Last-Modified, a 304 where If-Modified-Since is not older, and no cache headers, so that
// the browser guesses how long its copy is fresh.
async function sendPlain(request, response, file) {
    const modified = new Date(Math.floor((await stat(file)).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    const headers = { 'Last-Modified': modified.toUTCString() };
    if (!Number.isNaN(since) && modified.getTime() <= since) {
        response.writeHead(304, headers);
        response.end();
        return;
    }
    response.writeHead(200, { ...headers, 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
}

// Serves `folder` on 127.0.0.1:`port`; resolves to { url, requests, close() } once it listens,
// `requests` each request's path and answer's status in turn. With `asDeployed`, as a real server
// should serve the page (see sendAsDeployed); with `plain`, as a plain one does (see sendPlain).
export async function serveFolder(folder, port = 0, { asDeployed = false, plain = false } = {}) {
    const root = resolve(folder);
    const requests = [];
    const server = createServer(async (request, response) => {
        response.on('finish', () => requests.push({ path: request.url, status: response.statusCode }));
        try {
            const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
            let file = normalize(join(root, path));
            if (file !== root && !file.startsWith(root + sep))
                throw new Error('outside the served folder');
            if ((await stat(file)).isDirectory())
                file = join(file, 'index.html');
            await stat(file);
            if (asDeployed) {
                await sendAsDeployed(request, response, file);
                return;
            }
            if (plain) {
                await sendPlain(request, response, file);
                return;
            }
            response.writeHead(200, {
                'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'no-store',
            });
            createReadStream(file).pipe(response);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found\n');
        }
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', done);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        // Connections the browser keeps open would hold the close back for minutes.
        close: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const args = process.argv.slice(2);
    const asDeployed = args.includes('--as-deployed');
    const [folder, port = '8000'] = args.filter((arg) => arg !== '--as-deployed');
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT] [--as-deployed]');
        process.exit(2);
    }
    const { url } = await serveFolder(folder, Number(port), { asDeployed });
    console.log(`Kannenspiel: ${url}  (Ctrl+C ends)`);
}
