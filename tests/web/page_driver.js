// What the browser build's page tests share: the page served from its build folder, Debian's
// Chromium launched headless on SwiftShader's WebGL, and a driver that plays the page as a
// person would: fingers through the DevTools protocol's touch events at design points (320 x
// 480, origin at the lower left, y up, as the scripts give them), waits in game time, and the
// game's event log read back from the page (its address asks with ?log=events).
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const kDesignWidth = 320;
const kDesignHeight = 480;

// puppeteer-core from tests/web/node_modules, or null.
function loadPuppeteer() {
  try {
    return require(path.join(__dirname, "node_modules", "puppeteer-core"));
  } catch (e) {
    return null;
  }
}

// Exits 77 (a skip for ctest) with a message when the page or puppeteer-core is missing.
function puppeteerOrSkip(folder) {
  const puppeteer = loadPuppeteer();
  if (!puppeteer) {
    console.log("SKIPPED: puppeteer-core is not installed: run npm ci in tests/web (./scripts/test does)");
    process.exit(77);
  }
  if (!folder || !fs.existsSync(path.join(folder, "milkatos_web.js"))) {
    console.log(`SKIPPED: no page in ${folder}: cmake --build --preset web builds it`);
    process.exit(77);
  }
  return puppeteer;
}

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".data": "application/octet-stream" };

// The page's folder on 127.0.0.1 at a free port; resolves to the server.
function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(folder, path.basename(name));
    fs.readFile(file, (error, bytes) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream" });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function launch(puppeteer) {
  const chromium = process.env.MILKATOS_CHROMIUM || "/usr/bin/chromium";
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium, headless: "new", args });
}

// ok/FAILED lines, and the failures kept for the exit status.
class Checks {
  constructor() { this.problems = []; }
  check(condition, what) {
    console.log(`${condition ? "ok" : "FAILED"}: ${what}`);
    if (!condition) this.problems.push(what);
  }
  finish(name) {
    console.log(`${this.problems.length ? "FAILED" : "passed"}: ${name}`);
    process.exit(this.problems.length ? 1 : 0);
  }
}

class PageDriver {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    page.on("console", (m) => { if (m.type() === "error") this.errors.push(m.text()); });
    page.on("pageerror", (e) => this.errors.push(e.message));
  }

  // A new tab of a phone's screen size with touch, at `address`, once its first frame is drawn.
  static async open(browser, address, { width = 320, height = 480, scale = 1 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
    const driver = new PageDriver(page, await page.target().createCDPSession());
    await page.goto(address);
    return driver;
  }

  async firstFrame(timeoutSeconds = 60) {
    await this.page.waitForFunction("Module.firstFrameAt", { timeout: timeoutSeconds * 1000 });
  }

  // The client pixel of a design point on the canvas as it is laid out now.
  async clientPoint(x, y) {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    return { x: box.left + (x / kDesignWidth) * box.width,
             y: box.top + (1 - y / kDesignHeight) * box.height };
  }

  // type: touchStart, touchMove, touchEnd or touchCancel; fingers: [{id, x, y}] in design
  // points, every finger still on the screen.
  async touch(type, fingers) {
    const touchPoints = [];
    for (const f of fingers) {
      const p = await this.clientPoint(f.x, f.y);
      touchPoints.push({ x: p.x, y: p.y, id: f.id });
    }
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async tap(x, y) {
    await this.touch("touchStart", [{ id: 0, x, y }]);
    await this.touch("touchEnd", []);
  }

  // Waits for `seconds` of game time (60 frames a second), as a script's wait does, however slow
  // the page runs.
  async wait(seconds) {
    const until = (await this.page.evaluate(() => Module._milkatos_frames())) + Math.round(seconds * 60);
    await this.page.waitForFunction((n) => Module._milkatos_frames() >= n,
                                    { timeout: Math.max(30000, seconds * 10000), polling: 16 }, until);
  }

  // Waits for a line of the event log, after the game time's field, equal to `text` (the first
  // `from` lines skipped); resolves to the count of lines up to it.
  async waitForEvent(text, timeoutSeconds = 30, from = 0) {
    const handle = await this.page.waitForFunction((t, f) => {
      const log = Module.eventLog || [];
      for (let i = f; i < log.length; ++i) {
        if (log[i].slice(log[i].indexOf(" ") + 1) === t) return i + 1;
      }
      return 0;
    }, { timeout: timeoutSeconds * 1000, polling: 50 }, text, from);
    return handle.jsonValue();
  }

  async eventCount() {
    return this.page.evaluate(() => (Module.eventLog || []).length);
  }
}

module.exports = { puppeteerOrSkip, serve, launch, Checks, PageDriver };
