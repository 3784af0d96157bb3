// A static file server for the page, on the loopback interface only.
//   node tests/web/serve.mjs FOLDER [PORT]     (PORT 8000 by default, 0 for any free port)

import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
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

// Serves `folder` on 127.0.0.1:`port`; resolves to { url, close() } once it listens.
export async function serveFolder(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        try {
            const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
            let file = normalize(join(root, path));
            if (file !== root && !file.startsWith(root + sep))
                throw new Error('outside the served folder');
            if ((await stat(file)).isDirectory())
                file = join(file, 'index.html');
            await stat(file);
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
        close: () => new Promise((done) => server.close(done)),
    };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port = '8000'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const { url } = await serveFolder(folder, Number(port));
    console.log(`Kannenspiel: ${url}  (Ctrl+C ends)`);
}
