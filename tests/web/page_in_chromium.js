#!/usr/bin/env node
// The browser build's page in a real headless Chromium (Debian's, by its path, driven by
// puppeteer-core): it loads with no error on the console, draws its first frame, and keeps what
// it saved in IndexedDB across a reload (the mute switch, kept in the user defaults); a second
// tab says the game is open elsewhere instead of playing on the same saves.
//
// usage: page_in_chromium.js PAGE_FOLDER
// Exits 77 (a skip for ctest) with a message when the page or puppeteer-core is missing.
"use strict";
const { puppeteerOrSkip, serve, launch, Checks, PageDriver } = require("./page_driver");

const folder = process.argv[2];
const puppeteer = puppeteerOrSkip(folder);
const checks = new Checks();

(async () => {
  const server = await serve(folder);
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await launch(puppeteer);
  const drivers = [];
  try {
    const first = await PageDriver.open(browser, address);
    drivers.push(first);
    await first.firstFrame();
    checks.check(true, "the first frame is drawn");
    const muted = await first.page.evaluate("Module._milkatos_toggle_mute()");
    checks.check(muted === 1, "the mute button mutes");
    await first.page.waitForFunction("Module.savesWritten >= 1", { timeout: 30000 });

    const second = await PageDriver.open(browser, address);
    drivers.push(second);
    await second.page.waitForFunction("Module.secondTab === true", { timeout: 30000 })
      .then(() => checks.check(true, "a second tab says the game is open in another tab"))
      .catch(() => checks.check(false, "a second tab says the game is open in another tab"));
    const said = await second.page.evaluate('document.getElementById("message").textContent');
    checks.check(said.startsWith("ゲームはほかのタブで開いています\n"),
                 `the second tab's message is the text table's (${JSON.stringify(said)})`);
    await second.page.close();

    await first.page.reload();
    await first.firstFrame();
    checks.check(await first.page.evaluate("Module._milkatos_is_muted()") === 1,
                 "after a reload the page is still muted (the user defaults were kept in IndexedDB)");
  } catch (e) {
    checks.check(false, `the page ran: ${e.message}`);
  } finally {
    const errors = drivers.flatMap((d) => d.errors);
    checks.check(errors.length === 0, `no error on the console (${errors.join("; ")})`);
    await browser.close();
    server.close();
  }
  checks.finish("the page in Chromium");
})();
