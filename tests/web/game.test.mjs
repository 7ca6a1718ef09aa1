// The game page played in a real browser: on phones by touch in both
// orientations, on desktops by mouse and keys at every pixel ratio, with
// its music and the mentor's voice heard, and never an error in the console.
// Every test is a first visit: storage and cache of its own.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  ANDROID_AGENT,
  buttonCentre,
  bytesBefore,
  frameRate,
  phoneToggleWhileOpen,
  sleep,
  startWithUserData,
  waitFor,
  texts,
  touchControl,
  waitForStreams,
  waitForText,
} from "../../web/driver/game.mjs";
import { keepShot, openPage, startSession } from "../../web/driver/session.mjs";

const PHONE = { scale: 3, touch: true, userAgent: ANDROID_AGENT, fresh: true };
const MUSIC_ON = { "settings.json": { music: 0.8, music_default_off: true } };
const SPEED = /^\d+ км\/ч$/;
const MENTOR_PROMPT = /^Поговорить с Михалычем/;

let session;
before(async () => {
  session = await startSession();
});
after(async () => {
  await session?.stop();
});

// The touch controls are drawn: the teal disc of «Хоп!» shows below its
// label, over whatever is behind.
async function touchControlsShown(page, name) {
  const { at: [x, y], radius } = await touchControl(page, "phone");
  await sleep(200);
  const { png, image } = await page.screenshot();
  keepShot(`courier-phone-${name}-start`, png);
  const [r, g, b] = image.rgb(Math.round(x * PHONE.scale), Math.round((y + radius * 0.75) * PHONE.scale));
  assert.ok(g > r + 40 && b > r + 30, `the touch controls are drawn (${[r, g, b]} under «Хоп!»)`);
}

// No text on screen is drawn smaller than 12 CSS pixels.
async function readable(page, what) {
  const least = await page.evaluate("Module.hopSmallestText()");
  assert.ok(least >= 12, `${what}: the smallest text is ${least.toFixed(1)} CSS pixels`);
}

// «Хоп!» opens the phone and, waiting beside it, closes it again.
async function phoneOpensAndCloses(page, whileOpen = async () => {}) {
  const { at } = await touchControl(page, "phone");
  await page.tap(...at);
  await waitForText(page, /^Заказы$/);
  await whileOpen();
  await page.tap(...(await phoneToggleWhileOpen(page)));
  await waitForText(page, SPEED);
}

// A swipe across the free middle of the screen turning the camera by half
// a turn (0.006 radians per pixel of the controls' layer).
async function turnAround(page) {
  const { at: phone, radius } = await touchControl(page, "phone");
  const perPixel = radius / 52;
  const y = phone[1] + 200 * perPixel;
  const from = [phone[0] - 100 * perPixel, y];
  await page.drag(from, [from[0] - (Math.PI / 0.006) * perPixel, y], 8);
  await page.touch("touchEnd", []);
}

// Holds the stick pushed by `push` (CSS pixels) until a text shows up.
async function walkUntil(page, push, pattern) {
  const { at: stick } = await touchControl(page, "stick");
  await page.drag(stick, [stick[0] + push[0], stick[1] + push[1]]);
  await waitForText(page, pattern, { timeoutMs: 20000 });
  await page.touch("touchEnd", []);
}

// A phone held upright starts a new game, walks to the mentor with the
// stick and talks to him: the music and his voice are both heard.
test("a phone in portrait plays by touch, with music and the mentor's voice", async () => {
  const { page } = await openPage(session, "courier", { ...PHONE, width: 390, height: 844 });
  const since = await startWithUserData(page, MUSIC_ON);
  await page.waitForLine(/^page: audio data ready/, { since, timeoutMs: 60000 });

  // Upright every layer fits its narrow design: the texts stay readable.
  const newGame = await buttonCentre(page, "Новая игра");
  await readable(page, "the title menu");
  // The first tap is also the gesture that lets the sound start.
  await page.tap(...newGame);
  assert.equal(await waitForText(page, SPEED), "0 км/ч");
  await touchControlsShown(page, "portrait");
  await readable(page, "the HUD");
  await waitForStreams(page, 1);
  await phoneOpensAndCloses(page, () => readable(page, "the phone"));

  // The mentor stands a few steps behind the start: a swipe turns the
  // camera round to him, the stick walks the courier there, and «Действие»
  // talks to him.
  await turnAround(page);
  await walkUntil(page, [0, -30], MENTOR_PROMPT);
  await page.tap(...(await touchControl(page, "interact")).at);
  await waitForStreams(page, 2);
  assert.ok(!(await texts(page)).some((t) => MENTOR_PROMPT.test(t)), "the dialog is open");
  keepShot("courier-phone-portrait", (await page.screenshot()).png);
  assert.deepEqual(page.errors(), []);
  await page.close();
});

// A phone on its side continues a courier's game past the lesson: the
// stick moves the courier, and an offer is taken in the phone with a tap.
test("a phone in landscape plays by touch and takes an order with «Принять»", async () => {
  const { page } = await openPage(session, "courier", { ...PHONE, width: 844, height: 390 });
  await startWithUserData(page, { "save.json": { tutorial: 5 } });
  await page.tap(...(await buttonCentre(page, "Продолжить")));
  await waitForText(page, SPEED);
  await touchControlsShown(page, "landscape");
  await walkUntil(page, [0, -30], /^[1-9]\d* км\/ч$/);

  await page.tap(...(await touchControl(page, "phone")).at);
  await waitForText(page, /^Заказы$/);
  const accept = await buttonCentre(page, "Принять");
  const offer = await texts(page);
  const restaurant = offer[offer.findIndex((t) => /^\d+ мон\.$/.test(t)) - 1];
  await page.tap(...accept);
  await waitForText(page, new RegExp(` — ${restaurant}$`));
  keepShot("courier-phone-landscape", (await page.screenshot()).png);
  assert.deepEqual(page.errors(), []);
  await page.close();
});

// A click lands where it is aimed whatever the pixel ratio; Escape pauses
// even right after the phone was closed with Tab (a browser spends that
// Escape on ending pointer lock).
for (const scale of [1, 2, 3]) {
  test(`at pixel ratio ${scale} clicks and keys play the game`, async () => {
    const { page } = await openPage(session, "courier", { width: 480, height: 270, scale, fresh: true });
    await page.click(...(await buttonCentre(page, "Новая игра")));
    await waitForText(page, SPEED);
    await page.key("Tab", { keyCode: 9 });
    await waitForText(page, /^Заказы$/);
    await page.key("Tab", { keyCode: 9 });
    await waitFor(page, `!Module.hopTexts().includes("Заказы")`);
    // A click on the street takes the pointer, as a player's first look
    // around does.
    await page.click(240, 100);
    await waitFor(page, "document.pointerLockElement !== null");
    await page.key("Escape", { key: "Escape", keyCode: 27 });
    await waitForText(page, /^Пауза$/);
    assert.deepEqual(page.errors(), []);
    await page.close();
  });
}

// The title must come after a small download; play follows as the rest
// arrives. The figures go to the test's diagnostics.
test("the title arrives after a small download and play runs at 1280 x 720", async (t) => {
  const { page, firstFrameMs } = await openPage(session, "courier", { fresh: true });
  const bytes = await bytesBefore(page, firstFrameMs);
  t.diagnostic(`before the title: ${(bytes / 1e6).toFixed(2)} MB, first frame at ${firstFrameMs} ms`);
  assert.ok(bytes < 10e6, `${bytes} bytes before the title`);
  await page.click(...(await buttonCentre(page, "Новая игра")));
  await waitForText(page, SPEED);
  t.diagnostic(`play at 1280 x 720: ${(await frameRate(page)).toFixed(1)} frames per second`);
  t.diagnostic(`everything fetched: ${((await bytesBefore(page, 1e9)) / 1e6).toFixed(2)} MB`);
  assert.deepEqual(page.errors(), []);
  await page.close();
});
