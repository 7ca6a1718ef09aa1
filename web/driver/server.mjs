// Serves a folder of built pages on 127.0.0.1 the way a real host should:
// with the types browsers need (application/wasm lets the wasm compile while
// it downloads), compressed for browsers that take it (the wasm and the data
// packages shrink by half or more), and with validators so a reload asks
// "changed?" and gets 304 instead of the whole game again. For tests, a page
// asked for with ?data=a,b also loads the data packages a and b (a.js/a.data,
// built beside the pages) before the game's own.
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { gzipSync, constants as zlib, brotliCompressSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};
// PNG is compressed already.
const COMPRESSIBLE = new Set([".html", ".js", ".wasm", ".data", ".json"]);

const GAME_DATA_TAG = "<!-- game data -->";

function withPackages(html, packages) {
  if (!html.includes(GAME_DATA_TAG)) throw new Error("the page has no game data tag to load packages before");
  const tags = packages.map((name) => `<script src="${encodeURIComponent(name)}.js"></script>`).join("");
  return html.replace(GAME_DATA_TAG, GAME_DATA_TAG + tags);
}

// The encoding to send: brotli, else gzip, else none.
function pickEncoding(accept = "") {
  const offered = accept.split(",").map((part) => part.trim().split(";")[0]);
  if (offered.includes("br")) return "br";
  if (offered.includes("gzip")) return "gzip";
  return "identity";
}

// Brotli at a middle quality: within a few per cent of its best on this
// data, and quick enough to compress a 20 MB package on the first request.
function compress(body, encoding) {
  if (encoding === "br")
    return brotliCompressSync(body, {
      params: { [zlib.BROTLI_PARAM_QUALITY]: 5, [zlib.BROTLI_PARAM_SIZE_HINT]: body.length },
    });
  if (encoding === "gzip") return gzipSync(body, { level: 6 });
  return body;
}

export function serve(root, port = 0) {
  // Compressed bodies by file, encoding and version, made once.
  const cache = new Map();
  const server = createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    const path = decodeURIComponent(url.pathname);
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    let stat = null;
    try {
      if (file.startsWith(root + sep)) stat = statSync(file);
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      res.writeHead(404, { "content-type": "text/plain" });
      res.end(`not found: ${path}\n`);
      return;
    }
    const ext = extname(file);
    const type = TYPES[ext] ?? "application/octet-stream";
    const packages = url.searchParams.get("data");
    if (packages && ext === ".html") {
      const html = withPackages(readFileSync(file, "utf8"), packages.split(","));
      res.writeHead(200, { "content-type": type, "cache-control": "no-cache" });
      res.end(html);
      return;
    }
    const encoding = COMPRESSIBLE.has(ext) ? pickEncoding(req.headers["accept-encoding"]) : "identity";
    const version = `${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}`;
    const etag = `"${version}-${encoding}"`;
    // The names do not change with the content, so every use revalidates:
    // an unchanged file costs a 304 and no body.
    const headers = { "content-type": type, "cache-control": "no-cache", etag, vary: "accept-encoding" };
    if (req.headers["if-none-match"] === etag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    const key = `${file}\n${etag}`;
    let body = cache.get(key);
    if (!body) {
      body = compress(readFileSync(file), encoding);
      if (encoding !== "identity") cache.set(key, body);
    }
    if (encoding !== "identity") headers["content-encoding"] = encoding;
    headers["content-length"] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === "HEAD" ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, "127.0.0.1", () => {
      const { port: bound } = server.address();
      resolve({
        url: `http://127.0.0.1:${bound}`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}
