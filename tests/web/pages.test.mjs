// Every page opens in a real browser, draws its first frame without a
// console error, and shows what the desktop build of the same program shows.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";

import {
  differences,
  FIXTURES_DIR,
  keepShot,
  nativeScreenshot,
  near,
  openPage,
  startSession,
} from "../../web/driver/session.mjs";

const TEAL = [34, 184, 176];

// Each page, the desktop program it is built from, and what must be on
// screen. `query` is the page's command line; `native` the desktop one
// (null: a page too lively to hold against a desktop frame).
const PAGES = [
  {
    // Straight to play: the Old Town from behind the courier with the HUD
    // over it. The street lives (traffic, people, the clock), so no frame
    // is held against the desktop's; these points stand still: the house
    // wall and the sidewalk beside the courier, the wallet and meter cards
    // and the prompt to get on the bicycle.
    name: "courier",
    program: "game/courier",
    query: "?arg=--play",
    native: null,
    // Play waits for the play data, fetched after the first frame.
    ready: /^page: play data ready/,
    settleMs: 1500,
    expect: [
      { at: [0.1, 0.3], rgb: [126, 167, 159] },
      { at: [0.3, 0.85], rgb: [222, 209, 184] },
      { at: [0.115, 0.07], rgb: [251, 243, 226] },
      { at: [0.05, 0.84], rgb: [251, 243, 226] },
      { at: [0.6, 0.9], rgb: [34, 184, 176] },
    ],
  },
  {
    name: "web_smoke",
    program: "samples/web_smoke",
    expect: [
      { at: [0.1, 0.1], rgb: [230, 56, 69] },
      { at: [0.9, 0.1], rgb: [41, 158, 143] },
      { at: [0.1, 0.9], rgb: [69, 122, 158] },
      { at: [0.9, 0.9], rgb: [232, 196, 107] },
      { at: [0.5, 0.5], rgb: [20, 20, 20] },
    ],
  },
  {
    // Text in the game's font and the fallback fonts, widgets, a tooltip
    // that shows after a hover delay (45 desktop frames). Its layout changes
    // with the kit, so the desktop frame is what it is held to.
    name: "ui_gallery",
    program: "samples/ui_gallery",
    native: (shot) => ["--offscreen", "--screenshot", shot],
    settleMs: 1500,
    expect: [{ at: [0.5, 0.98], rgb: TEAL }],
  },
  {
    // A glTF model lit by the sun with shadows, sky and ground: the 3D
    // renderer's shaders on GLSL ES.
    name: "model_viewer",
    program: "samples/model_viewer",
    query: "?data=fixtures&arg=/fixtures/models/kiosk.glb",
    native: (shot) => [join(FIXTURES_DIR, "models/kiosk.glb"), "--offscreen", "--screenshot", shot],
    expect: [
      { at: [0.5, 0.02], rgb: [222, 233, 242] },
      { at: [0.1, 0.9], rgb: [212, 210, 185] },
      { at: [0.5, 0.35], rgb: [44, 211, 202] },
      { at: [0.45, 0.45], rgb: [255, 243, 96] },
    ],
  },
];

let session;
before(async () => {
  session = await startSession();
});
after(async () => {
  await session?.stop();
});

for (const shown of PAGES) {
  test(`${shown.name} page draws what the desktop build draws`, async (t) => {
    const { page, firstFrameMs } = await openPage(session, shown.name, { query: shown.query });
    t.diagnostic(`${shown.name}: first frame at ${firstFrameMs} ms`);
    if (shown.ready) await page.waitForLine(shown.ready, { timeoutMs: 60000 });
    if (shown.settleMs) await new Promise((resolve) => setTimeout(resolve, shown.settleMs));
    const { png, image } = await page.screenshot();
    keepShot(shown.name, png);
    for (const { at, rgb } of shown.expect) {
      const got = image.rgb(Math.floor(at[0] * image.width), Math.floor(at[1] * image.height));
      assert.ok(near(got, rgb), `${shown.name} at ${at}: ${got}, expected ${rgb}`);
    }
    const desktop = shown.native === null ? null : nativeScreenshot(shown.program, shown.name, shown.native);
    if (desktop) assert.deepEqual(differences(image, desktop), [], "browser and desktop frames differ");
    else if (shown.native !== null) t.diagnostic(`no desktop build of ${shown.program} to compare with`);
    assert.deepEqual(page.errors(), []);
    await page.close();
  });
}
