// Serves a folder of built pages on 127.0.0.1 with the types browsers need
// (application/wasm lets the wasm compile while it downloads). For tests, a
// page asked for with ?data=a,b also loads the data packages a and b
// (a.js/a.data, built beside the pages) before the game's own.
import { createReadStream, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};

const GAME_DATA_TAG = '<script src="assets.js"></script>';

function withPackages(html, packages) {
  if (!html.includes(GAME_DATA_TAG)) throw new Error("the page has no game data tag to load packages before");
  const tags = packages.map((name) => `<script src="${encodeURIComponent(name)}.js"></script>`).join("");
  return html.replace(GAME_DATA_TAG, tags + GAME_DATA_TAG);
}

export function serve(root, port = 0) {
  const server = createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    const path = decodeURIComponent(url.pathname);
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    let size = -1;
    try {
      if (file.startsWith(root + sep)) size = statSync(file).isFile() ? statSync(file).size : -1;
    } catch {
      size = -1;
    }
    if (size < 0) {
      res.writeHead(404, { "content-type": "text/plain" });
      res.end(`not found: ${path}\n`);
      return;
    }
    const type = TYPES[extname(file)] ?? "application/octet-stream";
    const packages = url.searchParams.get("data");
    if (packages && extname(file) === ".html") {
      const html = withPackages(readFileSync(file, "utf8"), packages.split(","));
      res.writeHead(200, { "content-type": type, "cache-control": "no-cache" });
      res.end(html);
      return;
    }
    res.writeHead(200, { "content-type": type, "content-length": size, "cache-control": "no-cache" });
    createReadStream(file).pipe(res);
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
