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
// screen. `query` is the page's command line; `native` the desktop one.
const PAGES = [
  {
    // Straight to play: the loading card, then the district's card, which
    // holds still (the title menu is animated in real time).
    name: "courier",
    program: "game/courier",
    query: "?arg=--play",
    native: (shot) => ["--offscreen", "--play", "--frames", "60", "--screenshot", shot],
    settleMs: 1500,
    expect: [
      { at: [0.5, 0.05], rgb: [99, 153, 184] },
      { at: [0.3, 0.55], rgb: [251, 243, 226] },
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

for (const spec of PAGES) {
  test(`${spec.name} page draws what the desktop build draws`, async (t) => {
    const { page, firstFrameMs } = await openPage(session, spec.name, { query: spec.query });
    t.diagnostic(`${spec.name}: first frame at ${firstFrameMs} ms`);
    if (spec.settleMs) await new Promise((resolve) => setTimeout(resolve, spec.settleMs));
    const { png, image } = await page.screenshot();
    keepShot(spec.name, png);
    for (const { at, rgb } of spec.expect) {
      const got = image.rgb(Math.floor(at[0] * image.width), Math.floor(at[1] * image.height));
      assert.ok(near(got, rgb), `${spec.name} at ${at}: ${got}, expected ${rgb}`);
    }
    const desktop = nativeScreenshot(spec.program, spec.name, spec.native);
    if (desktop) assert.deepEqual(differences(image, desktop), [], "browser and desktop frames differ");
    else t.diagnostic(`no desktop build of ${spec.program} to compare with`);
    assert.deepEqual(page.errors(), []);
    await page.close();
  });
}
