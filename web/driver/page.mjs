// One browser tab under test: what its console said, its screenshots, and
// real key presses and clicks sent through DevTools' input domain (they
// reach the page as trusted DOM events, as a person's would).
import { decodePng } from "./png.mjs";

function describe(arg) {
  if (arg.value !== undefined) return String(arg.value);
  return arg.description ?? arg.type;
}

export class Page {
  #cdp;
  #session;
  #waiters = new Set();
  // Every console line, exception and browser log entry, in order.
  lines = [];

  constructor(cdp, sessionId, targetId, browserContextId = undefined) {
    this.#cdp = cdp;
    this.#session = sessionId;
    this.targetId = targetId;
    this.browserContextId = browserContextId;
    cdp.listen((method, params, session) => {
      if (session === sessionId) this.#event(method, params);
    });
  }

  send(method, params = {}) {
    return this.#cdp.send(method, params, this.#session);
  }

  async start({ width, height, scale = 1, touch = false, userAgent }) {
    await this.send("Runtime.enable");
    await this.send("Log.enable");
    await this.send("Page.enable");
    await this.send("Emulation.setDeviceMetricsOverride", {
      width,
      height,
      deviceScaleFactor: scale,
      mobile: touch,
      screenOrientation: touch
        ? { type: width > height ? "landscapePrimary" : "portraitPrimary", angle: width > height ? 90 : 0 }
        : undefined,
    });
    if (touch) await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    if (userAgent) await this.send("Emulation.setUserAgentOverride", { userAgent });
    this.scale = scale;
  }

  #event(method, params) {
    let line = null;
    if (method === "Runtime.consoleAPICalled") {
      const type = params.type === "assert" ? "error" : params.type;
      line = { type, text: params.args.map(describe).join(" ") };
    } else if (method === "Runtime.exceptionThrown") {
      const d = params.exceptionDetails;
      line = { type: "error", text: `uncaught: ${d.exception?.description ?? d.text}` };
    } else if (method === "Log.entryAdded") {
      line = { type: params.entry.level === "error" ? "error" : params.entry.level, text: params.entry.text };
    }
    if (!line) return;
    this.lines.push(line);
    for (const waiter of this.#waiters) waiter();
  }

  errors() {
    return this.lines.filter((l) => l.type === "error").map((l) => l.text);
  }

  // Where the next wait starts looking, so a wait after an action sees only
  // what the action caused.
  mark() {
    return this.lines.length;
  }

  // The first console line from `since` on that matches; its match groups.
  waitForLine(pattern, { since = 0, timeoutMs = 20000 } = {}) {
    return new Promise((resolve, reject) => {
      const check = () => {
        for (let i = since; i < this.lines.length; ++i) {
          const m = this.lines[i].text.match(pattern);
          if (m) {
            done();
            resolve(m);
            return true;
          }
        }
        return false;
      };
      const timer = setTimeout(() => {
        done();
        const said = this.lines.slice(since).map((l) => `  ${l.type}: ${l.text}`).join("\n");
        reject(new Error(`no console line matching ${pattern} in ${timeoutMs} ms; the page said:\n${said}`));
      }, timeoutMs);
      const done = () => {
        clearTimeout(timer);
        this.#waiters.delete(check);
      };
      if (!check()) this.#waiters.add(check);
    });
  }

  async navigate(url) {
    const { errorText } = await this.send("Page.navigate", { url });
    if (errorText) throw new Error(`cannot open ${url}: ${errorText}`);
  }

  async reload() {
    await this.send("Page.reload", { ignoreCache: false });
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
    return result.value;
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    const png = Buffer.from(data, "base64");
    return { png, image: decodePng(png) };
  }

  // A key by its DOM code ("Space", "KeyA"), pressed and released.
  async key(code, { key = code === "Space" ? " " : code, keyCode = code === "Space" ? 32 : 0 } = {}) {
    const common = { code, key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await this.send("Input.dispatchKeyEvent", { type: "keyDown", ...common, text: key.length === 1 ? key : undefined });
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
  }

  async click(x, y) {
    await this.send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y });
    const common = { x, y, button: "left", clickCount: 1 };
    await this.send("Input.dispatchMouseEvent", { type: "mousePressed", buttons: 1, ...common });
    await this.send("Input.dispatchMouseEvent", { type: "mouseReleased", buttons: 0, ...common });
  }

  // Fingers on the glass, in CSS pixels: each step is a list of touch
  // points ([] lifts every finger).
  async touch(type, points) {
    await this.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(x, y) {
    await this.touch("touchStart", [[x, y]]);
    await this.touch("touchEnd", []);
  }

  // A finger put down at `from`, dragged to `to` in `steps` moves, held
  // there (the caller lifts it with touch("touchEnd", [])).
  async drag(from, to, steps = 5) {
    await this.touch("touchStart", [from]);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.touch("touchMove", [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
    }
  }

  async close() {
    await this.#cdp.send("Target.closeTarget", { targetId: this.targetId });
    if (this.browserContextId)
      await this.#cdp.send("Target.disposeBrowserContext", { browserContextId: this.browserContextId });
  }
}
