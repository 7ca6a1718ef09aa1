// Starts Debian's headless Chromium with WebGL 2 on SwiftShader and a
// DevTools endpoint, in a throwaway profile. The machine has no network, so
// everything that would phone home is off.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { Cdp } from "./cdp.mjs";
import { Page } from "./page.mjs";

const FLAGS = [
  "--headless=new",
  // ANGLE on SwiftShader gives WebGL 2 without a GPU; --use-gl=swiftshader
  // does not.
  "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-quic",
  "--no-first-run",
  "--no-default-browser-check",
  "--mute-audio",
  // Containers often have a tiny /dev/shm.
  "--disable-dev-shm-usage",
  "--remote-debugging-address=127.0.0.1",
  "--remote-debugging-port=0",
];

export class Browser {
  #process;
  #profile;

  static async launch({ executable = process.env.HOP_CHROMIUM || "chromium", timeoutMs = 30000 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "hop-chromium-"));
    const flags = [...FLAGS, `--user-data-dir=${profile}`];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
    const child = spawn(executable, [...flags, "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
    let stderr = "";
    const url = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`Chromium did not start:\n${stderr}`)), timeoutMs);
      child.stderr.on("data", (chunk) => {
        stderr += chunk;
        const m = stderr.match(/DevTools listening on (ws:\/\/\S+)/);
        if (m) {
          clearTimeout(timer);
          resolve(m[1]);
        }
      });
      child.on("exit", (code) => {
        clearTimeout(timer);
        reject(new Error(`Chromium exited (${code}):\n${stderr}`));
      });
    });
    const browser = new Browser(child, profile, await Cdp.connect(url));
    return browser;
  }

  constructor(child, profile, cdp) {
    this.#process = child;
    this.#profile = profile;
    this.cdp = cdp;
  }

  // A new tab of the given size (CSS pixels) and pixel ratio, not yet
  // navigated (so the viewport, the user agent and touch can be set before
  // the page's code runs). `touch` makes it a touch screen, as a phone's;
  // `fresh` gives it storage and a cache of its own, as a first visit has.
  async newPage({ width = 1280, height = 720, scale = 1, touch = false, userAgent = undefined, fresh = false } = {}) {
    const context = fresh ? (await this.cdp.send("Target.createBrowserContext")).browserContextId : undefined;
    const { targetId } = await this.cdp.send("Target.createTarget", { url: "about:blank", browserContextId: context });
    const { sessionId } = await this.cdp.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this.cdp, sessionId, targetId, context);
    await page.start({ width, height, scale, touch, userAgent });
    return page;
  }

  async close() {
    try {
      await this.cdp.send("Browser.close");
    } catch {
      // Already gone.
    }
    this.cdp.close();
    await new Promise((resolve) => {
      if (this.#process.exitCode !== null) resolve();
      else this.#process.on("exit", resolve);
      setTimeout(() => {
        this.#process.kill("SIGKILL");
        resolve();
      }, 5000).unref();
    });
    rmSync(this.#profile, { recursive: true, force: true });
  }
}
