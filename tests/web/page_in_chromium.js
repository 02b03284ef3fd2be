#!/usr/bin/env node
// The browser build's page in a real headless Chromium (Debian's, by its path, driven by
// puppeteer-core): it loads with no error on the console, draws its first frame, and keeps what
// it saved in IndexedDB across a reload (the mute switch, kept in the user defaults); a second
// tab says the game is open elsewhere instead of playing on the same saves.
//
// usage: page_in_chromium.js PAGE_FOLDER
// Exits 77 (a skip for ctest) with a message when the page or puppeteer-core is missing.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const folder = process.argv[2];
const chromium = process.env.MILKATOS_CHROMIUM || "/usr/bin/chromium";
let puppeteer;
try {
  puppeteer = require(path.join(__dirname, "node_modules", "puppeteer-core"));
} catch (e) {
  console.log("SKIPPED: puppeteer-core is not installed: run npm ci in tests/web (./scripts/test does)");
  process.exit(77);
}
if (!folder || !fs.existsSync(path.join(folder, "milkatos_web.js"))) {
  console.log(`SKIPPED: no page in ${folder}: cmake --build --preset web builds it`);
  process.exit(77);
}

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(folder, path.basename(name));
    fs.readFile(file, (error, bytes) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const problems = [];
function check(condition, what) {
  console.log(`${condition ? "ok" : "FAILED"}: ${what}`);
  if (!condition) problems.push(what);
}

async function open(browser, address, errors) {
  const page = await browser.newPage();
  await page.setViewport({ width: 320, height: 480 });
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(address);
  return page;
}

(async () => {
  const server = await serve();
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: "new", args });
  const errors = [];
  try {
    const page = await open(browser, address, errors);
    await page.waitForFunction("Module.firstFrameAt", { timeout: 60000 });
    check(true, "the first frame is drawn");
    const muted = await page.evaluate("Module._milkatos_toggle_mute()");
    check(muted === 1, "the mute button mutes");
    await page.waitForFunction("Module.savesWritten >= 1", { timeout: 30000 });

    const second = await open(browser, address, errors);
    await second.waitForFunction("Module.secondTab === true", { timeout: 30000 })
      .then(() => check(true, "a second tab says the game is open in another tab"))
      .catch(() => check(false, "a second tab says the game is open in another tab"));
    const said = await second.evaluate('document.getElementById("message").textContent');
    check(said.startsWith("ゲームはほかのタブで開いています\n"),
          `the second tab's message is the text table's (${JSON.stringify(said)})`);
    await second.close();

    await page.reload();
    await page.waitForFunction("Module.firstFrameAt", { timeout: 60000 });
    check(await page.evaluate("Module._milkatos_is_muted()") === 1,
          "after a reload the page is still muted (the user defaults were kept in IndexedDB)");
    check(errors.length === 0, `no error on the console (${errors.join("; ")})`);
  } catch (e) {
    check(false, `the page ran: ${e.message}`);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${problems.length ? "FAILED" : "passed"}: the page in Chromium`);
  process.exit(problems.length ? 1 : 0);
})();
