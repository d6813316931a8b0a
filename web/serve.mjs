// A static file server for the page, as any web host would serve it: the files with their types,
// compressed where the browser takes it (brotli, else gzip), each with an ETag so that a browser that
// holds a file already is told so in a few bytes. The page's checks use it; run on its own it serves a
// folder:
//   node web/serve.mjs FOLDER [PORT]      (port 8000 on 127.0.0.1)
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';
import {extname, join, normalize, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// Text and code compress; pictures are compressed already.
const Compressible = new Set(['.html', '.js', '.wasm', '.css', '.webmanifest']);

// A file's bodies by encoding, made once for each version of it.
const Bodies = new Map();
function bodies(file, bytes) {
  const tag = createHash('sha256').update(bytes).digest('base64url').slice(0, 22);
  const known = Bodies.get(file);
  if (known && known.tag === tag) return known;
  const made = {tag, identity: bytes};
  if (Compressible.has(extname(file))) {
    made.br = brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}});
    made.gzip = gzipSync(bytes, {level: 9});
  }
  Bodies.set(file, made);
  return made;
}

// Serves folder on 127.0.0.1 at the given port (0: any free one); resolves to {url, close(), sent()},
// sent giving the bytes of the bodies sent so far.
export function serve(folder, port = 0) {
  let sent = 0;
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(normalize(folder))) {
      response.writeHead(403).end();
      return;
    }
    let kept;
    try {
      kept = bodies(file, await readFile(file));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': Types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'ETag': `"${kept.tag}"`,
      'Vary': 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === headers.ETag) {
      response.writeHead(304, headers).end();
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '');
    const encoding = kept.br && /\bbr\b/.test(accepted) ? 'br' : kept.gzip && /\bgzip\b/.test(accepted) ? 'gzip' : null;
    if (encoding) headers['Content-Encoding'] = encoding;
    const body = encoding ? kept[encoding] : kept.identity;
    headers['Content-Length'] = body.length;
    sent += body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () =>
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        sent: () => sent,
        close: () => new Promise((done) => server.close(done)),
      }),
    );
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = resolve(process.argv[2] || '.');
  const {url} = await serve(folder, Number(process.argv[3] || 8000));
  console.log(`KORVEL is served at ${url} (Ctrl+C ends it)`);
}
