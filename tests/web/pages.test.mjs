// Every page opens in a real browser, draws its first frame without a
// console error, and shows what the desktop build of the same program shows.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { differences, keepShot, nativeScreenshot, near, openPage, startSession } from "../../web/driver/session.mjs";

// Each page, the desktop program it is built from, and what must be on screen.
const PAGES = [
  {
    name: "courier",
    program: "game/courier",
    // Clears to the game's turquoise until the menu lands.
    expect: [{ at: [0.5, 0.5], rgb: [34, 184, 176] }, { at: [0.02, 0.98], rgb: [34, 184, 176] }],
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
    const { page, firstFrameMs } = await openPage(session, spec.name);
    t.diagnostic(`${spec.name}: first frame at ${firstFrameMs} ms`);
    const { png, image } = await page.screenshot();
    keepShot(spec.name, png);
    for (const { at, rgb } of spec.expect) {
      const got = image.rgb(Math.floor(at[0] * image.width), Math.floor(at[1] * image.height));
      assert.ok(near(got, rgb), `${spec.name} at ${at}: ${got}, expected ${rgb}`);
    }
    const desktop = nativeScreenshot(spec.program, spec.name);
    if (desktop) assert.deepEqual(differences(image, desktop), [], "browser and desktop frames differ");
    else t.diagnostic(`no desktop build of ${spec.program} to compare with`);
    assert.deepEqual(page.errors(), []);
    await page.close();
  });
}
