// Input, storage and platform queries of the web build, through the smoke
// sample: real key presses and clicks sent by DevTools must arrive as
// engine input events, the user data folder must survive a reload, and the
// user agent must decide the Android and iOS queries.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { keepShot, near, openPage, startSession } from "../../web/driver/session.mjs";

const WHITE = [255, 255, 255];
const CENTRE_OFF = [20, 20, 20];

let session;
before(async () => {
  session = await startSession();
});
after(async () => {
  await session?.stop();
});

async function pixel(page, x, y) {
  const { png, image } = await page.screenshot();
  return { png, rgb: image.rgb(x, y) };
}

test("a key press and a click reach the engine and change the frame", async () => {
  const { page } = await openPage(session, "web_smoke");
  let since = page.mark();
  await page.key("Space");
  await page.waitForLine(/^web_smoke: toggle on$/, { since });
  assert.ok(near((await pixel(page, 640, 360)).rgb, WHITE), "Space turns the centre white");

  since = page.mark();
  await page.key("Space");
  await page.waitForLine(/^web_smoke: toggle off$/, { since });
  assert.ok(near((await pixel(page, 640, 360)).rgb, CENTRE_OFF), "Space again turns it back");

  since = page.mark();
  await page.click(200, 150);
  await page.waitForLine(/^web_smoke: click 200 150$/, { since });
  const { png, rgb } = await pixel(page, 200, 150);
  keepShot("web_smoke-click", png);
  assert.ok(near(rgb, WHITE), `the click leaves a white marker where it landed, got ${rgb}`);
  assert.deepEqual(page.errors(), []);
  await page.close();
});

test("the user data folder survives a reload", async () => {
  const { page } = await openPage(session, "web_smoke");
  const [, first] = await page.waitForLine(/^web_smoke: launches (\d+)$/);
  await page.evaluate("Module.hopUserStored()");
  const since = page.mark();
  await page.reload();
  const [, second] = await page.waitForLine(/^web_smoke: launches (\d+)$/, { since, timeoutMs: 60000 });
  assert.equal(Number(second), Number(first) + 1);
  assert.deepEqual(page.errors(), []);
  await page.close();
});

test("feature queries report the web and the phone the user agent names", async () => {
  const cases = [
    { agent: undefined, expect: "web 1 mobile 0 android 0 ios 0" },
    {
      agent: "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
      expect: "web 1 mobile 0 android 1 ios 0",
    },
    {
      agent: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1",
      expect: "web 1 mobile 0 android 0 ios 1",
    },
  ];
  for (const { agent, expect } of cases) {
    const { page } = await openPage(session, "web_smoke", { userAgent: agent });
    const [line] = await page.waitForLine(/^web_smoke: web .*$/);
    assert.ok(line.startsWith(`web_smoke: ${expect} `), `${agent ?? "default agent"}: ${line}`);
    assert.deepEqual(page.errors(), []);
    await page.close();
  }
});
