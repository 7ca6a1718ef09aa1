// What every browser test needs: the built pages served on 127.0.0.1 and
// one headless Chromium, plus the desktop build of the same program for a
// side-by-side look. Screenshots are kept in HOP_WEB_SHOTS for people.
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { Browser } from "./chromium.mjs";
import { decodePng } from "./png.mjs";
import { serve } from "./server.mjs";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const PAGES_DIR = resolve(process.env.HOP_WEB_PAGES ?? join(ROOT, "build-web/pages"));
export const NATIVE_BUILD = resolve(process.env.HOP_BUILD_DIR ?? join(ROOT, "build"));
export const SHOTS_DIR = resolve(process.env.HOP_WEB_SHOTS ?? join(PAGES_DIR, "../shots"));

export async function startSession() {
  if (!existsSync(join(PAGES_DIR, "title.data"))) throw new Error(`no built pages in ${PAGES_DIR}; run ./web.sh`);
  const server = await serve(PAGES_DIR);
  const browser = await Browser.launch();
  return {
    browser,
    url: (page, query = "") => `${server.url}/${page}.html${query}`,
    async stop() {
      await browser.close();
      await server.close();
    },
  };
}

// Opens a page (with a query such as "?arg=x") and waits for its first
// frame; returns the tab and the time of that frame in ms after navigation
// started.
export async function openPage(session, name, { query = "", ...tab } = {}) {
  const page = await session.browser.newPage(tab);
  await page.navigate(session.url(name, query));
  const [, ms] = await page.waitForLine(/^page: first frame at (\d+) ms/, { timeoutMs: 60000 });
  return { page, firstFrameMs: Number(ms) };
}

export function keepShot(name, png) {
  mkdirSync(SHOTS_DIR, { recursive: true });
  writeFileSync(join(SHOTS_DIR, `${name}.png`), png);
}

export const FIXTURES_DIR = join(ROOT, "tests/fixtures");

// The desktop build of a program, run offscreen, as a decoded screenshot;
// null when that build has no such program. `args(shot)` gives its command
// line (by default a few frames, then a screenshot). Its user data goes to
// a throwaway folder.
export function nativeScreenshot(program, name, args = (shot) => ["--offscreen", "--frames", "3", "--screenshot", shot]) {
  const exe = join(NATIVE_BUILD, program);
  if (!existsSync(exe)) return null;
  const scratch = mkdtempSync(join(tmpdir(), "hop-native-"));
  const shot = join(scratch, "shot.png");
  try {
    const run = spawnSync(exe, args(shot), {
      env: {
        ...process.env,
        SDL_VIDEODRIVER: "offscreen",
        SDL_AUDIODRIVER: "dummy",
        ALSOFT_DRIVERS: "null",
        XDG_DATA_HOME: scratch,
        HOP_DATA_DIR: join(NATIVE_BUILD, "assets"),
      },
      encoding: "utf8",
      timeout: 30000,
    });
    if (run.status !== 0 || !existsSync(shot))
      throw new Error(`${exe} failed (${run.status}):\n${run.stderr}`);
    const png = readFileSync(shot);
    keepShot(`${name}-desktop`, png);
    return decodePng(png);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// Points of a grid over the image where two frames differ by more than
// `tolerance` in a channel; positions are fractions of the size, so frames
// of different sizes compare by layout. A point matches when any pixel next
// to it in the other frame does: two rasterisers may put an edge one pixel
// apart.
export function differences(a, b, { columns = 32, rows = 18, tolerance = 3 } = {}) {
  const out = [];
  const close = (pa, pb) => pa.every((v, k) => Math.abs(v - pb[k]) <= tolerance);
  for (let j = 0; j < rows; ++j) {
    for (let i = 0; i < columns; ++i) {
      const fx = (i + 0.5) / columns, fy = (j + 0.5) / rows;
      const pa = a.rgb(Math.floor(fx * a.width), Math.floor(fy * a.height));
      const bx = Math.floor(fx * b.width), by = Math.floor(fy * b.height);
      let matched = false;
      for (let dy = -1; dy <= 1 && !matched; ++dy)
        for (let dx = -1; dx <= 1 && !matched; ++dx) {
          const x = Math.min(Math.max(bx + dx, 0), b.width - 1);
          const y = Math.min(Math.max(by + dy, 0), b.height - 1);
          matched = close(pa, b.rgb(x, y));
        }
      if (!matched) out.push(`(${fx.toFixed(3)}, ${fy.toFixed(3)}): ${pa} vs ${b.rgb(bx, by)}`);
    }
  }
  return out;
}

export function near(actual, expected, tolerance = 3) {
  return actual.every((v, k) => Math.abs(v - expected[k]) <= tolerance);
}
