#!/usr/bin/env node
// The page played in a real headless Chromium as a person plays it on a phone, with the taps of
// the whole-game road's first stage: the title, the update dialog, a touch on スタート that
// opens the stage select, stage 1 cleared by touches alone; then a reload finds the progress
// kept in IndexedDB and stage 2 open.
//
// usage: page_plays_in_chromium.js PAGE_FOLDER
// Exits 77 (a skip for ctest) with a message when the page or puppeteer-core is missing.
"use strict";
const { puppeteerOrSkip, serve, launch, Checks, PageDriver } = require("./page_driver");

const folder = process.argv[2];
const puppeteer = puppeteerOrSkip(folder);
const checks = new Checks();

// Each step waits for the line of the event log that shows it done, and says so.
async function expect(p, what, line, seconds = 15) {
  try {
    await p.waitForEvent(line, seconds);
    checks.check(true, what);
  } catch (e) {
    checks.check(false, `${what} (no "${line}" in the event log)`);
    throw e;
  }
}

async function clearStageOne(p) {
  await p.firstFrame();
  await expect(p, "the title screen opens", "scene TitleScene");
  await p.wait(4.5);
  await p.tap(160, 400);  // closes the update dialog of the first launch
  await p.wait(1);
  await p.tap(88, 156);  // スタート
  await expect(p, "a touch on スタート opens the stage select", "scene StageSelectScene");
  await p.wait(2);
  await p.tap(48, 328);  // stage 1, the only open one
  await expect(p, "stage 1 opens the how-to-play screen first", "scene RuleScene");
  await p.wait(2);
  await p.tap(160, 240);  // which leads on to the stage
  await expect(p, "stage 1 begins", "stage 1 state 0 1");
  await p.wait(1);
  await p.tap(48, 112);  // the switch
  await expect(p, "stage 1 is cleared by a touch", "stage 1 state 1 101");
  await p.wait(3.4);
  await p.tap(272, 360);  // the result dialog's close button: stage 2 follows
  await expect(p, "closing the result saves the clear", "save BoardStageProgress 1");
  await expect(p, "stage 2 begins", "stage 2 state 0 1");
}

(async () => {
  const server = await serve(folder);
  const address = `http://127.0.0.1:${server.address().port}/index.html?log=events`;
  const browser = await launch(puppeteer);
  let p = null;
  try {
    p = await PageDriver.open(browser, address);
    await clearStageOne(p);
    await p.page.waitForFunction("Module.savesWritten >= 1", { timeout: 10000 });
    await p.page.reload();
    await p.firstFrame();
    await expect(p, "after a reload the title opens again", "scene TitleScene");
    await p.wait(1.5);
    await p.tap(88, 156);  // スタート: no update dialog on a second launch
    await expect(p, "and スタート the stage select", "scene StageSelectScene");
    await p.wait(2);
    await p.tap(104, 328);  // stage 2, open only when the clear of stage 1 was kept
    await expect(p, "stage 2 opens after the reload (the progress was kept in IndexedDB)",
                 "scene RuleScene");
    await p.wait(2);
    await p.tap(160, 240);  // the how-to-play screen of a launch's first stage leads on to it
    await expect(p, "and stage 2 begins", "stage 2 state 0 1");
  } catch (e) {
    checks.check(false, `the page played: ${e.message}`);
    if (p) console.log((await p.page.evaluate(() => Module.eventLog || [])).slice(-12).join("\n"));
  } finally {
    if (p) checks.check(p.errors.length === 0, `no error on the console (${p.errors.join("; ")})`);
    await browser.close();
    server.close();
  }
  checks.finish("the page played in Chromium");
})();
