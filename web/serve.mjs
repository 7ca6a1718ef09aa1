// `web.sh serve`: the built pages on 127.0.0.1 for a browser on this machine.
import { resolve } from "node:path";

import { serve } from "./driver/server.mjs";

const root = resolve(process.argv[2] ?? "build-web/pages");
const { url } = await serve(root, Number(process.argv[3] ?? 8080));
console.log(`serving ${root} at ${url}/ (courier.html, web_smoke.html, ...); Ctrl+C stops`);
