// Playing the game page as a player does: reading the texts on screen,
// tapping and clicking where a button is drawn, putting fingers on the touch
// controls, and listening to what the mixer is given.

export const ANDROID_AGENT =
  "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";

// The touch controls' design sizes, wide and upright (UiKit::DESIGN_SIZE,
// TouchControls::PORTRAIT_DESIGN_SIZE): they are laid out in one and
// scaled to fit the drawable.
const DESIGN = [1600, 900];
const DESIGN_UPRIGHT = [780, 900];
// Where the touch controls sit, in the layer's units (TouchButton and
// TouchStick): measured from the right edge and the bottom, or from the top.
const TOUCH = {
  stick: { fromLeft: 240, fromBottom: 260, radius: 110 },
  interact: { fromRight: 170, fromBottom: 190, radius: 86 },
  phone: { fromRight: 70, fromTop: 290, radius: 52 },
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function texts(page) {
  return page.evaluate("Module.hopTexts()");
}

// Waits until a page expression is true.
export async function waitFor(page, expression, { timeoutMs = 10000 } = {}) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (await page.evaluate(expression)) return;
    await sleep(50);
  }
  throw new Error(`${expression} still false after ${timeoutMs} ms`);
}

// Waits until some text on screen matches; returns it.
export async function waitForText(page, pattern, { timeoutMs = 30000 } = {}) {
  const until = Date.now() + timeoutMs;
  let seen = [];
  while (Date.now() < until) {
    seen = await texts(page);
    const hit = seen.find((t) => pattern.test(t));
    if (hit !== undefined) return hit;
    await sleep(100);
  }
  throw new Error(`no text matching ${pattern} in ${timeoutMs} ms; on screen: ${JSON.stringify(seen)}`);
}

// The centre of the button showing `text`, in CSS pixels.
export async function buttonCentre(page, text, { timeoutMs = 30000 } = {}) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const box = await page.evaluate(`Module.hopFindButton(${JSON.stringify(text)})`);
    if (box) return [box.x + box.w / 2, box.y + box.h / 2];
    await sleep(100);
  }
  throw new Error(`no button «${text}» in ${timeoutMs} ms; on screen: ${JSON.stringify(await texts(page))}`);
}

// A touch control's centre and radius in CSS pixels.
export async function touchControl(page, id) {
  const { width, height, ratio } = await page.evaluate(
    "({ width: innerWidth, height: innerHeight, ratio: devicePixelRatio })",
  );
  const design = height > width ? DESIGN_UPRIGHT : DESIGN;
  const scale = Math.min((width * ratio) / design[0], (height * ratio) / design[1]) / ratio;
  const size = [width / scale, height / scale];
  const c = TOUCH[id];
  const x = c.fromLeft ?? size[0] - c.fromRight;
  const y = c.fromTop ?? size[1] - c.fromBottom;
  return { at: [x * scale, y * scale], radius: c.radius * scale };
}

// Where «Хоп!» waits while the phone is open (TouchControls::phone_toggle):
// at its usual height, its disc and hit slack (52 × 1.12) plus 16 units left
// of the phone's frame. The frame's left side is found 40 interface units
// left of the phone's first tab (the frame's and its screen's margins).
// Upright the phone stands below the top row and «Хоп!» keeps its place.
export async function phoneToggleWhileOpen(page) {
  const { width, height, ratio } = await page.evaluate(
    "({ width: innerWidth, height: innerHeight, ratio: devicePixelRatio })",
  );
  if (height > width) return (await touchControl(page, "phone")).at;
  const uiScale = Math.min((width * ratio) / DESIGN[0], (height * ratio) / DESIGN[1]) / ratio;
  const tab = await page.evaluate(`Module.hopFindButton("Заказы")`);
  if (!tab) throw new Error("the phone's tabs are not on screen");
  const { at, radius } = await touchControl(page, "phone");
  const perUnit = radius / TOUCH.phone.radius;
  const frameLeft = tab.x - 40 * uiScale;
  return [frameLeft - (TOUCH.phone.radius * 1.12 + 16) * perUnit, at[1]];
}

// Writes files into the game's user data folder (IndexedDB) and reloads the
// page, which then starts with them.
export async function startWithUserData(page, files) {
  const writes = Object.entries(files)
    .map(([name, json]) => `FS.writeFile("/user/hop-courier/${name}", ${JSON.stringify(JSON.stringify(json))});`)
    .join("");
  await page.evaluate(`FS.mkdirTree("/user/hop-courier"); ${writes} Module.hopSyncUser(); Module.hopUserStored()`);
  const since = page.mark();
  await page.reload();
  await page.waitForLine(/^page: first frame at/, { since, timeoutMs: 60000 });
  return since;
}

// Streamed sounds (music, voice) the mixer plays now with sound in them:
// how many sources are playing a queue whose buffers are not silent.
export function audibleStreams(page) {
  return page.evaluate(`(() => {
    const AL_PLAYING = 0x1012, AL_STREAMING = 0x1029;
    const ctx = AL.currentCtx;
    if (!ctx || ctx.audioCtx.state !== "running") return 0;
    const loud = (b) => b.audioBuf && b.audioBuf.getChannelData(0).some((v) => Math.abs(v) > 0.01);
    return Object.values(ctx.sources).filter((s) =>
      s.type === AL_STREAMING && s.state === AL_PLAYING && s.bufQueue.some(loud)).length;
  })()`);
}

export async function waitForStreams(page, count, { timeoutMs = 20000 } = {}) {
  const until = Date.now() + timeoutMs;
  let n = 0;
  while (Date.now() < until) {
    n = await audibleStreams(page);
    if (n >= count) return n;
    await sleep(100);
  }
  throw new Error(`${n} audible streams after ${timeoutMs} ms, wanted ${count}`);
}

// Bytes of the responses (as sent: compressed) the page had received by a
// moment given in ms after navigation, whether or not the browser's cache
// had them already.
export function bytesBefore(page, ms) {
  return page.evaluate(`(() => {
    const all = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    return all.filter((e) => e.responseEnd <= ${ms}).reduce((sum, e) => sum + e.encodedBodySize, 0);
  })()`);
}

// Frames per second over `ms`, counted by the browser's frame callback.
export function frameRate(page, ms = 2000) {
  return page.evaluate(`new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      ++frames;
      if (now - start < ${ms}) requestAnimationFrame(tick);
      else resolve(frames * 1000 / (now - start));
    };
    requestAnimationFrame(tick);
  })`);
}

export { sleep };
